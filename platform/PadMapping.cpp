#include "platform/PadMapping.h"

#include <cstdlib>

namespace kelmaro::platform {

std::uint16_t KeyForButton(PadButton button, bool gameRunning) {
    switch (button) {
    case PadButton::DPadLeft: return VK_LEFT;
    case PadButton::DPadRight: return VK_RIGHT;
    case PadButton::DPadUp: return VK_UP;
    case PadButton::DPadDown: return VK_DOWN;
    case PadButton::South: return VK_UP;
    case PadButton::West: return VK_SPACE;
    case PadButton::Start: return gameRunning ? VK_P : VK_F1;
    }
    return 0;
}

bool RepeatsWhileHeld(PadButton button) {
    switch (button) {
    case PadButton::DPadLeft:
    case PadButton::DPadRight:
    case PadButton::DPadUp:
    case PadButton::DPadDown: return true;
    case PadButton::South:
    case PadButton::West:
    case PadButton::Start: return false;
    }
    return false;
}

namespace {

bool Horizontal(StickDirection d) { return d == StickDirection::Left || d == StickDirection::Right; }

StickDirection Along(bool horizontal, int x, int y) {
    if (horizontal) return x < 0 ? StickDirection::Left : StickDirection::Right;
    return y < 0 ? StickDirection::Up : StickDirection::Down;
}

}  // namespace

StickDirection StickDirectionFor(int x, int y, StickDirection held) {
    const int ax = std::abs(x);
    const int ay = std::abs(y);
    if (held != StickDirection::None) {
        const bool horizontal = Horizontal(held);
        const int own = horizontal ? ax : ay;
        const int other = horizontal ? ay : ax;
        if (other >= StickEngageAt && other > own + StickTurnMargin) return Along(!horizontal, x, y);
        // The same axis may have swung over to the other side at once.
        if (own >= StickReleaseBelow) return Along(horizontal, x, y);
        return StickDirection::None;
    }
    const bool horizontal = ax >= ay;
    if ((horizontal ? ax : ay) < StickEngageAt) return StickDirection::None;
    return Along(horizontal, x, y);
}

std::uint16_t KeyForStick(StickDirection direction) {
    switch (direction) {
    case StickDirection::None: return 0;
    case StickDirection::Left: return VK_LEFT;
    case StickDirection::Right: return VK_RIGHT;
    case StickDirection::Up: return VK_UP;
    case StickDirection::Down: return VK_DOWN;
    }
    return 0;
}

}  // namespace kelmaro::platform
