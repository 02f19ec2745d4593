#include "sound/SoundMenu.h"

#include "settings/Options.h"
#include "sound/LoadFailure.h"
#include "sound/SoundFiles.h"

namespace kelmaro {

namespace {

MusicSwitches CurrentMusicSwitches() { return {Options.MusicEnabled, Options.MusicMute}; }

}  // namespace

bool MusicSounds(MusicSwitches switches, bool paused) { return switches.enabled && !(paused && switches.mute); }

void StartSoundAndMusic(platform::MediaPlayer& player, const std::string& appDir) {
    if (Options.MusicEnabled)
        FollowMusicSwitches(player, appDir, {false, Options.MusicMute}, CurrentMusicSwitches(), false);
}

void PrepareSoundForGame(platform::SoundSystem& audio) {
    if (Options.SoundEnabled) audio.StartDevice();
}

bool ToggleSoundEffects() {
    Options.SoundEnabled = !Options.SoundEnabled;
    return Options.SoundEnabled;
}

void FollowMusicSwitches(platform::MediaPlayer& player, const std::string& appDir, MusicSwitches before,
                         MusicSwitches now, bool paused) {
    if (now.enabled && !before.enabled) {
        // Looked at anew at every switch-on, so that a track put in place
        // meanwhile plays; a pause's Play and Stop never ask again.
        const std::string path = MusicTrackPath(appDir);
        if (const std::string problem = MusicTrackProblem(path); !problem.empty()) {
            player.Open("");  // Play and Stop do nothing without a track
            ReportLoadFailure(path, problem);
            return;
        }
        player.Open(path);
    }
    if (MusicSounds(now, paused))
        player.Play();
    else
        player.Stop();
}

bool ToggleMusic(platform::MediaPlayer& player, const std::string& appDir, bool paused) {
    const MusicSwitches before = CurrentMusicSwitches();
    Options.MusicEnabled = !Options.MusicEnabled;
    FollowMusicSwitches(player, appDir, before, CurrentMusicSwitches(), paused);
    return Options.MusicEnabled;
}

}  // namespace kelmaro
