#include "platform/Sound.h"

#include <climits>
#include <cstdio>
#include <mutex>
#include <thread>

#include <SDL.h>
#include <SDL_mixer.h>

namespace kelmaro::platform {

namespace {

// Effects share one mixer channel, so a new effect cuts off the previous one.
constexpr int EffectChannel = 0;
// 512 frames at 44.1 kHz: an effect starts sounding within about 12 ms.
constexpr int DeviceBufferFrames = 512;

enum class DeviceState { NotTried, Opening, Open, Unavailable };

// Guards everything below: the device is opened on a thread of its own while
// the game plays effects on the user-interface thread. Never held while the
// device opens, so the game never waits for a slow device.
std::mutex soundMutex;
DeviceState deviceState = DeviceState::NotTried;
// The decoded effect now playing. We own it, so the caller's bytes can change
// or go away as soon as PlayWavFromMemory returns.
Mix_Chunk* currentChunk = nullptr;

struct MusicState {
    std::string path;
    Mix_Music* track = nullptr;
    bool wanted = false;   // Play asked for, Stop not since
    bool started = false;  // the track has been started once (Stop pauses it)
};
MusicState music;

// The thread that opens the device; only ever touched on the thread that
// calls the functions of this file. Joined at exit should nobody have shut
// the sound down, since a running thread must not outlive the program.
struct Opener {
    std::thread thread;
    ~Opener() {
        if (thread.joinable()) thread.join();
    }
};
Opener opener;

// A device that cannot be opened leaves the game silent; the log says why.
bool OpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "Kelmaro: no sound: the audio system did not start (%s)\n", SDL_GetError());
        return false;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, DeviceBufferFrames) != 0) {
        std::fprintf(stderr, "Kelmaro: no sound: the audio device could not be opened (%s)\n", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

// Halts the channel first: only then does the mixer no longer read the chunk.
void StopCurrentEffectLocked() {
    Mix_HaltChannel(EffectChannel);
    if (currentChunk) Mix_FreeChunk(currentChunk);
    currentChunk = nullptr;
}

// Brings the music in line with what was asked: loads the track once the
// device is open, starts, pauses or resumes it.
void UpdateMusicLocked() {
    if (deviceState != DeviceState::Open || music.path.empty()) return;
    if (!music.track) {
        music.track = Mix_LoadMUS(music.path.c_str());
        if (!music.track) {
            music.path.clear();  // no track: Play and Stop stay without effect
            return;
        }
    }
    if (music.wanted) {
        if (!music.started) {
            if (Mix_PlayMusic(music.track, -1) == 0) music.started = true;
        } else {
            Mix_ResumeMusic();
        }
    } else if (music.started) {
        Mix_PauseMusic();
    }
}

void FinishOpening(bool opened) {
    std::lock_guard lock(soundMutex);
    deviceState = opened ? DeviceState::Open : DeviceState::Unavailable;
    UpdateMusicLocked();
}

void WaitForOpener() {
    if (opener.thread.joinable()) opener.thread.join();
}

}  // namespace

void StartSoundDevice() {
    {
        std::lock_guard lock(soundMutex);
        if (deviceState != DeviceState::NotTried) return;
        deviceState = DeviceState::Opening;
    }
    WaitForOpener();  // a finished opener of an earlier device
    opener.thread = std::thread([] {
        FinishOpening(OpenDevice());
        // SDL keeps blocks of its own (the error text among them) for every
        // thread that calls it, and frees them only for threads it started
        // itself: this one's are ours to free before it ends.
        SDL_TLSCleanup();
    });
}

bool SoundAvailable() {
    bool openHere = false;
    {
        std::lock_guard lock(soundMutex);
        if (deviceState == DeviceState::NotTried) {
            deviceState = DeviceState::Opening;
            openHere = true;
        }
    }
    if (openHere) {
        FinishOpening(OpenDevice());
    } else {
        WaitForOpener();
    }
    std::lock_guard lock(soundMutex);
    return deviceState == DeviceState::Open;
}

void PlayWavFromMemory(const std::uint8_t* wav, std::size_t size) {
    {
        std::lock_guard lock(soundMutex);
        // Stopping needs no device: nothing can play before one is open.
        if (deviceState == DeviceState::Open) {
            StopCurrentEffectLocked();
            if (!wav || size == 0 || size > static_cast<std::size_t>(INT_MAX)) return;

            // Mix_LoadWAV_RW decodes into memory of its own; data it cannot
            // decode gives no chunk and so plays nothing.
            SDL_RWops* source = SDL_RWFromConstMem(wav, static_cast<int>(size));
            if (!source) return;
            currentChunk = Mix_LoadWAV_RW(source, 1);
            if (currentChunk && Mix_PlayChannel(EffectChannel, currentChunk, 0) < 0) StopCurrentEffectLocked();
            return;
        }
        if (deviceState != DeviceState::NotTried || !wav) return;
    }
    // First sound and nobody opened the device yet: open it for the next one.
    StartSoundDevice();
}

void ShutdownSound() {
    WaitForOpener();
    std::lock_guard lock(soundMutex);
    if (deviceState == DeviceState::Open) {
        StopCurrentEffectLocked();
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        if (music.track) Mix_FreeMusic(music.track);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    music = MusicState{};
    deviceState = DeviceState::NotTried;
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
    SDL_RWops* source = SDL_RWFromConstMem(wav, static_cast<int>(size));
    SDL_AudioSpec format;
    Uint8* samples = nullptr;
    Uint32 length = 0;
    if (!source || !SDL_LoadWAV_RW(source, 1, &format, &samples, &length)) {
        reason = std::string("No playable WAV data: ") + SDL_GetError();
        return false;
    }
    SDL_FreeWAV(samples);
    return true;
}

void MediaPlayer::Open(const std::string& path) {
    std::lock_guard lock(soundMutex);
    if (music.track) {
        Mix_HaltMusic();
        Mix_FreeMusic(music.track);
    }
    music = MusicState{path, nullptr, music.wanted, false};
    UpdateMusicLocked();
}

bool MediaPlayer::IsOpen() const {
    std::lock_guard lock(soundMutex);
    return music.track != nullptr;
}

void MediaPlayer::Play() {
    std::lock_guard lock(soundMutex);
    if (music.path.empty()) return;
    music.wanted = true;
    UpdateMusicLocked();
}

void MediaPlayer::Stop() {
    std::lock_guard lock(soundMutex);
    if (music.path.empty()) return;
    music.wanted = false;
    UpdateMusicLocked();
}

}  // namespace kelmaro::platform
