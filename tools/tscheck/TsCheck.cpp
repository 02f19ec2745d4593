#include "tools/tscheck/TsCheck.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

namespace kelmaro::tscheck {
namespace {

// The placeholders QString::arg and the plural forms fill in.
QSet<QString> Placeholders(const QString& text) {
    static const QRegularExpression placeholder(QStringLiteral("%(\\d{1,2}|n)"));
    QSet<QString> found;
    for (const QRegularExpressionMatch& m : placeholder.globalMatch(text)) found.insert(m.captured());
    return found;
}

// Ampersands that mark an access key ("&&" is a plain ampersand).
int AccessKeys(const QString& text) {
    int keys = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) continue;
        if (i + 1 < text.size() && text[i + 1] == QLatin1Char('&'))
            ++i;
        else
            ++keys;
    }
    return keys;
}

int LeadingSpaces(const QString& text) {
    int n = 0;
    while (n < text.size() && text[n] == QLatin1Char(' ')) ++n;
    return n;
}

int TrailingSpaces(const QString& text) {
    int n = 0;
    while (n < text.size() && text[text.size() - 1 - n] == QLatin1Char(' ')) ++n;
    return n;
}

QString Quoted(const QString& source) {
    QString shown = source.left(60);
    shown.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return QLatin1Char('"') + shown + (source.size() > 60 ? QLatin1String("...\"") : QLatin1String("\""));
}

// What is wrong with one translated form of source; empty when nothing is.
QString FormProblem(const QString& source, const QString& form) {
    if (form.isEmpty()) return QStringLiteral("empty translation");
    if (Placeholders(source) != Placeholders(form)) return QStringLiteral("placeholders differ from the source");
    if (AccessKeys(form) != AccessKeys(source))
        return QStringLiteral("%1 access keys where the source has %2").arg(AccessKeys(form)).arg(AccessKeys(source));
    if (LeadingSpaces(form) != LeadingSpaces(source) || TrailingSpaces(form) != TrailingSpaces(source))
        return QStringLiteral("spaces at the ends differ from the source");
    if (form.endsWith(QLatin1Char('\n')) != source.endsWith(QLatin1Char('\n')))
        return QStringLiteral("the closing line break differs from the source");
    return {};
}

struct Message {
    qint64 line = 0;
    QString source;
    QString type;  // of the translation: "", "unfinished", "obsolete", "vanished"
    bool numerus = false;
    QStringList forms;  // the translation, or its plural forms
};

void CheckMessage(const Message& m, std::vector<Problem>& problems) {
    auto report = [&](const QString& what) {
        problems.push_back({m.line, what + QLatin1String(": ") + Quoted(m.source)});
    };
    if (m.type == QLatin1String("unfinished")) return report(QStringLiteral("unfinished"));
    if (m.type == QLatin1String("obsolete") || m.type == QLatin1String("vanished"))
        return report(QStringLiteral("no longer in the code (%1)").arg(m.type));
    if (!m.type.isEmpty()) return report(QStringLiteral("translation of unknown type '%1'").arg(m.type));
    if (m.forms.isEmpty()) return report(QStringLiteral("no translation"));
    for (const QString& form : m.forms)
        if (const QString problem = FormProblem(m.source, form); !problem.isEmpty()) return report(problem);
}

}  // namespace

std::vector<Problem> CheckTranslations(const QByteArray& ts, const QString& language) {
    std::vector<Problem> problems;
    QXmlStreamReader xml(ts);
    bool sawRoot = false;
    bool inMessage = false;
    Message message;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("message") && inMessage) {
            CheckMessage(message, problems);
            inMessage = false;
        }
        if (token != QXmlStreamReader::StartElement) continue;
        const QStringView name = xml.name();
        if (!sawRoot) {
            sawRoot = true;
            if (name != QLatin1String("TS")) {
                problems.push_back({xml.lineNumber(), QStringLiteral("not a translation file (no <TS> element)")});
                return problems;
            }
            const QString declared = xml.attributes().value(QLatin1String("language")).toString();
            if (declared != language)
                problems.push_back(
                    {xml.lineNumber(),
                     QStringLiteral("declares the language '%1' where its name says '%2'").arg(declared, language)});
        } else if (name == QLatin1String("message")) {
            message = Message{};
            message.line = xml.lineNumber();
            message.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            inMessage = true;
        } else if (!inMessage) {
            continue;
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            if (!message.numerus) message.forms = {xml.readElementText()};
        } else if (name == QLatin1String("numerusform")) {
            message.forms << xml.readElementText();
        } else {
            xml.skipCurrentElement();  // comments and locations
        }
    }
    if (xml.hasError())
        problems.push_back({xml.lineNumber(), QStringLiteral("not well-formed: %1").arg(xml.errorString())});
    else if (!sawRoot)
        problems.push_back({0, QStringLiteral("not a translation file (no <TS> element)")});
    return problems;
}

QString LanguageOfFile(const QString& fileName) {
    static const QRegularExpression shipped(QStringLiteral("^kelmaro_([a-z]{2,3}(?:_[A-Z]{2})?)\\.ts$"));
    const QRegularExpressionMatch match = shipped.match(QFileInfo(fileName).fileName());
    return match.hasMatch() ? match.captured(1) : QString();
}

}  // namespace kelmaro::tscheck
