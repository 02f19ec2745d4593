#pragma once
#include <cstdint>

class QKeyEvent;

// The game speaks Windows virtual-key codes (Space 32, arrows 37 to 40,
// letters by their capital's code, F1 112 ...).
namespace platform {

enum ShiftState : unsigned { ssNone = 0, ssShift = 1, ssAlt = 2, ssCtrl = 4 };

constexpr std::uint16_t VK_SPACE = 32;
constexpr std::uint16_t VK_LEFT = 37;
constexpr std::uint16_t VK_UP = 38;
constexpr std::uint16_t VK_RIGHT = 39;
constexpr std::uint16_t VK_DOWN = 40;
constexpr std::uint16_t VK_P = 80;
constexpr std::uint16_t VK_F1 = 112;

// 0 for a key without a virtual-key code.
std::uint16_t VirtualKeyFromQt(int qtKey);
int QtKeyFromVirtualKey(std::uint16_t vk);
unsigned ShiftStateFromQt(const QKeyEvent& event);

}  // namespace platform
