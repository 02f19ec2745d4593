#include "ui/dialogs/AboutCredits.h"

#include "kelmaro/Version.h"
#include "ui/dialogs/BuildInfo.h"

namespace kelmaro {
namespace {

const QString None = QStringLiteral("\u2014");  // an em dash: nobody to credit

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

QString BuiltInMusicCredit() { return QString::fromUtf8(KELMARO_MUSIC_CREDIT); }

QString BuiltInVersionText() { return QString::fromUtf8(KELMARO_VERSION_TEXT); }

AboutCredits CreditsFor(const ProjectContact& contact) {
    const CreditLine mail = MailLine(contact);
    return {mail, WebLine(contact), mail, {None, QString()}, mail};
}

}  // namespace kelmaro
