// The pad's decisions without a pad: what each control gives, where the
// stick's dead zone lies, and how a held control repeats.
#include <gtest/gtest.h>

#include <vector>

#include "platform/KeyRepeat.h"
#include "platform/PadMapping.h"

namespace platform = kelmaro::platform;
using platform::PadButton;
using platform::StickDirection;

namespace {

TEST(PadMapping, EachButtonGivesTheDefaultKeyOfItsAction) {
    struct Case {
        PadButton button;
        bool gameRunning;
        std::uint16_t key;
        bool repeats;
    };
    const Case cases[] = {
        {PadButton::DPadLeft, true, platform::VK_LEFT, true},
        {PadButton::DPadRight, true, platform::VK_RIGHT, true},
        {PadButton::DPadUp, true, platform::VK_UP, true},
        {PadButton::DPadDown, true, platform::VK_DOWN, true},
        {PadButton::DPadLeft, false, platform::VK_LEFT, true},
        {PadButton::South, true, platform::VK_UP, false},
        {PadButton::West, true, platform::VK_SPACE, false},
        {PadButton::West, false, platform::VK_SPACE, false},
        // Start pauses and resumes a game, and starts one when none runs.
        {PadButton::Start, true, platform::VK_P, false},
        {PadButton::Start, false, platform::VK_F1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "button " << static_cast<int>(c.button) << ", game running "
                                        << c.gameRunning);
        EXPECT_EQ(platform::KeyForButton(c.button, c.gameRunning), c.key);
        EXPECT_EQ(platform::RepeatsWhileHeld(c.button), c.repeats);
    }
}

TEST(PadMapping, StickEngagesPastHalfItsTravelAndLetsGoInside40Percent) {
    struct Case {
        int x;
        int y;
        StickDirection held;
        StickDirection expected;
    };
    const Case cases[] = {
        // At rest and in the dead zone: nothing, also leaning well over a third.
        {0, 0, StickDirection::None, StickDirection::None},
        {-16383, 0, StickDirection::None, StickDirection::None},
        {900, -15000, StickDirection::None, StickDirection::None},
        // Past half the travel, each way; the axes' extremes.
        {-16384, 0, StickDirection::None, StickDirection::Left},
        {32767, 0, StickDirection::None, StickDirection::Right},
        {0, -32768, StickDirection::None, StickDirection::Up},
        {0, 20000, StickDirection::None, StickDirection::Down},
        // A held direction holds down to 40 % and lets go below.
        {-13107, 0, StickDirection::Left, StickDirection::Left},
        {-13106, 0, StickDirection::Left, StickDirection::None},
        {3000, 13500, StickDirection::Down, StickDirection::Down},
        // A diagonal gives the axis leaning most, never two directions.
        {-30000, 25000, StickDirection::None, StickDirection::Left},
        {20000, -28000, StickDirection::None, StickDirection::Up},
        // Held near the diagonal, the direction stays until the other axis
        // leans clearly further...
        {-24000, 27000, StickDirection::Left, StickDirection::Left},
        // ...and then turns.
        {-20000, 25000, StickDirection::Left, StickDirection::Down},
        // Flicked straight across: the other side at once.
        {25000, 0, StickDirection::Left, StickDirection::Right},
        // Let go to the dead zone with the other axis short of half: none.
        {-5000, 15000, StickDirection::Left, StickDirection::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << ", y " << c.y << ", held " << static_cast<int>(c.held));
        EXPECT_EQ(platform::StickDirectionFor(c.x, c.y, c.held), c.expected);
    }
    EXPECT_EQ(platform::KeyForStick(StickDirection::Up), platform::VK_UP);
    EXPECT_EQ(platform::KeyForStick(StickDirection::None), 0);
}

// Runs the repeat from `from` to `to`, a tick at a time, and collects the
// ticks at which it gives its key.
std::vector<std::uint32_t> RepeatsBetween(platform::KeyRepeat& repeat, std::uint32_t from, std::uint32_t to) {
    std::vector<std::uint32_t> ticks;
    for (std::uint32_t t = from; t != to; ++t)
        if (repeat.Advance(t)) ticks.push_back(t);
    return ticks;
}

TEST(KeyRepeat, RepeatsAfterTheDelayAtTheIntervalUntilLetGo) {
    platform::KeyRepeat repeat;
    repeat.SetTiming({true, 500, 30});
    repeat.Press(1, platform::VK_LEFT, true, 1000);
    EXPECT_EQ(repeat.NextRepeat(), 1500u);
    EXPECT_EQ(RepeatsBetween(repeat, 1000, 1591), (std::vector<std::uint32_t>{1500, 1530, 1560, 1590}));
    repeat.Release(2);  // another control: no change
    EXPECT_EQ(repeat.NextRepeat(), 1620u);
    repeat.Release(1);
    EXPECT_FALSE(repeat.NextRepeat());
    EXPECT_EQ(repeat.Advance(1700), 0);
}

TEST(KeyRepeat, LastRepeatingPressTakesOverAndItsReleaseEndsTheRepeat) {
    platform::KeyRepeat repeat;
    repeat.SetTiming({true, 500, 30});
    repeat.Press(1, platform::VK_LEFT, true, 0);
    repeat.Press(2, platform::VK_UP, false, 100);  // turning leaves the repeat alone
    EXPECT_EQ(repeat.NextRepeat(), 500u);
    repeat.Press(3, platform::VK_DOWN, true, 200);
    EXPECT_EQ(repeat.NextRepeat(), 700u);
    EXPECT_EQ(repeat.Advance(700), platform::VK_DOWN);
    repeat.Release(1);  // no longer the one repeating
    EXPECT_EQ(repeat.NextRepeat(), 730u);
    repeat.Release(3);  // Left is still held, as on the keyboard it does not take up the repeat
    EXPECT_FALSE(repeat.NextRepeat());
}

TEST(KeyRepeat, LateWakeGivesOneRepeatAndTheNextAnIntervalLater) {
    platform::KeyRepeat repeat;
    repeat.SetTiming({true, 500, 30});
    repeat.Press(1, platform::VK_RIGHT, true, 0);
    EXPECT_EQ(repeat.Advance(620), platform::VK_RIGHT);
    EXPECT_EQ(repeat.Advance(620), 0);
    EXPECT_EQ(repeat.NextRepeat(), 650u);
}

TEST(KeyRepeat, AcrossTheTickCountWrap) {
    platform::KeyRepeat repeat;
    repeat.SetTiming(platform::XServerDefaultRepeat);
    repeat.Press(1, platform::VK_LEFT, true, 0xFFFFFF00u);
    EXPECT_EQ(repeat.Advance(0xFFFFFFFFu), 0);
    // Pressed 256 ticks before the wrap: the first repeat 660 ticks later.
    EXPECT_EQ(RepeatsBetween(repeat, 0, 445), (std::vector<std::uint32_t>{404, 444}));
}

TEST(KeyRepeat, DesktopWithoutRepeatRepeatsNothing) {
    platform::KeyRepeat repeat;
    repeat.SetTiming({false, 500, 30});
    repeat.Press(1, platform::VK_LEFT, true, 0);
    EXPECT_FALSE(repeat.NextRepeat());
}

}  // namespace
