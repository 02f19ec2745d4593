#pragma once
#include <cstdint>

// The game speaks Windows virtual-key codes (Space 32, arrows 37 to 40,
// letters by their capital's code, F1 112 ...). Plain constants: the game
// rules use them without the rest of the platform layer.
namespace kelmaro::platform {

constexpr std::uint16_t VK_SPACE = 32;
constexpr std::uint16_t VK_LEFT = 37;
constexpr std::uint16_t VK_UP = 38;
constexpr std::uint16_t VK_RIGHT = 39;
constexpr std::uint16_t VK_DOWN = 40;
constexpr std::uint16_t VK_P = 80;
constexpr std::uint16_t VK_F1 = 112;

}  // namespace kelmaro::platform
