#pragma once
#include <QString>

#include "base/Failure.h"
#include "base/Words.h"

// The game's words in the player's language: each text of the game's own as
// the translation files give it (the translators ui/app/Translations.cpp put
// into the application), filled with its words; words that are not the
// game's stay as they came. Without a translation, and before the
// application exists, the texts stay English. Safe on any thread.
namespace kelmaro::platform {

QString InPlayersLanguage(const Words& words);

// A failure as the player reads it, in a message box and on the terminal:
// what failed and why, with a full stop.
QString FailureText(const Failure& failure);

// "kelmaro: <failure>." on the standard error in UTF-8, for a failure that
// shows no box.
void WriteToStandardError(const Failure& failure);

}  // namespace kelmaro::platform
