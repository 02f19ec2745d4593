#pragma once
#include <QByteArray>
#include <QString>
#include <vector>

// What would leave a text of the game untranslated, or wrong, in a shipped
// translation file (Qt's .ts XML): an entry that is unfinished or no longer
// in the code, an empty translation, and a translation that loses what the
// code relies on in its text (the placeholders %1..., one access key, the
// spaces a group-box caption begins and ends with, a closing line break).
namespace kelmaro::tscheck {

struct Problem {
    qint64 line = 0;  // in the file
    QString what;
};

// language: what the file must translate into, as its name says ("de", "pt_BR").
std::vector<Problem> CheckTranslations(const QByteArray& ts, const QString& language);

// The language a shipped file's name gives: "kelmaro_pt_BR.ts" gives
// "pt_BR"; empty for any other name.
QString LanguageOfFile(const QString& fileName);

}  // namespace kelmaro::tscheck
