#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

// The six actions a player has keys for, and the game's own keys for them.
// Keys are the game's virtual-key codes (platform/VirtualKeys.h). Plain
// values, so that the settings record can hold the player's keys.
namespace kelmaro {

// The actions, in the order of the "Controls" page and of their keys in the file.
enum class KeyAction { Left, Right, Rotate, Down, Drop, Pause };
constexpr int KeyActionCount = 6;
constexpr std::array<KeyAction, KeyActionCount> KeyActions = {KeyAction::Left, KeyAction::Right, KeyAction::Rotate,
                                                              KeyAction::Down, KeyAction::Drop,  KeyAction::Pause};

// The key of each action, indexed by the action's place in KeyActions.
using KeyBindings = std::array<std::uint16_t, KeyActionCount>;
constexpr std::size_t KeyIndex(KeyAction action) { return static_cast<std::size_t>(action); }

// The game's own keys: the arrows, Space to drop and P to pause.
inline constexpr KeyBindings DesignKeys = {37, 39, 38, 40, 32, 80};

}  // namespace kelmaro
