#pragma once
#include <mutex>
#include <optional>
#include <string>

#include <SDL.h>
#include <SDL_mixer.h>

#include "base/Failure.h"

// The SDL functions behind the game's sound, found in the system's SDL2 and
// SDL2_mixer libraries when sound is first needed. The program itself does not
// link them: together they bring some forty more libraries (sound servers,
// codecs, a MIDI synthesizer), and loading those at every start would cost
// more than the whole window. The headers give only the functions' types.
namespace kelmaro::platform {

struct SdlFunctions {
    decltype(&SDL_SetHint) SetHint = nullptr;
    decltype(&SDL_GetError) GetError = nullptr;
    decltype(&SDL_RWFromConstMem) RWFromConstMem = nullptr;
    decltype(&SDL_RWFromFile) RWFromFile = nullptr;
    decltype(&SDL_AllocRW) AllocRW = nullptr;
    decltype(&SDL_FreeRW) FreeRW = nullptr;
    decltype(&SDL_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&SDL_FreeWAV) FreeWAV = nullptr;
    decltype(&SDL_BuildAudioCVT) BuildAudioCVT = nullptr;
    decltype(&SDL_InitSubSystem) InitSubSystem = nullptr;
    decltype(&SDL_QuitSubSystem) QuitSubSystem = nullptr;
    decltype(&SDL_TLSCleanup) TLSCleanup = nullptr;
};

struct MixerFunctions {
    decltype(&Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_Quit) Quit = nullptr;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_PlayChannel) PlayChannel = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&Mix_Playing) Playing = nullptr;
    decltype(&Mix_LoadMUS_RW) LoadMUS_RW = nullptr;
    decltype(&Mix_FreeMusic) FreeMusic = nullptr;
    decltype(&Mix_FadeInMusicPos) FadeInMusicPos = nullptr;
    decltype(&Mix_GetMusicPosition) GetMusicPosition = nullptr;
    decltype(&Mix_PauseMusic) PauseMusic = nullptr;
    decltype(&Mix_ResumeMusic) ResumeMusic = nullptr;
    decltype(&Mix_HaltMusic) HaltMusic = nullptr;
    decltype(&Mix_PlayingMusic) PlayingMusic = nullptr;
    decltype(&Mix_PausedMusic) PausedMusic = nullptr;
    decltype(&Mix_QuerySpec) QuerySpec = nullptr;
};

// The two libraries, each loaded on the first call for it from any thread.
// Once loaded a library is never unloaded, not even when this object goes:
// SDL keeps state of its own beyond the last call into it.
class SoundLibraries {
public:
    // SDL itself, or why it cannot be loaded ("Unable to load the library
    // libSDL2-2.0.so.0" and the loader's reason).
    Result<const SdlFunctions*> Sdl();
    // The mixer (and with it SDL), the same way.
    Result<const MixerFunctions*> Mixer();

private:
    // One library and the functions found in it, or why it is missing.
    template <typename Functions>
    struct Loaded {
        std::once_flag once;
        Functions functions;
        std::optional<Failure> failure;
    };
    Loaded<SdlFunctions> sdl_;
    Loaded<MixerFunctions> mixer_;
};

}  // namespace kelmaro::platform
