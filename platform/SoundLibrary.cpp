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
        if (!handle_) problem_ = "the library " + std::string(library) + " could not be loaded: " + dlerror();
    }
    template <typename Function>
    void operator()(Function& function, const char* name) {
        if (!problem_.empty()) return;
        function = reinterpret_cast<Function>(dlsym(handle_, name));
        if (!function) problem_ = std::string(library_) + " has no function " + name;
    }
    const std::string& Problem() const { return problem_; }

private:
    const char* library_;
    void* handle_ = nullptr;
    std::string problem_;
};

template <typename Functions>
const Functions* Result(bool ok, const Functions& functions, const std::string& why, std::string& problem) {
    if (ok) return &functions;
    problem = why;
    return nullptr;
}

}  // namespace

const SdlFunctions* SoundLibraries::Sdl(std::string& problem) {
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
        sdl.problem = find.Problem();
        sdl.ok = sdl.problem.empty();
    });
    return Result(sdl.ok, sdl.functions, sdl.problem, problem);
}

const MixerFunctions* SoundLibraries::Mixer(std::string& problem) {
    if (!Sdl(problem)) return nullptr;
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
        mixer.problem = find.Problem();
        mixer.ok = mixer.problem.empty();
    });
    return Result(mixer.ok, mixer.functions, mixer.problem, problem);
}

}  // namespace kelmaro::platform
