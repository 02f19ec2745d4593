#include "tests/support/VirtualPad.h"

#include <mutex>

namespace kelmaro::testing_support {

VirtualPad::VirtualPad(const char* name) {
    platform::RuntimeLibrary find(platform::SdlLibraryName);
    find(sdl_.InitSubSystem, "SDL_InitSubSystem");
    find(sdl_.QuitSubSystem, "SDL_QuitSubSystem");
    find(sdl_.GetError, "SDL_GetError");
    find(sdl_.AttachVirtualEx, "SDL_JoystickAttachVirtualEx");
    find(sdl_.DetachVirtual, "SDL_JoystickDetachVirtual");
    find(sdl_.NumJoysticks, "SDL_NumJoysticks");
    find(sdl_.GetDeviceInstanceID, "SDL_JoystickGetDeviceInstanceID");
    find(sdl_.Open, "SDL_JoystickOpen");
    find(sdl_.Close, "SDL_JoystickClose");
    find(sdl_.SetVirtualButton, "SDL_JoystickSetVirtualButton");
    find(sdl_.SetVirtualAxis, "SDL_JoystickSetVirtualAxis");
    if (find.Problem()) {
        problem_ = find.Problem()->Message();
        return;
    }
    {
        // A virtual joystick needs SDL's joysticks up; counted apart from the game's.
        std::lock_guard subsystems(platform::SdlSubsystemLock());
        if (sdl_.InitSubSystem(SDL_INIT_JOYSTICK) != 0) {
            problem_ = sdl_.GetError();
            return;
        }
    }
    joysticksUp_ = true;
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
    desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
    desc.name = name;
    const int index = sdl_.AttachVirtualEx(&desc);
    if (index < 0) {
        problem_ = sdl_.GetError();
        return;
    }
    instance_ = sdl_.GetDeviceInstanceID(index);
    joystick_ = sdl_.Open(index);
    if (!joystick_) problem_ = sdl_.GetError();
}

void VirtualPad::Set(SDL_GameControllerButton button, std::uint8_t down) {
    if (joystick_) sdl_.SetVirtualButton(joystick_, button, down);
}

void VirtualPad::Axis(SDL_GameControllerAxis axis, std::int16_t value) {
    if (joystick_) sdl_.SetVirtualAxis(joystick_, axis, value);
}

void VirtualPad::Unplug() {
    if (joystick_) {
        sdl_.Close(joystick_);
        joystick_ = nullptr;
    }
    if (instance_ >= 0) {
        // Detached by its place in SDL's list, which other pads coming and
        // going may have changed.
        for (int index = 0; index < sdl_.NumJoysticks(); ++index)
            if (sdl_.GetDeviceInstanceID(index) == instance_) sdl_.DetachVirtual(index);
        instance_ = -1;
    }
    if (joysticksUp_) {
        std::lock_guard subsystems(platform::SdlSubsystemLock());
        sdl_.QuitSubSystem(SDL_INIT_JOYSTICK);
        joysticksUp_ = false;
    }
}

}  // namespace kelmaro::testing_support
