#include "platform/SoundLibrary.h"

#include <mutex>

#include "platform/RuntimeLibrary.h"

namespace kelmaro::platform {

namespace {

// The run-time name of the library the SDL2_mixer development package links against.
constexpr const char* MixerLibraryName = "libSDL2_mixer-2.0.so.0";

template <typename Functions>
Result<const Functions*> Found(const std::optional<Failure>& failure, const Functions& functions) {
    if (failure) return *failure;
    return &functions;
}

}  // namespace

Result<const SdlFunctions*> SoundLibraries::Sdl() {
    Loaded<SdlFunctions>& sdl = sdl_;
    std::call_once(sdl.once, [&sdl] {
        RuntimeLibrary find(SdlLibraryName);
        SdlFunctions& f = sdl.functions;
        find(f.SetHint, "SDL_SetHint");
        find(f.GetError, "SDL_GetError");
        find(f.RWFromConstMem, "SDL_RWFromConstMem");
        find(f.RWFromFile, "SDL_RWFromFile");
        find(f.AllocRW, "SDL_AllocRW");
        find(f.FreeRW, "SDL_FreeRW");
        find(f.LoadWAV_RW, "SDL_LoadWAV_RW");
        find(f.FreeWAV, "SDL_FreeWAV");
        find(f.BuildAudioCVT, "SDL_BuildAudioCVT");
        find(f.InitSubSystem, "SDL_InitSubSystem");
        find(f.QuitSubSystem, "SDL_QuitSubSystem");
        find(f.TLSCleanup, "SDL_TLSCleanup");
        sdl.failure = find.Problem();
    });
    return Found(sdl.failure, sdl.functions);
}

Result<const MixerFunctions*> SoundLibraries::Mixer() {
    if (const Result<const SdlFunctions*> sdl = Sdl(); !sdl) return sdl.Error();
    Loaded<MixerFunctions>& mixer = mixer_;
    std::call_once(mixer.once, [&mixer] {
        RuntimeLibrary find(MixerLibraryName);
        MixerFunctions& f = mixer.functions;
        find(f.OpenAudio, "Mix_OpenAudio");
        find(f.CloseAudio, "Mix_CloseAudio");
        find(f.Quit, "Mix_Quit");
        find(f.LoadWAV_RW, "Mix_LoadWAV_RW");
        find(f.FreeChunk, "Mix_FreeChunk");
        find(f.PlayChannel, "Mix_PlayChannel");
        find(f.HaltChannel, "Mix_HaltChannel");
        find(f.Playing, "Mix_Playing");
        find(f.LoadMUS_RW, "Mix_LoadMUS_RW");
        find(f.FreeMusic, "Mix_FreeMusic");
        find(f.FadeInMusicPos, "Mix_FadeInMusicPos");
        find(f.GetMusicPosition, "Mix_GetMusicPosition");
        find(f.PauseMusic, "Mix_PauseMusic");
        find(f.ResumeMusic, "Mix_ResumeMusic");
        find(f.HaltMusic, "Mix_HaltMusic");
        find(f.PlayingMusic, "Mix_PlayingMusic");
        find(f.PausedMusic, "Mix_PausedMusic");
        find(f.QuerySpec, "Mix_QuerySpec");
        mixer.failure = find.Problem();
    });
    return Found(mixer.failure, mixer.functions);
}

}  // namespace kelmaro::platform
