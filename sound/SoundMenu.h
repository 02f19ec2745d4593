#pragma once
#include <string>

#include "platform/Sound.h"
#include "settings/Options.h"

// What the main window's Sound Effects and Music entries, the settings
// dialog's music box and start-up do with sound; the window sets the check
// marks from the results.
namespace kelmaro {

// The two music settings of the options.
struct MusicSwitches {
    bool enabled = false;  // MusicEnabled
    bool mute = true;      // MusicMute: silent while the game is paused
};

MusicSwitches MusicSwitchesOf(const TOptionsRec& options);

// Whether the music sounds: whenever it is switched on, with or without a
// game, except in a pause that mutes it.
bool MusicSounds(MusicSwitches switches, bool paused);

// For start-up, after the settings are read: with MusicEnabled on,
// switches the music on as FollowMusicSwitches does. The track starts as soon
// as the audio device is open (it opens in the background; the window never
// waits for it). With the music off, the device and its libraries are left
// for the first game or the first switch-on.
void StartSoundAndMusic(platform::MediaPlayer& player, const std::string& appDir, const TOptionsRec& options);

// For a game about to start, with SoundEnabled on: gets the sound ready in
// the background (PrepareDevice), so that the game's first effect waits only
// for the device to open. The device itself stays closed until a sound plays.
void PrepareSoundForGame(platform::SoundSystem& audio, const TOptionsRec& options);

// Flips the options' SoundEnabled; returns the new value for the check mark. An
// effect that is playing goes on to its end.
bool ToggleSoundEffects(TOptionsRec& options);

// Brings the music in line with switches that change from `before` to `now`,
// the game being paused or not. Switching the music on first checks the
// track: a missing or unreadable one gets an error message naming the file
// and the reason (before this returns), and the music stays silent until the
// next switch-on finds a good track; the switch itself stays on. Otherwise the
// track plays or stops as MusicSounds says.
void FollowMusicSwitches(platform::MediaPlayer& player, const std::string& appDir, MusicSwitches before,
                         MusicSwitches now, bool paused);

// Flips the options' MusicEnabled and follows it (FollowMusicSwitches); returns
// the new value for the check mark.
bool ToggleMusic(TOptionsRec& options, platform::MediaPlayer& player, const std::string& appDir, bool paused);

}  // namespace kelmaro
