#include "platform/Sound.h"

#include <climits>

#include <SDL.h>
#include <SDL_mixer.h>

namespace kelmaro::platform {

namespace {

// Effects share one mixer channel, so a new effect cuts off the previous one.
constexpr int kEffectChannel = 0;

enum class DeviceState { NotTried, Open, Unavailable };

DeviceState deviceState = DeviceState::NotTried;
// The decoded effect now playing. We own it, so the caller's bytes can change
// or go away as soon as PlayWavFromMemory returns.
Mix_Chunk* currentChunk = nullptr;

bool OpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

// Halts the channel first: only then does the mixer no longer read the chunk.
void StopCurrentEffect() {
    Mix_HaltChannel(kEffectChannel);
    if (currentChunk) Mix_FreeChunk(currentChunk);
    currentChunk = nullptr;
}

}  // namespace

bool SoundAvailable() {
    // One try only: without a device the game must not pay for a new attempt
    // on every effect. ShutdownSound allows the next call to try again.
    if (deviceState == DeviceState::NotTried)
        deviceState = OpenDevice() ? DeviceState::Open : DeviceState::Unavailable;
    return deviceState == DeviceState::Open;
}

void PlayWavFromMemory(const std::uint8_t* wav, std::size_t size) {
    // Stopping needs no device: nothing can play before one is open.
    if (!wav && deviceState != DeviceState::Open) return;
    if (!SoundAvailable()) return;
    StopCurrentEffect();
    if (!wav || size == 0 || size > static_cast<std::size_t>(INT_MAX)) return;

    // Mix_LoadWAV_RW decodes into memory of its own; data it cannot decode
    // gives no chunk and so plays nothing.
    SDL_RWops* source = SDL_RWFromConstMem(wav, static_cast<int>(size));
    if (!source) return;
    currentChunk = Mix_LoadWAV_RW(source, 1);
    if (!currentChunk) return;
    if (Mix_PlayChannel(kEffectChannel, currentChunk, 0) < 0) StopCurrentEffect();
}

void ShutdownSound() {
    if (deviceState == DeviceState::Open) {
        StopCurrentEffect();
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    deviceState = DeviceState::NotTried;
}

// Play and Stop act only on an opened device, and nothing in the game opens
// one; the pause calls them anyway, so they must stay harmless.
void MediaPlayer::Play() {}

void MediaPlayer::Stop() {}

}  // namespace kelmaro::platform
