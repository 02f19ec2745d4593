// The keys a player may choose, as the window meets them: each one named by
// the key displays, and Qt's key presses reaching the binding rule.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QWidget>
#include <set>

#include "platform/Keys.h"
#include "settings/KeyBindings.h"
#include "ui/widgets/KeyDisplay.h"

namespace kelmaro {
namespace {

// Keys the platform translates that no action may take.
const std::set<std::uint16_t> KeysKeptFromActions = {
    9,              // Tab: moves through the dialog
    16,  17,  18,   // Shift, Ctrl, Alt
    20,  144, 145,  // Caps Lock, Num Lock, Scroll Lock
    27,             // Escape: ends a capture
    112, 113, 122,  // F1, F2, F11: the menu's shortcuts
};

TEST(BindableKeysTest, EveryKeyAnActionMayHaveIsNamedByTheKeyDisplaysAndComesBackFromQt) {
    QWidget page;
    int bindable = 0;
    for (int code = 0; code <= 0xFFFF; ++code) {
        const auto vk = static_cast<std::uint16_t>(code);
        const int qtKey = platform::QtKeyFromVirtualKey(vk);
        const bool translated = qtKey != 0 && platform::VirtualKeyFromQt(qtKey) == vk;
        if (IsBindableKey(code)) {
            ++bindable;
            EXPECT_TRUE(translated) << "code " << code;
            EXPECT_FALSE(KeyDisplay(vk, &page).text().isEmpty()) << "code " << code;
        } else if (translated) {
            EXPECT_TRUE(KeysKeptFromActions.count(vk)) << "code " << code << " is a key the player could want";
        }
    }
    EXPECT_EQ(bindable, 26 + 10 + 21 + 20) << "letters, digits, F3 to F24 but F11, and the named keys";
}

TEST(BindableKeysTest, QtKeyPressesReachTheRule) {
    const struct {
        const char* name;
        int key;
        Qt::KeyboardModifiers modifiers;
        KeyCaptureOutcome outcome;
        std::uint16_t bound;
    } cases[] = {
        {"a letter", Qt::Key_A, Qt::NoModifier, KeyCaptureOutcome::Bound, 'A'},
        {"a keypad digit is the digit", Qt::Key_4, Qt::KeypadModifier, KeyCaptureOutcome::Bound, '4'},
        {"keypad Enter is Return", Qt::Key_Enter, Qt::KeypadModifier, KeyCaptureOutcome::Bound, 13},
        {"Shift and a letter", Qt::Key_A, Qt::ShiftModifier, KeyCaptureOutcome::Refused, 0},
        {"Ctrl and a letter", Qt::Key_A, Qt::ControlModifier, KeyCaptureOutcome::Refused, 0},
        {"Meta and a letter", Qt::Key_A, Qt::MetaModifier, KeyCaptureOutcome::Refused, 0},
        {"Shift and 1 types !", Qt::Key_Exclam, Qt::ShiftModifier, KeyCaptureOutcome::Refused, 0},
        {"a letter the codes do not know", Qt::Key_Odiaeresis, Qt::NoModifier, KeyCaptureOutcome::Refused, 0},
        {"Shift pressed alone", Qt::Key_Shift, Qt::ShiftModifier, KeyCaptureOutcome::Refused, 0},
        {"Tab", Qt::Key_Tab, Qt::NoModifier, KeyCaptureOutcome::Refused, 0},
        {"F1", Qt::Key_F1, Qt::NoModifier, KeyCaptureOutcome::Refused, 0},
        {"F2", Qt::Key_F2, Qt::NoModifier, KeyCaptureOutcome::Refused, 0},
        {"Escape", Qt::Key_Escape, Qt::NoModifier, KeyCaptureOutcome::Cancelled, 0},
        {"the down arrow is Down's", Qt::Key_Down, Qt::NoModifier, KeyCaptureOutcome::Taken, 0},
    };
    for (const auto& c : cases) {
        const QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers);
        const KeyCapture capture = CaptureKey(DesignKeys, KeyAction::Rotate, platform::VirtualKeyFromQt(press.key()),
                                              platform::HoldsModifier(press));
        EXPECT_EQ(capture.Outcome, c.outcome) << c.name;
        if (c.outcome == KeyCaptureOutcome::Bound) {
            EXPECT_EQ(capture.Keys[KeyIndex(KeyAction::Rotate)], c.bound) << c.name;
        }
    }
}

}  // namespace
}  // namespace kelmaro
