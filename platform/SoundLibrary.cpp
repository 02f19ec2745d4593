#include "platform/SoundLibrary.h"

#include <dlfcn.h>
#include <mutex>

namespace kelmaro::platform {

namespace {

// The run-time names of the libraries the SDL2 development packages link against.
constexpr const char* SdlLibraryName = "libSDL2-2.0.so.0";
constexpr const char* MixerLibraryName = "libSDL2_mixer-2.0.so.0";

// Finds each function by name; the first one missing stops the search.
class Resolver {
public:
    explicit Resolver(const char* library) : library_(library) {
        // Local symbols: the game's own names never mix with the library's.
        handle_ = dlopen(library, RTLD_NOW | RTLD_LOCAL);
        if (!handle_) {
            const char* why = dlerror();
            failure_ = Failure{Unable(), why ? why : "Unknown error"};
        }
    }
    template <typename Function>
    void operator()(Function& function, const char* name) {
        if (failure_) return;
        function = reinterpret_cast<Function>(dlsym(handle_, name));
        if (!function) failure_ = Failure{Unable(), std::string("it has no function ") + name};
    }
    const std::optional<Failure>& Problem() const { return failure_; }

private:
    std::string Unable() const { return std::string("Unable to load the library ") + library_; }

    const char* library_;
    void* handle_ = nullptr;
    std::optional<Failure> failure_;
};

template <typename Functions>
Result<const Functions*> Found(const std::optional<Failure>& failure, const Functions& functions) {
    if (failure) return *failure;
    return &functions;
}

}  // namespace

Result<const SdlFunctions*> SoundLibraries::Sdl() {
    Loaded<SdlFunctions>& sdl = sdl_;
    std::call_once(sdl.once, [&sdl] {
        Resolver find(SdlLibraryName);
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
        Resolver find(MixerLibraryName);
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
        mixer.failure = find.Problem();
    });
    return Found(mixer.failure, mixer.functions);
}

}  // namespace kelmaro::platform
