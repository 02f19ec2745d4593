#pragma once
// A game pad that SDL makes up: a virtual joystick with the standard layout
// of a game controller, whose buttons and axes the test sets. It lives in the
// same SDL that the game loads (the library is loaded once per process), and
// SDL reports it to the game's pads like a pad plugged in.
#include <SDL.h>

#include <cstdint>
#include <string>

#include "platform/RuntimeLibrary.h"

namespace kelmaro::testing_support {

class VirtualPad {
public:
    // Plugs the pad in; Problem() tells when SDL could not make it.
    explicit VirtualPad(const char* name = "Kelmaro test pad");
    ~VirtualPad() { Unplug(); }
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    const std::string& Problem() const { return problem_; }
    void Press(SDL_GameControllerButton button) { Set(button, 1); }
    void Release(SDL_GameControllerButton button) { Set(button, 0); }
    void Axis(SDL_GameControllerAxis axis, std::int16_t value);
    // Pulls the pad out; its state goes back to rest first, as SDL does it.
    void Unplug();

private:
    void Set(SDL_GameControllerButton button, std::uint8_t down);

    struct Functions {
        decltype(&SDL_InitSubSystem) InitSubSystem = nullptr;
        decltype(&SDL_QuitSubSystem) QuitSubSystem = nullptr;
        decltype(&SDL_GetError) GetError = nullptr;
        decltype(&SDL_JoystickAttachVirtualEx) AttachVirtualEx = nullptr;
        decltype(&SDL_JoystickDetachVirtual) DetachVirtual = nullptr;
        decltype(&SDL_NumJoysticks) NumJoysticks = nullptr;
        decltype(&SDL_JoystickGetDeviceInstanceID) GetDeviceInstanceID = nullptr;
        decltype(&SDL_JoystickOpen) Open = nullptr;
        decltype(&SDL_JoystickClose) Close = nullptr;
        decltype(&SDL_JoystickSetVirtualButton) SetVirtualButton = nullptr;
        decltype(&SDL_JoystickSetVirtualAxis) SetVirtualAxis = nullptr;
    };
    Functions sdl_;
    std::string problem_;
    bool joysticksUp_ = false;
    SDL_Joystick* joystick_ = nullptr;
    SDL_JoystickID instance_ = -1;
};

}  // namespace kelmaro::testing_support
