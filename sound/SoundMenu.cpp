#include "sound/SoundMenu.h"

#include "platform/Dialogs.h"
#include "sound/SoundFiles.h"

namespace kelmaro {

bool MusicSounds(MusicSwitches switches, bool paused) { return switches.enabled && !(paused && switches.mute); }

MusicSwitches MusicSwitchesOf(const TOptionsRec& options) { return {options.MusicEnabled, options.MusicMute}; }

void StartSoundAndMusic(platform::MediaPlayer& player, const std::string& appDir, const TOptionsRec& options) {
    if (options.MusicEnabled)
        FollowMusicSwitches(player, appDir, {false, options.MusicMute}, MusicSwitchesOf(options), false);
}

void PrepareSoundForGame(platform::SoundSystem& audio, const TOptionsRec& options) {
    if (options.SoundEnabled) audio.PrepareDevice();
}

bool ToggleSoundEffects(TOptionsRec& options) {
    options.SoundEnabled = !options.SoundEnabled;
    return options.SoundEnabled;
}

void FollowMusicSwitches(platform::MediaPlayer& player, const std::string& appDir, MusicSwitches before,
                         MusicSwitches now, bool paused) {
    if (now.enabled && !before.enabled) {
        // Looked at anew at every switch-on, so that a track put in place
        // meanwhile plays; a pause's Play and Stop never ask again.
        const std::string path = MusicTrackPath(appDir);
        if (const Result<void> track = CheckMusicTrack(path); !track) {
            player.Open("");  // Play and Stop do nothing without a track
            platform::ShowFailure(track.Error());
            return;
        }
        player.Open(path);
    }
    if (MusicSounds(now, paused))
        player.Play();
    else
        player.Stop();
}

bool ToggleMusic(TOptionsRec& options, platform::MediaPlayer& player, const std::string& appDir, bool paused) {
    const MusicSwitches before = MusicSwitchesOf(options);
    options.MusicEnabled = !options.MusicEnabled;
    FollowMusicSwitches(player, appDir, before, MusicSwitchesOf(options), paused);
    return options.MusicEnabled;
}

}  // namespace kelmaro
