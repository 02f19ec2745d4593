#include "sound/SoundMenu.h"

#include "settings/Options.h"

namespace kelmaro {

std::string MusicTrackPath(const std::string& appDir) {
#ifdef _WIN32
    return appDir + "Music\\Theme.wav";
#else
    return appDir + "Music/Theme.wav";
#endif
}

void StartSoundAndMusic(platform::MediaPlayer& player, const std::string& appDir) {
    player.Open(MusicTrackPath(appDir));
    if (Options.MusicEnabled) player.Play();  // opens the device
}

void PrepareSoundForGame() {
    if (Options.SoundEnabled) platform::StartSoundDevice();
}

bool ToggleSoundEffects() {
    Options.SoundEnabled = !Options.SoundEnabled;
    return Options.SoundEnabled;
}

bool ToggleMusic(platform::MediaPlayer& player) {
    Options.MusicEnabled = !Options.MusicEnabled;
    if (Options.MusicEnabled)
        player.Play();
    else
        player.Stop();
    return Options.MusicEnabled;
}

}  // namespace kelmaro
