#pragma once
#include <array>
#include <cstdint>

#include "settings/KeyActions.h"

// Which keys a player may choose for the six actions, how they come back from
// the settings file, and what a chosen key means to the game. Keys are the
// game's virtual-key codes (platform/VirtualKeys.h); the window translates
// Qt's keys to them.
namespace kelmaro {

// Whether an action may have this key: a letter, a digit, Space, Backspace,
// Return, Pause, Print, Insert, Delete, the arrows and the keys above them,
// F3 to F24 but F11, or one of ; = , - . (the keys the key displays can
// name). Never Escape (it ends a capture, and full screen), F1, F2 or F11
// (the menu's shortcuts), Tab (it moves through the dialog), a modifier or
// lock key, or a code without a key.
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

// The key read from the file for an action: the stored code when an action
// may have it (IsBindableKey), else the action's design key.
std::uint16_t StoredKeyOrDesignKey(KeyAction action, std::int32_t stored);

// Gives the design's keys back to the actions that share a key, again until
// no two actions share one (which a hand-edited file can make them do).
KeyBindings WithoutSharedKeys(KeyBindings keys);

// The bindings from the six values of the file, each already read as an
// integer (a missing or unreadable value gives the action's design key):
// StoredKeyOrDesignKey for each action, then WithoutSharedKeys.
KeyBindings KeysFromStored(const std::array<std::int32_t, KeyActionCount>& stored);

// The code a pressed key carries to the game, whose key table knows the
// design's keys: the design key of the action the player bound the key to;
// for a design key whose action has another key now, NoActionKey; any other
// key stays itself. With the design's keys every key stays itself.
inline constexpr std::uint16_t NoActionKey = 0xFF;  // no key of the game has this code
std::uint16_t GameKeyFor(const KeyBindings& keys, std::uint16_t pressed);

}  // namespace kelmaro
