#include "ui/dialogs/AboutCredits.h"

#include <QCoreApplication>

#include "kelmaro/Version.h"
#include "ui/dialogs/BuildInfo.h"

namespace kelmaro {
namespace {

const QString None = QStringLiteral("\u2014");  // an em dash: nobody to credit

// The music line of a build that keeps the default of KELMARO_MUSIC_CREDIT
// (ui/CMakeLists.txt): the game's own text, shown in the player's language.
//: The About dialog's Music box: the game's music is a theme that its own synthesizer made. One line of 185
//: pixels.
constexpr char OwnMusicCredit[] = QT_TRANSLATE_NOOP("kelmaro::TAboutForm", "Theme, Kelmaro's own synth");

// "Name <mail>", a new mail to that address on click.
CreditLine MailLine(const ProjectContact& contact) {
    const QString name = contact.Name.trimmed();
    const QString mail = contact.Mail.trimmed();
    if (mail.isEmpty()) return {name.isEmpty() ? None : name, QString()};
    const QString shown = QLatin1Char('<') + mail + QLatin1Char('>');
    return {name.isEmpty() ? shown : name + QLatin1Char(' ') + shown, QStringLiteral("mailto:") + mail};
}

CreditLine WebLine(const ProjectContact& contact) {
    const QString web = contact.Web.trimmed();
    if (web.isEmpty()) return {None, QString()};
    return {web, web};
}

}  // namespace

ProjectContact BuiltInContact() {
    return {QString::fromUtf8(KELMARO_CONTACT_NAME), QString::fromUtf8(KELMARO_CONTACT_MAIL),
            QString::fromUtf8(KELMARO_CONTACT_WEB)};
}

QString BuiltInMusicCredit() {
    const QString configured = QString::fromUtf8(KELMARO_MUSIC_CREDIT);
    // A packager's own line is shown as it was set.
    if (configured != QLatin1String(OwnMusicCredit)) return configured;
    return QCoreApplication::translate("kelmaro::TAboutForm", OwnMusicCredit);
}

QString BuiltInVersionText() { return QString::fromUtf8(KELMARO_VERSION_TEXT); }

AboutCredits CreditsFor(const ProjectContact& contact) {
    const CreditLine mail = MailLine(contact);
    return {mail, WebLine(contact), mail, {None, QString()}, mail};
}

}  // namespace kelmaro
