#pragma once
#include "base/Failure.h"

// The standard error, for a failure that shows no box: a box that would open
// after a signal or a logout, an audio device or a music track that fails on
// the sound's own thread, a game pad that cannot be used. Declared apart from
// its Qt side (platform/PlayersLanguage.cpp), so that code without Qt (the
// sound's fuzz target, which writes English) can report through it too.
namespace kelmaro::platform {

// "kelmaro: <failure>." in the player's language, in UTF-8.
void WriteToStandardError(const Failure& failure);

}  // namespace kelmaro::platform
