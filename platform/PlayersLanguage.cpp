#include "platform/PlayersLanguage.h"

#include <QCoreApplication>
#include <cstdio>
#include <string>
#include <vector>

namespace kelmaro::platform {

QString InPlayersLanguage(const Words& words) {
    if (!words.IsGameText()) return QString::fromStdString(words.AsTheyCame());
    // Filled as the English is (FillIn), so that a % in a path stays as it is.
    std::vector<std::string> fillings;
    for (const Words& filling : words.Fillings()) fillings.push_back(InPlayersLanguage(filling).toStdString());
    const QString text = QCoreApplication::translate(words.Text().Context, words.Text().English);
    return QString::fromStdString(FillIn(text.toStdString(), fillings));
}

QString FailureText(const Failure& failure) {
    QString text = InPlayersLanguage(failure.Said());
    if (!text.endsWith(QLatin1Char('.'))) text += QLatin1Char('.');
    return text;
}

void WriteToStandardError(const Failure& failure) {
    std::fprintf(stderr, "kelmaro: %s\n", FailureText(failure).toUtf8().constData());
}

}  // namespace kelmaro::platform
