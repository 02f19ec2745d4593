#pragma once
#include <QLocale>
#include <QString>

#include "base/Failure.h"
#include "base/Words.h"
#include "platform/StandardError.h"

// The game's words in the player's language: each text of the game's own as
// the translation files give it (the translators ui/app/Translations.cpp put
// into the application), filled with its words, and numbers as the language
// writes them; words that are not the game's stay as they came. Without a
// translation, and before the application exists, the texts stay English.
// Safe on any thread.
namespace kelmaro::platform {

QString InPlayersLanguage(const Words& words);

// How numbers are written from here on: as locale writes them. The game's
// English writes plain digits, as the C locale does, which is how it starts;
// UseLanguage (ui/app/Translations.h) sets the chosen language's.
void WriteNumbersAs(const QLocale& locale);

// A failure as the player reads it, in a message box and on the terminal:
// what failed and why, with a full stop.
QString FailureText(const Failure& failure);

// WriteToStandardError (platform/StandardError.h) writes FailureText.

}  // namespace kelmaro::platform
