#pragma once
#include <mutex>
#include <optional>
#include <string>

#include "base/Failure.h"

// A system library the program opens when it first needs it instead of
// linking it, and the functions found in it by name. Once open, a library
// stays open for the rest of the run: SDL keeps state of its own beyond the
// last call into it.
namespace kelmaro::platform {

// The run-time name of the library the SDL2 development package links against.
constexpr const char* SdlLibraryName = "libSDL2-2.0.so.0";

class RuntimeLibrary {
public:
    // Opens the library by its run-time name ("libSDL2-2.0.so.0"); Problem
    // tells when it cannot be.
    explicit RuntimeLibrary(const char* name);

    // Finds each function by name; the first one missing stops the search.
    template <typename Function>
    void operator()(Function& function, const char* symbol) {
        if (failure_) return;
        function = reinterpret_cast<Function>(Find(symbol));
        //: Why a system library could not be used: %1 is the name of a function that it lacks, such as
        //: Mix_OpenAudio (an older version of the library).
        if (!function)
            failure_ = Failure{Unable(), Words(KELMARO_TEXT("kelmaro::Failure", "it has no function %1"), {symbol})};
    }
    // None while the library and every function asked for were found.
    const std::optional<Failure>& Problem() const { return failure_; }

private:
    void* Find(const char* symbol) const;
    Words Unable() const {
        //: On the terminal: %1 is the file name of a system library, such as libSDL2_mixer-2.0.so.0. The
        //: reason follows.
        return Words(KELMARO_TEXT("kelmaro::Failure", "Unable to load the library %1"), {name_});
    }

    std::string name_;
    void* handle_ = nullptr;
    std::optional<Failure> failure_;
};

// SDL counts the users of its subsystems (audio, game controllers, and the
// events both bring up) without a lock of its own, and the sound opens and
// closes the audio on a thread of its own while the game pads start on the
// window's: every SDL_InitSubSystem and SDL_QuitSubSystem of the program holds
// this lock, and so do the hints set just before them.
std::mutex& SdlSubsystemLock();

}  // namespace kelmaro::platform
