// The player's keys: which keys an action may take, conflicts, the game's own
// keys, what a hand-edited [Controls] section gives, and what a chosen key
// carries to the game.
#include "settings/KeyBindings.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "settings/SettingsFile.h"
#include "settings/SettingsTable.h"

namespace kelmaro {
namespace {

constexpr std::uint16_t A = 'A', D = 'D', S = 'S', W = 'W', Escape = 27, Tab = 9, F1 = 112, F2 = 113;
constexpr std::uint16_t Space = 32, Left = 37, Up = 38, Right = 39, Down = 40, P = 80;

// The key of each action's entry in the settings table, in [Controls].
std::string_view SettingKeyOf(KeyAction action) {
    for (const SettingEntry& setting : SettingsTable)
        if (const auto* key = std::get_if<KeyField>(&setting.Field); key && key->Action == action) {
            EXPECT_EQ(setting.Section, "Controls");
            return setting.Key;
        }
    return "no entry";
}

TEST(KeyBindingsTest, TheDefaultsAreTheGamesOwnKeysInThePagesOrder) {
    const struct {
        KeyAction action;
        const char* settingKey;
        std::uint16_t key;
    } actions[] = {
        {KeyAction::Left, "KeyLeft", Left}, {KeyAction::Right, "KeyRight", Right}, {KeyAction::Rotate, "KeyRotate", Up},
        {KeyAction::Down, "KeyDown", Down}, {KeyAction::Drop, "KeyDrop", Space},   {KeyAction::Pause, "KeyPause", P},
    };
    ASSERT_EQ(std::size(actions), KeyActions.size());
    for (std::size_t i = 0; i < KeyActions.size(); ++i) {
        EXPECT_EQ(KeyActions[i], actions[i].action);
        EXPECT_EQ(SettingKeyOf(actions[i].action), actions[i].settingKey);
        EXPECT_EQ(DesignKeys[KeyIndex(actions[i].action)], actions[i].key) << actions[i].settingKey;
        EXPECT_TRUE(IsBindableKey(actions[i].key)) << actions[i].settingKey;
    }
}

TEST(KeyBindingsTest, APressedKeyIsBoundRefusedTakenOrEndsTheCapture) {
    constexpr KeyBindings Wasd = {A, D, W, S, Space, P};
    const struct {
        const char* name;
        KeyBindings keys;
        KeyAction action;
        std::uint16_t pressed;
        bool modifiers;
        KeyCaptureOutcome outcome;
        KeyAction holder;
    } cases[] = {
        // Accepted.
        {"a letter", DesignKeys, KeyAction::Left, A, false, KeyCaptureOutcome::Bound, {}},
        {"the last letter", DesignKeys, KeyAction::Left, 'Z', false, KeyCaptureOutcome::Bound, {}},
        {"a digit", DesignKeys, KeyAction::Drop, '0', false, KeyCaptureOutcome::Bound, {}},
        {"F3", DesignKeys, KeyAction::Pause, 114, false, KeyCaptureOutcome::Bound, {}},
        {"F24", DesignKeys, KeyAction::Pause, 135, false, KeyCaptureOutcome::Bound, {}},
        {"Return", DesignKeys, KeyAction::Drop, 13, false, KeyCaptureOutcome::Bound, {}},
        {"Delete", DesignKeys, KeyAction::Drop, 46, false, KeyCaptureOutcome::Bound, {}},
        {"semicolon", DesignKeys, KeyAction::Rotate, 186, false, KeyCaptureOutcome::Bound, {}},
        {"the action's own key", DesignKeys, KeyAction::Drop, Space, false, KeyCaptureOutcome::Bound, {}},
        {"a design key no action has now", Wasd, KeyAction::Rotate, Up, false, KeyCaptureOutcome::Bound, {}},
        // Refused.
        {"F1 starts a game", DesignKeys, KeyAction::Left, F1, false, KeyCaptureOutcome::Refused, {}},
        {"F2 is the other menu shortcut", DesignKeys, KeyAction::Left, F2, false, KeyCaptureOutcome::Refused, {}},
        {"F11 switches full screen", DesignKeys, KeyAction::Left, 122, false, KeyCaptureOutcome::Refused, {}},
        {"Tab moves through the dialog", DesignKeys, KeyAction::Left, Tab, false, KeyCaptureOutcome::Refused, {}},
        {"Shift alone", DesignKeys, KeyAction::Left, 16, true, KeyCaptureOutcome::Refused, {}},
        {"Ctrl alone", DesignKeys, KeyAction::Left, 17, false, KeyCaptureOutcome::Refused, {}},
        {"Caps Lock", DesignKeys, KeyAction::Left, 20, false, KeyCaptureOutcome::Refused, {}},
        {"Num Lock", DesignKeys, KeyAction::Left, 144, false, KeyCaptureOutcome::Refused, {}},
        {"a key without a code", DesignKeys, KeyAction::Left, 0, false, KeyCaptureOutcome::Refused, {}},
        {"a code no display names", DesignKeys, KeyAction::Left, 91, false, KeyCaptureOutcome::Refused, {}},
        {"a letter with a modifier", DesignKeys, KeyAction::Left, A, true, KeyCaptureOutcome::Refused, {}},
        {"a free arrow with a modifier", Wasd, KeyAction::Left, Left, true, KeyCaptureOutcome::Refused, {}},
        // Escape ends the capture, with or without a modifier.
        {"Escape", DesignKeys, KeyAction::Left, Escape, false, KeyCaptureOutcome::Cancelled, {}},
        {"Shift+Escape", DesignKeys, KeyAction::Rotate, Escape, true, KeyCaptureOutcome::Cancelled, {}},
        // Another action's key.
        {"the right arrow for Left", DesignKeys, KeyAction::Left, Right, false, KeyCaptureOutcome::Taken,
         KeyAction::Right},
        {"P for Rotate", DesignKeys, KeyAction::Rotate, P, false, KeyCaptureOutcome::Taken, KeyAction::Pause},
        {"a chosen key, not the design's", Wasd, KeyAction::Drop, W, false, KeyCaptureOutcome::Taken,
         KeyAction::Rotate},
    };
    for (const auto& c : cases) {
        const KeyCapture capture = CaptureKey(c.keys, c.action, c.pressed, c.modifiers);
        EXPECT_EQ(capture.Outcome, c.outcome) << c.name;
        KeyBindings expected = c.keys;
        if (c.outcome == KeyCaptureOutcome::Bound) expected[KeyIndex(c.action)] = c.pressed;
        EXPECT_EQ(capture.Keys, expected) << c.name << ": only a bound key changes the bindings";
        if (c.outcome == KeyCaptureOutcome::Taken) {
            EXPECT_EQ(capture.Holder, c.holder) << c.name;
        }
    }
}

// A hand-edited [Controls] section, read by the start-up read.
class StoredKeysTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/kelmaro-keys-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder_ = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    KeyBindings Read(const std::string& controls) {
        const std::string path = folder_ + "/Kelmaro.ini";
        std::ofstream(path, std::ios::binary) << "[General]\r\nNextBlock=1\r\n" << controls;
        TOptionsRec options;
        ReadStartupSettings(path, {800, 600, 400, 500}, options);
        return options.Keys;
    }
    std::string folder_;
};

TEST_F(StoredKeysTest, HostileValuesGiveTheDesignsKeysToTheActionsInvolvedSilently) {
    const std::string wasd = "KeyLeft=65\r\nKeyRight=68\r\nKeyRotate=87\r\nKeyDown=83\r\nKeyDrop=32\r\nKeyPause=80\r\n";
    const struct {
        const char* name;
        std::string controls;
        KeyBindings expected;
    } cases[] = {
        {"no section", "", DesignKeys},
        {"six chosen keys", "[Controls]\r\nBlockRotation=2\r\n" + wasd, {A, D, W, S, Space, P}},
        {"names in any letter case", "[controls]\r\nkeyleft=65\r\n", {A, Right, Up, Down, Space, P}},
        {"hexadecimal, as every integer", "[Controls]\r\nKeyDrop=0x41\r\n", {Left, Right, Up, Down, A, P}},
        {"Escape", "[Controls]\r\nKeyLeft=27\r\nKeyDrop=65\r\n", {Left, Right, Up, Down, A, P}},
        {"a menu shortcut", "[Controls]\r\nKeyPause=112\r\nKeyDrop=65\r\n", {Left, Right, Up, Down, A, P}},
        {"a letter's code past 16 bits", "[Controls]\r\nKeyLeft=65601\r\n", DesignKeys},
        {"a negative code", "[Controls]\r\nKeyLeft=-65\r\n", DesignKeys},
        {"no number", "[Controls]\r\nKeyLeft=A\r\nKeyRight=\r\nKeyRotate=38.5\r\n", DesignKeys},
        {"zero", "[Controls]\r\nKeyDown=0\r\n", DesignKeys},
        {"two actions on one key",
         "[Controls]\r\nKeyLeft=65\r\nKeyRight=65\r\nKeyDrop=13\r\n",
         {Left, Right, Up, Down, 13, P}},
        {"a design key taken from an action left out", "[Controls]\r\nKeyLeft=39\r\n", DesignKeys},
        // Left and Right fall back, and Left's arrow is Rotate's now: Rotate too.
        {"a fall-back meeting a third action", "[Controls]\r\nKeyLeft=65\r\nKeyRight=65\r\nKeyRotate=37\r\n",
         DesignKeys},
        {"the design's keys swapped", "[Controls]\r\nKeyLeft=39\r\nKeyRight=37\r\n", {Right, Left, Up, Down, Space, P}},
    };
    for (const auto& c : cases) EXPECT_EQ(Read(c.controls), c.expected) << c.name;
}

// Whatever the file holds, the six keys are keys an action may have, no two
// alike, and each is either the one stored or the action's design key.
TEST(KeyBindingsTest, AnyStoredValuesGiveSixDifferentKeysEachStoredOrTheDesigns) {
    const std::int32_t pool[] = {Left, Right, A, Escape, 65601};
    std::array<std::int32_t, KeyActionCount> stored{};
    for (int combination = 0; combination < 5 * 5 * 5 * 5 * 5 * 5; ++combination) {
        for (int i = 0, rest = combination; i < KeyActionCount; ++i, rest /= 5) stored[i] = pool[rest % 5];
        const KeyBindings keys = KeysFromStored(stored);
        EXPECT_EQ(std::set<std::uint16_t>(keys.begin(), keys.end()).size(), keys.size()) << combination;
        for (int i = 0; i < KeyActionCount; ++i) {
            EXPECT_TRUE(IsBindableKey(keys[i]));
            EXPECT_TRUE(keys[i] == stored[i] || keys[i] == DesignKeys[i]) << combination << " action " << i;
        }
    }
}

// What a pressed key carries to the game's key table: the design's key of
// its action, or a code that acts as no key when it is a design key whose
// action has another key now.
TEST(KeyBindingsTest, APressedKeyReachesTheGameAsItsActionsDesignKey) {
    constexpr KeyBindings Wasd = {A, D, W, S, Space, P};
    constexpr KeyBindings Swapped = {Right, Left, Up, Down, Space, P};
    const struct {
        const char* name;
        KeyBindings keys;
        std::uint16_t pressed, reaches;
    } cases[] = {
        {"the design's keys stay themselves", DesignKeys, Left, Left},
        {"also P", DesignKeys, P, P},
        {"a key of no action stays itself", DesignKeys, A, A},
        {"a chosen key acts as its action", Wasd, A, Left},
        {"a chosen key for turning", Wasd, W, Up},
        {"an arrow no action has acts as none", Wasd, Left, NoActionKey},
        {"nor does the up arrow", Wasd, Up, NoActionKey},
        {"a key kept by its action", Wasd, Space, Space},
        {"swapped arrows", Swapped, Left, Right},
        {"swapped arrows, the other way", Swapped, Right, Left},
    };
    for (const auto& c : cases) EXPECT_EQ(GameKeyFor(c.keys, c.pressed), c.reaches) << c.name;
    EXPECT_FALSE(IsBindableKey(NoActionKey));
    for (std::uint16_t key : DesignKeys) EXPECT_NE(key, NoActionKey);
}

}  // namespace
}  // namespace kelmaro
