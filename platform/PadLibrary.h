#pragma once
#include <string>

#include "base/Failure.h"

#include <SDL.h>

// The SDL functions behind the game pads, found in the system's SDL2 when a
// pad may be there, as the sound finds its own: the program links no SDL.
// The header gives only the functions' types.
namespace kelmaro::platform {

struct PadFunctions {
    decltype(&SDL_SetHint) SetHint = nullptr;
    decltype(&SDL_GetError) GetError = nullptr;
    decltype(&SDL_InitSubSystem) InitSubSystem = nullptr;
    decltype(&SDL_QuitSubSystem) QuitSubSystem = nullptr;
    decltype(&SDL_GameControllerUpdate) GameControllerUpdate = nullptr;
    decltype(&SDL_PeepEvents) PeepEvents = nullptr;
    decltype(&SDL_NumJoysticks) NumJoysticks = nullptr;
    decltype(&SDL_IsGameController) IsGameController = nullptr;
    decltype(&SDL_JoystickNameForIndex) JoystickNameForIndex = nullptr;
    decltype(&SDL_JoystickGetDeviceInstanceID) JoystickGetDeviceInstanceID = nullptr;
    decltype(&SDL_GameControllerOpen) GameControllerOpen = nullptr;
    decltype(&SDL_GameControllerClose) GameControllerClose = nullptr;
    decltype(&SDL_GameControllerName) GameControllerName = nullptr;
    decltype(&SDL_GameControllerGetJoystick) GameControllerGetJoystick = nullptr;
    decltype(&SDL_JoystickPath) JoystickPath = nullptr;
};

// SDL2 opened by its run-time name, once; what the game pads need of it, or
// why it is missing.
class PadLibrary {
public:
    explicit PadLibrary(std::string libraryName);
    // Loads the library on the first call; the same answer on every later one.
    Result<const PadFunctions*> Functions();

private:
    std::string name_;
    bool tried_ = false;
    PadFunctions functions_;
    std::optional<Failure> failure_;
};

}  // namespace kelmaro::platform
