#pragma once
#include <cstdint>

#include "platform/VirtualKeys.h"

// Translation between Qt's keys and the game's virtual-key codes.
namespace kelmaro::platform {

// 0 for a key without a virtual-key code.
std::uint16_t VirtualKeyFromQt(int qtKey);
int QtKeyFromVirtualKey(std::uint16_t vk);

}  // namespace kelmaro::platform
