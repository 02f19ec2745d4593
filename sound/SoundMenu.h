#pragma once
#include <string>

#include "platform/Sound.h"

// What the main window's Sound Effects and Music entries and its start-up do
// with sound; the window sets the check marks from the results.
namespace kelmaro {

// The track the music player plays: appDir's "Music" folder, "Theme.wav".
std::string MusicTrackPath(const std::string& appDir);

// For start-up, after the settings are read: names the music track and, with
// Options.MusicEnabled on, starts it looping as soon as the audio device is
// open (it opens in the background; the window never waits for it). With the
// music off, the device and its libraries are left for the first game.
void StartSoundAndMusic(platform::MediaPlayer& player, const std::string& appDir);

// For a game about to start, with Options.SoundEnabled on: starts opening the
// audio device in the background, so that it is ready for the game's first effect.
void PrepareSoundForGame();

// Flips Options.SoundEnabled; returns the new value for the check mark. An
// effect that is playing goes on to its end.
bool ToggleSoundEffects();

// Flips Options.MusicEnabled, then plays or stops the music; returns the new
// value for the check mark.
bool ToggleMusic(platform::MediaPlayer& player);

}  // namespace kelmaro
