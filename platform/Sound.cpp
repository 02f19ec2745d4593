#include "platform/Sound.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "platform/PlainWav.h"
#include "platform/SoundLibrary.h"

namespace kelmaro::platform {

namespace {

using Clock = std::chrono::steady_clock;

// Effects share one mixer channel, so a new effect cuts off the previous one.
constexpr int EffectChannel = 0;
// 512 frames at 44.1 kHz: an effect starts sounding within about 12 ms.
constexpr int DeviceBufferFrames = 512;
// An open device wakes its thread for every buffer, silence or not (some 86
// times a second), so after this long with nothing playing it is closed; the
// next sound opens it again.
constexpr auto RestAfter = std::chrono::milliseconds(DeviceRestAfterMs);
// An effect asked for while the device opens is played once it is open, if
// it is still this fresh; an older one would sound out of place.
constexpr auto PendingEffectFreshFor = std::chrono::milliseconds(250);

enum class DeviceState { Closed, Opening, Open, Unavailable };

struct MusicState {
    std::string path;
    Mix_Music* track = nullptr;
    bool playable = false;  // the track has loaded once
    bool wanted = false;    // Play asked for, Stop not since
    bool started = false;   // the track has been started once (Stop pauses it)
    double resumeAt = 0;    // seconds into the track, kept while the device rests
};

// Everything the sound needs, in one object so that the keeper thread is
// stopped before the rest goes away at exit.
//
// The mutex guards the state and our calls into the mixer. The keeper thread
// opens the device (without the mutex, so the game never waits for a slow
// device) and closes it when it has rested long enough.
struct SoundSystem {
    std::mutex mutex;
    std::condition_variable keeperWake;  // a request or a new rest time
    DeviceState state = DeviceState::Closed;
    bool openWanted = false;
    bool quit = false;
    std::optional<Clock::time_point> restAt;
    // The decoded effect now playing. We own it, so the caller's bytes can
    // change or go away as soon as PlayWavFromMemory returns.
    Mix_Chunk* currentChunk = nullptr;
    std::vector<std::uint8_t> pendingEffect;
    Clock::time_point pendingSince;
    MusicState music;
    std::thread keeper;

    ~SoundSystem() { StopKeeper(); }
    void StopKeeper();
};
SoundSystem sound;

// The sound libraries, loaded by the keeper thread at the first opening. Set
// before the device is first Open, and the mixer is only called while it is.
const SdlFunctions* sdl = nullptr;
const MixerFunctions* mixer = nullptr;

void KeeperLoop();

// A device that cannot be opened leaves the game silent; the log says why.
bool OpenDevice() {
    std::string problem;
    const MixerFunctions* loadedMixer = LoadMixer(problem);
    if (!loadedMixer) {
        std::fprintf(stderr, "Kelmaro: no sound: %s\n", problem.c_str());
        return false;
    }
    mixer = loadedMixer;
    sdl = LoadSdl(problem);
    // SDL would otherwise take over SIGINT and SIGTERM while the device is
    // open and turn them into events that nobody reads: the game would no
    // longer end when the system asks it to.
    sdl->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (sdl->InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "Kelmaro: no sound: the audio system did not start (%s)\n", sdl->GetError());
        return false;
    }
    if (mixer->OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, DeviceBufferFrames) != 0) {
        std::fprintf(stderr, "Kelmaro: no sound: the audio device could not be opened (%s)\n", sdl->GetError());
        sdl->QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

// Halts the channel first: only then does the mixer no longer read the chunk.
void StopCurrentEffectLocked() {
    mixer->HaltChannel(EffectChannel);
    if (sound.currentChunk) mixer->FreeChunk(sound.currentChunk);
    sound.currentChunk = nullptr;
}

// Mix_LoadWAV_RW decodes into memory of its own; data it cannot decode gives
// no chunk and so plays nothing.
void PlayEffectLocked(const std::uint8_t* wav, std::size_t size) {
    StopCurrentEffectLocked();
    if (!wav || size == 0 || size > static_cast<std::size_t>(INT_MAX)) return;
    SDL_RWops* source = sdl->RWFromConstMem(wav, static_cast<int>(size));
    if (!source) return;
    sound.currentChunk = mixer->LoadWAV_RW(source, 1);
    if (sound.currentChunk && mixer->PlayChannel(EffectChannel, sound.currentChunk, 0) < 0) StopCurrentEffectLocked();
}

// Brings the music in line with what was asked: loads the track once the
// device is open, starts, pauses or resumes it.
void UpdateMusicLocked() {
    MusicState& music = sound.music;
    if (sound.state != DeviceState::Open || music.path.empty()) return;
    if (!music.track) {
        // Loaded from a stream, the track's kind is told by its content:
        // Mix_LoadMUS would go by the name's ending and take an OGG file
        // named Theme.wav for a broken WAV.
        SDL_RWops* file = sdl->RWFromFile(music.path.c_str(), "rb");
        music.track = file ? mixer->LoadMUS_RW(file, 1) : nullptr;
        if (!music.track) {
            std::fprintf(stderr, "Kelmaro: no music: %s (%s)\n", music.path.c_str(), sdl->GetError());
            music = MusicState{};  // no track: Play and Stop stay without effect
            return;
        }
        music.playable = true;
    }
    if (music.wanted) {
        if (!music.started) {
            // After a rest the track goes on where it was paused.
            if (mixer->FadeInMusicPos(music.track, -1, 0, music.resumeAt) == 0) music.started = true;
            music.resumeAt = 0;
        } else {
            mixer->ResumeMusic();
        }
    } else if (music.started) {
        mixer->PauseMusic();
    }
}

void ArmRestLocked() {
    sound.restAt = Clock::now() + RestAfter;
    sound.keeperWake.notify_one();
}

// Asks the keeper to open a closed device.
void RequestOpenLocked() {
    if (sound.state != DeviceState::Closed) return;
    sound.state = DeviceState::Opening;
    sound.openWanted = true;
    if (!sound.keeper.joinable()) sound.keeper = std::thread(KeeperLoop);
    sound.keeperWake.notify_one();
}

void FinishOpeningLocked(bool opened) {
    sound.state = opened ? DeviceState::Open : DeviceState::Unavailable;
    if (opened) {
        UpdateMusicLocked();
        if (!sound.pendingEffect.empty() && Clock::now() - sound.pendingSince <= PendingEffectFreshFor)
            PlayEffectLocked(sound.pendingEffect.data(), sound.pendingEffect.size());
        ArmRestLocked();
    }
    sound.pendingEffect.clear();
}

// Closes the device; the music remembers where it was paused.
void CloseDeviceLocked() {
    StopCurrentEffectLocked();
    mixer->HaltChannel(-1);
    MusicState& music = sound.music;
    if (music.track) {
        if (music.started) music.resumeAt = std::max(0.0, mixer->GetMusicPosition(music.track));
        mixer->HaltMusic();
        mixer->FreeMusic(music.track);
        music.track = nullptr;
        music.started = false;
    }
    mixer->CloseAudio();
    mixer->Quit();
    sdl->QuitSubSystem(SDL_INIT_AUDIO);
    sound.state = DeviceState::Closed;
}

// When the rest time comes: a device still playing an effect is looked at
// again later; music keeps it open until it is stopped (Stop looks again);
// an idle one closes.
void RestOrRearmLocked() {
    if (sound.state != DeviceState::Open) return;
    if (mixer->Playing(EffectChannel) != 0) {
        ArmRestLocked();
    } else if (mixer->PlayingMusic() == 0 || mixer->PausedMusic() != 0) {
        CloseDeviceLocked();
    }
}

void KeeperLoop() {
    std::unique_lock lock(sound.mutex);
    while (!sound.quit) {
        if (sound.openWanted) {
            sound.openWanted = false;
            lock.unlock();
            const bool opened = OpenDevice();
            lock.lock();
            FinishOpeningLocked(opened);
        } else if (sound.restAt && Clock::now() >= *sound.restAt) {
            sound.restAt.reset();
            RestOrRearmLocked();
        } else if (sound.restAt) {
            sound.keeperWake.wait_until(lock, *sound.restAt);
        } else {
            sound.keeperWake.wait(lock);
        }
    }
    // SDL keeps blocks of its own (the error text among them) for every
    // thread that calls it, and frees them only for threads it started
    // itself: this one's are ours to free before it ends.
    if (sdl) sdl->TLSCleanup();
}

void SoundSystem::StopKeeper() {
    {
        std::lock_guard lock(mutex);
        quit = true;
    }
    keeperWake.notify_one();
    if (keeper.joinable()) keeper.join();
    std::lock_guard lock(mutex);
    quit = false;
    openWanted = false;
    restAt.reset();
}

}  // namespace

void StartSoundDevice() {
    std::lock_guard lock(sound.mutex);
    RequestOpenLocked();
}

SoundDeviceState CurrentSoundDeviceState() {
    std::lock_guard lock(sound.mutex);
    switch (sound.state) {
    case DeviceState::Closed: return SoundDeviceState::Closed;
    case DeviceState::Opening: return SoundDeviceState::Opening;
    case DeviceState::Open: return SoundDeviceState::Open;
    case DeviceState::Unavailable: return SoundDeviceState::Unavailable;
    }
    return SoundDeviceState::Unavailable;
}

bool SoundDeviceOpen() {
    std::lock_guard lock(sound.mutex);
    return sound.state == DeviceState::Open;
}

std::vector<std::uint8_t> EffectNowPlaying() {
    std::lock_guard lock(sound.mutex);
    const Mix_Chunk* chunk = sound.currentChunk;
    if (sound.state != DeviceState::Open || !chunk || mixer->Playing(EffectChannel) == 0) return {};
    return std::vector<std::uint8_t>(chunk->abuf, chunk->abuf + chunk->alen);
}

void PlayWavFromMemory(const std::uint8_t* wav, std::size_t size) {
    std::lock_guard lock(sound.mutex);
    switch (sound.state) {
    case DeviceState::Open:
        PlayEffectLocked(wav, size);
        ArmRestLocked();
        return;
    case DeviceState::Unavailable: return;
    case DeviceState::Closed:
    case DeviceState::Opening:
        // Stopping needs no device: nothing plays while it is closed.
        if (!wav || size == 0) {
            sound.pendingEffect.clear();
            return;
        }
        sound.pendingEffect.assign(wav, wav + size);
        sound.pendingSince = Clock::now();
        RequestOpenLocked();
        return;
    }
}

void ShutdownSound() {
    sound.StopKeeper();
    std::lock_guard lock(sound.mutex);
    if (sound.state == DeviceState::Open) CloseDeviceLocked();
    sound.music = MusicState{};
    sound.pendingEffect.clear();
    sound.state = DeviceState::Closed;
}

bool IsPlayableWav(const std::uint8_t* wav, std::size_t size, std::string& reason) {
    if (!wav || size == 0) {
        reason = "File is empty";
        return false;
    }
    if (size > static_cast<std::size_t>(INT_MAX)) {
        reason = "File is too large";
        return false;
    }
    // The game's own sounds are plain PCM and need no library to be checked,
    // so that reading them at start-up does not load the sound libraries.
    if (IsPlainPcmWav(wav, size)) return true;
    std::string problem;
    const SdlFunctions* library = LoadSdl(problem);
    if (!library) {
        reason = "No playable WAV data: " + problem;
        return false;
    }
    SDL_RWops* source = library->RWFromConstMem(wav, static_cast<int>(size));
    SDL_AudioSpec format;
    Uint8* samples = nullptr;
    Uint32 length = 0;
    if (!source || !library->LoadWAV_RW(source, 1, &format, &samples, &length)) {
        reason = std::string("No playable WAV data: ") + library->GetError();
        return false;
    }
    library->FreeWAV(samples);
    return true;
}

void MediaPlayer::Open(const std::string& path) {
    std::lock_guard lock(sound.mutex);
    MusicState& music = sound.music;
    // The track already loaded stays, and with it its place in the music.
    if (!path.empty() && path == music.path && music.playable) return;
    if (music.track) {
        mixer->HaltMusic();
        mixer->FreeMusic(music.track);
    }
    const bool wanted = music.wanted && !path.empty();
    music = MusicState{path, nullptr, false, wanted, false, 0};
    UpdateMusicLocked();
    // A track that played may have gone: the device may rest now.
    if (sound.state == DeviceState::Open) ArmRestLocked();
}

bool MediaPlayer::Playing() const {
    std::lock_guard lock(sound.mutex);
    return sound.music.wanted && !sound.music.path.empty();
}

void MediaPlayer::Play() {
    std::lock_guard lock(sound.mutex);
    if (sound.music.path.empty()) return;
    sound.music.wanted = true;
    RequestOpenLocked();
    UpdateMusicLocked();
}

void MediaPlayer::Stop() {
    std::lock_guard lock(sound.mutex);
    if (sound.music.path.empty()) return;
    sound.music.wanted = false;
    UpdateMusicLocked();
    if (sound.state == DeviceState::Open) ArmRestLocked();
}

}  // namespace kelmaro::platform
