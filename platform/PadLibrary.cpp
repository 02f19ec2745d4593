#include "platform/PadLibrary.h"

#include "platform/RuntimeLibrary.h"

namespace kelmaro::platform {

PadLibrary::PadLibrary(std::string libraryName) : name_(std::move(libraryName)) {}

Result<const PadFunctions*> PadLibrary::Functions() {
    if (!tried_) {
        tried_ = true;
        RuntimeLibrary find(name_.c_str());
        PadFunctions& f = functions_;
        find(f.SetHint, "SDL_SetHint");
        find(f.GetError, "SDL_GetError");
        find(f.InitSubSystem, "SDL_InitSubSystem");
        find(f.QuitSubSystem, "SDL_QuitSubSystem");
        find(f.GameControllerUpdate, "SDL_GameControllerUpdate");
        find(f.PeepEvents, "SDL_PeepEvents");
        find(f.NumJoysticks, "SDL_NumJoysticks");
        find(f.IsGameController, "SDL_IsGameController");
        find(f.JoystickNameForIndex, "SDL_JoystickNameForIndex");
        find(f.JoystickGetDeviceInstanceID, "SDL_JoystickGetDeviceInstanceID");
        find(f.GameControllerOpen, "SDL_GameControllerOpen");
        find(f.GameControllerClose, "SDL_GameControllerClose");
        find(f.GameControllerName, "SDL_GameControllerName");
        find(f.GameControllerGetJoystick, "SDL_GameControllerGetJoystick");
        // SDL 2.24 and later, as in every Debian that the game supports.
        find(f.JoystickPath, "SDL_JoystickPath");
        failure_ = find.Problem();
    }
    if (failure_) return *failure_;
    return &functions_;
}

}  // namespace kelmaro::platform
