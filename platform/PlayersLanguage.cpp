#include "platform/PlayersLanguage.h"

#include <QCoreApplication>
#include <QLocale>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

namespace kelmaro::platform {
namespace {

// The sound's thread writes its failures too.
std::mutex numbersMutex;
QLocale& Numbers() {
    static QLocale numbers = QLocale::c();
    return numbers;
}

QString Number(std::int64_t number) {
    const std::lock_guard lock(numbersMutex);
    return Numbers().toString(static_cast<qlonglong>(number));
}

}  // namespace

void WriteNumbersAs(const QLocale& locale) {
    const std::lock_guard lock(numbersMutex);
    Numbers() = locale;
}

QString InPlayersLanguage(const Words& words) {
    if (words.IsNumber()) return Number(words.NumberValue());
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
