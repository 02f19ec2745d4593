#include "settings/KeyBindings.h"

#include <algorithm>

namespace kelmaro {
namespace {

constexpr std::int32_t VkEscape = 27, VkF3 = 114, VkF11 = 122, VkF24 = 135;

// The keys besides letters, digits and function keys that the key displays
// name: Backspace, Return, Pause, Space, Page Up/Down, End, Home, the arrows,
// Print, Insert, Delete, and ; = , - .
constexpr std::int32_t NamedKeys[] = {8,  13, 19, 32, 33, 34,  35,  36,  37,  38,
                                      39, 40, 44, 45, 46, 186, 187, 188, 189, 190};

}  // namespace

bool IsBindableKey(std::int32_t code) {
    if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9')) return true;
    // F1 and F2 (112 and 113) start games from the menu, F11 switches full screen.
    if (code >= VkF3 && code <= VkF24) return code != VkF11;
    return std::find(std::begin(NamedKeys), std::end(NamedKeys), code) != std::end(NamedKeys);
}

KeyCapture CaptureKey(const KeyBindings& keys, KeyAction action, std::uint16_t virtualKey, bool modifiersHeld) {
    KeyCapture capture;
    capture.Keys = keys;
    if (virtualKey == VkEscape) {
        capture.Outcome = KeyCaptureOutcome::Cancelled;
    } else if (modifiersHeld || !IsBindableKey(virtualKey)) {
        capture.Outcome = KeyCaptureOutcome::Refused;
    } else {
        const auto holder = std::find_if(KeyActions.begin(), KeyActions.end(), [&](KeyAction other) {
            return other != action && keys[KeyIndex(other)] == virtualKey;
        });
        if (holder != KeyActions.end()) {
            capture.Outcome = KeyCaptureOutcome::Taken;
            capture.Holder = *holder;
        } else {
            capture.Outcome = KeyCaptureOutcome::Bound;
            capture.Keys[KeyIndex(action)] = virtualKey;
        }
    }
    return capture;
}

std::uint16_t StoredKeyOrDesignKey(KeyAction action, std::int32_t stored) {
    return IsBindableKey(stored) ? static_cast<std::uint16_t>(stored) : DesignKeys[KeyIndex(action)];
}

KeyBindings WithoutSharedKeys(KeyBindings keys) {
    // Each round gives at least one action its design key back, and the design's
    // keys are all different, so this ends within six rounds.
    for (bool shared = true; shared;) {
        shared = false;
        KeyBindings next = keys;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            for (std::size_t j = 0; j < keys.size(); ++j) {
                if (i != j && keys[i] == keys[j]) {
                    next[i] = DesignKeys[i];
                    shared = true;
                }
            }
        }
        keys = next;
    }
    return keys;
}

KeyBindings KeysFromStored(const std::array<std::int32_t, KeyActionCount>& stored) {
    KeyBindings keys{};
    for (KeyAction action : KeyActions) keys[KeyIndex(action)] = StoredKeyOrDesignKey(action, stored[KeyIndex(action)]);
    return WithoutSharedKeys(keys);
}

std::uint16_t GameKeyFor(const KeyBindings& keys, std::uint16_t pressed) {
    for (KeyAction action : KeyActions)
        if (keys[KeyIndex(action)] == pressed) return DesignKeys[KeyIndex(action)];
    // A design key that left its action must not act as that action.
    for (std::uint16_t designKey : DesignKeys)
        if (designKey == pressed) return NoActionKey;
    return pressed;
}

}  // namespace kelmaro
