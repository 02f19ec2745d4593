#pragma once
#include <QString>

namespace kelmaro {

// Whoever ships the game: the build configuration names them.
struct ProjectContact {
    QString Name;
    QString Mail;  // a bare address, without "mailto:"
    QString Web;
};

// The contact and music credit this build was configured with.
ProjectContact BuiltInContact();
QString BuiltInMusicCredit();
// The version the build was configured with, as the game names it ("<major>.<minor><suffix>").
QString BuiltInVersionText();

// One credit line of the About dialog: its text, and the address its click
// hands to the desktop (empty: the line is no link).
struct CreditLine {
    QString Text;
    QString Address;
};

// The lines of the About dialog for a contact.
struct AboutCredits {
    CreditLine Author;           // programming, graphics and sound: the contact's name and mail
    CreditLine Web;              // the contact's web address
    CreditLine AdditionalSound;  // the same person as Testers2
    CreditLine Testers1;
    CreditLine Testers2;
};

// The project made its own sounds and did its own testing, so those lines
// credit the contact too; there is no first beta tester. A line without an
// address to open shows what it has, or a dash when it has nothing.
AboutCredits CreditsFor(const ProjectContact& contact);

}  // namespace kelmaro
