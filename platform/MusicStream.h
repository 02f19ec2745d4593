#pragma once
#include <string>

#include "base/Words.h"
#include "platform/SoundLibrary.h"

namespace kelmaro::platform {

// The music track as the mixer reads it, streamed from the file while it
// plays. A WAV track is shown to the mixer as its format and its sound data
// alone: the mixer's own readers of the other chunks (texts, loop points,
// tags) trust what those chunks claim, and hostile files made them read past
// their ends. Any other track is the file as it stands (the mixer tells the
// kinds apart by their content). Closed by the mixer with the music.
// nullptr, with why in `problem`, when the file cannot be opened or is a WAV
// file that cannot be played (ReadWavLayout).
SDL_RWops* OpenMusicStream(const SdlFunctions& sdl, const std::string& path, Words& problem);

}  // namespace kelmaro::platform
