#pragma once
#include <cstdint>

#include "platform/VirtualKeys.h"

class QKeyEvent;

// Translation between Qt's keys and the game's virtual-key codes.
namespace kelmaro::platform {

// 0 for a key without a virtual-key code.
std::uint16_t VirtualKeyFromQt(int qtKey);
int QtKeyFromVirtualKey(std::uint16_t vk);
// Whether Shift, Ctrl, Alt or Meta is held; the keypad is no modifier, so its
// digits count as the digits.
bool HoldsModifier(const QKeyEvent& event);

}  // namespace kelmaro::platform
