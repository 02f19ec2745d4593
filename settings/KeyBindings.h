#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "settings/IniFile.h"

// The six keys of a game, which keys a player may choose for them, and how
// they come back from the settings file. Keys are the game's virtual-key
// codes (platform/VirtualKeys.h); the window translates Qt's keys to them.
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

// The action as the "Controls" page names it: "Left", "Right", "Rotate",
// "Down", "Drop", "Pause".
std::string_view KeyActionName(KeyAction action);
// Its key in the [Controls] section: "KeyLeft" ... "KeyPause".
std::string_view KeyActionSettingKey(KeyAction action);
inline constexpr std::string_view ControlsSection = "Controls";

// Whether an action may have this key: a letter, a digit, Space, Backspace,
// Return, Pause, Print, Insert, Delete, the arrows and the keys above them,
// F3 to F24, or one of ; = , - . (the keys the key displays can name). Never
// Escape (it ends a capture), F1 or F2 (the menu's shortcuts), Tab (it moves
// through the dialog), a modifier or lock key, or a code without a key.
bool IsBindableKey(std::int32_t code);

// A key pressed while the display of `action` waits for one.
enum class KeyCaptureOutcome {
    Bound,      // the action has the key now (also when it had it already)
    Cancelled,  // Escape: the capture ends and the action keeps its key
    Refused,    // a key no action may have, or one pressed with a modifier held
    Taken,      // another action has the key (Holder); nothing changes
};
struct KeyCapture {
    KeyCaptureOutcome Outcome = KeyCaptureOutcome::Refused;
    KeyBindings Keys{};                  // the bindings after the press
    KeyAction Holder = KeyAction::Left;  // for Taken: the action that has the key
};
// modifiersHeld: Shift, Ctrl, Alt or Meta was down (the keypad is no modifier).
KeyCapture CaptureKey(const KeyBindings& keys, KeyAction action, std::uint16_t virtualKey, bool modifiersHeld);

// The bindings from the six values of the file, each already read as an
// integer (a missing or unreadable value gives the action's design key). A
// code no action may have, or a code two actions share, gives the design's
// keys to the actions involved, again until no two actions share a key.
KeyBindings KeysFromStored(const std::array<std::int32_t, KeyActionCount>& stored);

// The six keys of [Controls] in an opened settings file, as KeysFromStored
// takes them.
KeyBindings ReadKeyBindings(const IniFile& ini);

}  // namespace kelmaro
