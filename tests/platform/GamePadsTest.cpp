// Game pads through SDL, with SDL's virtual joysticks for pads: the mapping,
// the dead zone, repeats in a time of the test's own, pads that go away,
// input while another program is active, two pads, and the loading of SDL.
#include "platform/GamePads.h"

#include <gtest/gtest.h>

#include <QTest>
#include <fstream>
#include <memory>
#include <sstream>

#include "platform/TickTimer.h"
#include "tests/support/PadDeviceFolder.h"
#include "tests/support/VirtualPad.h"

namespace platform = kelmaro::platform;
using kelmaro::testing_support::VirtualPad;

namespace {

// Time moves only when the test says.
class HandClock : public platform::Clock {
public:
    std::uint32_t TickCount() override { return now; }
    std::uint32_t now = 5000;
};

bool SdlInThisProcess() {
    std::ifstream maps("/proc/self/maps");
    std::ostringstream text;
    text << maps.rdbuf();
    return text.str().find("libSDL2-2.0.so") != std::string::npos;
}

class GamePadsTest : public ::testing::Test {
protected:
    void SetUp() override {
        handlers.key = [this](std::uint16_t key) { keys.push_back(key); };
        handlers.disconnected = [this] { ++disconnects; };
        handlers.gameRunning = [this] { return gameRunning; };
    }

    void PadDevice(const std::string& node) { devices.Add(node); }
    void RemoveDevice(const std::string& node) { devices.Remove(node); }

    // Pads started with one pad device there, active, and with `count`
    // virtual pads open.
    void StartWithPads(std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            virtualPads.push_back(std::make_unique<VirtualPad>());
            ASSERT_EQ(virtualPads.back()->Problem(), "");
        }
        PadDevice("event20");
        pads = std::make_unique<platform::GamePads>(clock, repeatTimer, handlers, places);
        pads->Start();
        pads->SetActive(true);
        ASSERT_TRUE(QTest::qWaitFor([&] { return pads->Connected() == static_cast<int>(count); }, 5000));
        keys.clear();
    }
    VirtualPad& Pad(std::size_t i = 0) { return *virtualPads[i]; }

    // Runs the repeats due until tick `until`, as a driver in simulated time does.
    void RunRepeatsUntil(std::uint32_t until) {
        while (pads->NextRepeat() && static_cast<std::int32_t>(*pads->NextRepeat() - until) <= 0) {
            clock.now = *pads->NextRepeat();
            pads->Advance();
        }
        clock.now = until;
    }

    kelmaro::testing_support::PadDeviceFolder devices;
    platform::PadPlaces places = devices.Places();
    platform::PadHandlers handlers;
    HandClock clock;
    platform::TickTimer repeatTimer;  // fires in real time; the repeats are due by the hand clock
    std::vector<std::uint16_t> keys;
    int disconnects = 0;
    bool gameRunning = true;
    std::vector<std::unique_ptr<VirtualPad>> virtualPads;
    std::unique_ptr<platform::GamePads> pads;
};

using Keys = std::vector<std::uint16_t>;

TEST_F(GamePadsTest, EachButtonThroughSdlGivesItsActionsKey) {
    StartWithPads(1);
    struct Case {
        SDL_GameControllerButton button;
        bool gameRunning;
        std::uint16_t key;  // 0: none
    };
    const Case cases[] = {
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, true, platform::VK_LEFT},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true, platform::VK_RIGHT},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, true, platform::VK_UP},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, true, platform::VK_DOWN},
        {SDL_CONTROLLER_BUTTON_A, true, platform::VK_UP},
        {SDL_CONTROLLER_BUTTON_X, true, platform::VK_SPACE},
        {SDL_CONTROLLER_BUTTON_START, true, platform::VK_P},
        {SDL_CONTROLLER_BUTTON_START, false, platform::VK_F1},
        {SDL_CONTROLLER_BUTTON_B, true, 0},
        {SDL_CONTROLLER_BUTTON_Y, true, 0},
        {SDL_CONTROLLER_BUTTON_BACK, false, 0},
        {SDL_CONTROLLER_BUTTON_GUIDE, true, 0},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, true, 0},
        {SDL_CONTROLLER_BUTTON_RIGHTSTICK, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "SDL button " << c.button << ", game running " << c.gameRunning);
        keys.clear();
        gameRunning = c.gameRunning;
        Pad().Press(c.button);
        pads->ReadPads();
        Pad().Release(c.button);
        pads->ReadPads();
        EXPECT_EQ(keys, c.key ? Keys{c.key} : Keys{});
    }
    // The right stick and the triggers are no directions.
    Pad().Axis(SDL_CONTROLLER_AXIS_RIGHTX, -30000);
    Pad().Axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 30000);
    keys.clear();
    pads->ReadPads();
    EXPECT_EQ(keys, Keys{});
}

TEST_F(GamePadsTest, LeftStickActsPastItsDeadZoneOncePerLean) {
    StartWithPads(1);
    struct Step {
        SDL_GameControllerAxis axis;
        std::int16_t value;
        Keys keys;
    };
    const Step steps[] = {
        {SDL_CONTROLLER_AXIS_LEFTX, -9000, {}},  // a worn stick's rest
        {SDL_CONTROLLER_AXIS_LEFTX, -20000, {platform::VK_LEFT}},
        {SDL_CONTROLLER_AXIS_LEFTX, -32768, {}},  // still the same lean
        {SDL_CONTROLLER_AXIS_LEFTX, -14000, {}},  // wobbling back, still held
        {SDL_CONTROLLER_AXIS_LEFTX, -12000, {}},  // let go
        {SDL_CONTROLLER_AXIS_LEFTX, -17000, {platform::VK_LEFT}},
        {SDL_CONTROLLER_AXIS_LEFTX, 0, {}},
        {SDL_CONTROLLER_AXIS_LEFTY, 25000, {platform::VK_DOWN}},
        {SDL_CONTROLLER_AXIS_LEFTY, 0, {}},
        {SDL_CONTROLLER_AXIS_LEFTY, -25000, {platform::VK_UP}},  // up turns, as the arrow does
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << "axis " << step.axis << " at " << step.value);
        keys.clear();
        Pad().Axis(step.axis, step.value);
        pads->ReadPads();
        EXPECT_EQ(keys, step.keys);
    }
}

TEST_F(GamePadsTest, HeldDirectionRepeatsAfterTheDesktopsDelayAtItsRate) {
    StartWithPads(1);
    // Qt's offscreen platform has no desktop to ask: the X server's defaults.
    const platform::KeyRepeatTiming timing = pads->RepeatTiming();
    ASSERT_TRUE(timing.repeats);
    ASSERT_EQ(timing.delayMs, 660u);
    ASSERT_EQ(timing.intervalMs, 40u);

    const std::uint32_t pressed = clock.now;
    Pad().Press(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    pads->ReadPads();
    RunRepeatsUntil(pressed + 659);
    EXPECT_EQ(keys, Keys{platform::VK_LEFT}) << "no repeat before the delay";
    // Turning and dropping meanwhile leave the repeat going.
    Pad().Press(SDL_CONTROLLER_BUTTON_A);
    pads->ReadPads();
    RunRepeatsUntil(pressed + 660 + 3 * 40);
    EXPECT_EQ(keys, (Keys{platform::VK_LEFT, platform::VK_UP, platform::VK_LEFT, platform::VK_LEFT, platform::VK_LEFT,
                          platform::VK_LEFT}));
    Pad().Release(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    pads->ReadPads();
    EXPECT_FALSE(pads->NextRepeat());

    // The stick held down repeats Down the same way.
    keys.clear();
    const std::uint32_t leaned = clock.now;
    Pad().Axis(SDL_CONTROLLER_AXIS_LEFTY, 30000);
    pads->ReadPads();
    RunRepeatsUntil(leaned + 660 + 40);
    EXPECT_EQ(keys, Keys(3, platform::VK_DOWN));
    Pad().Axis(SDL_CONTROLLER_AXIS_LEFTY, 0);
    pads->ReadPads();
    EXPECT_FALSE(pads->NextRepeat());
}

TEST_F(GamePadsTest, PadReadsItselfOncePerFrameWhileActive) {
    StartWithPads(1);
    EXPECT_GE(platform::GamePads::ReadIntervalMs(), 1u);
    EXPECT_LE(platform::GamePads::ReadIntervalMs(), 100u);
    Pad().Press(SDL_CONTROLLER_BUTTON_X);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !keys.empty(); }, 2000));
    EXPECT_EQ(keys, Keys{platform::VK_SPACE});
}

TEST_F(GamePadsTest, InputWhileAnotherProgramIsActiveIsDropped) {
    StartWithPads(1);
    Pad().Press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    pads->ReadPads();
    ASSERT_TRUE(pads->NextRepeat());
    pads->SetActive(false);
    EXPECT_FALSE(pads->NextRepeat()) << "a held direction is let go";
    Pad().Press(SDL_CONTROLLER_BUTTON_X);
    Pad().Axis(SDL_CONTROLLER_AXIS_LEFTX, -30000);
    QTest::qWait(100);  // nothing reads the pad meanwhile
    pads->SetActive(true);
    pads->ReadPads();
    EXPECT_EQ(keys, Keys{platform::VK_RIGHT}) << "only the press before the switch";
    EXPECT_FALSE(pads->NextRepeat());
    // Pressed anew, it acts.
    Pad().Release(SDL_CONTROLLER_BUTTON_X);
    pads->ReadPads();
    Pad().Press(SDL_CONTROLLER_BUTTON_X);
    pads->ReadPads();
    EXPECT_EQ(keys, (Keys{platform::VK_RIGHT, platform::VK_SPACE}));
}

TEST_F(GamePadsTest, PadThatGoesAwayIsToldOnceAndLetsGoWhatItHeld) {
    StartWithPads(1);
    Pad().Press(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    pads->ReadPads();
    ASSERT_TRUE(pads->NextRepeat());
    Pad().Unplug();
    pads->ReadPads();
    pads->ReadPads();
    EXPECT_EQ(disconnects, 1);
    EXPECT_EQ(pads->Connected(), 0);
    EXPECT_FALSE(pads->NextRepeat());
    EXPECT_EQ(keys, Keys{platform::VK_LEFT});
}

// While another program is active nothing reads the pads, yet a pad pulled
// out is told of: the kernel's notice of its node going wakes the pads.
TEST_F(GamePadsTest, PadThatGoesAwayWhileInactiveIsToldThroughItsNode) {
    StartWithPads(1);
    pads->SetActive(false);
    Pad().Unplug();
    RemoveDevice("event20");
    EXPECT_TRUE(QTest::qWaitFor([&] { return disconnects == 1; }, 5000));
    EXPECT_EQ(pads->Connected(), 0);
}

TEST_F(GamePadsTest, TwoPadsPlayAsOneAndOneGoingLeavesTheOther) {
    StartWithPads(2);
    Pad(0).Press(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    pads->ReadPads();
    Pad(1).Press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    pads->ReadPads();
    EXPECT_EQ(keys, (Keys{platform::VK_LEFT, platform::VK_RIGHT}));
    // The later press repeats; letting go of the earlier one changes nothing.
    const std::uint32_t due = clock.now + 660;
    EXPECT_EQ(pads->NextRepeat(), due);
    Pad(0).Release(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    pads->ReadPads();
    EXPECT_EQ(pads->NextRepeat(), due);
    Pad(0).Unplug();
    pads->ReadPads();
    EXPECT_EQ(disconnects, 1);
    EXPECT_EQ(pads->Connected(), 1);
    EXPECT_EQ(pads->NextRepeat(), due) << "the other pad's direction is still held";
    keys.clear();
    Pad(1).Press(SDL_CONTROLLER_BUTTON_X);
    pads->ReadPads();
    EXPECT_EQ(keys, Keys{platform::VK_SPACE});
}

TEST_F(GamePadsTest, StartLoadsNothingAndAPadPluggedInLaterIsFoundThroughTheWatch) {
    const bool sdlBefore = SdlInThisProcess();
    pads = std::make_unique<platform::GamePads>(clock, repeatTimer, handlers, places);
    pads->Start();
    pads->SetActive(true);
    QTest::qWait(50);
    if (!sdlBefore) {
        EXPECT_FALSE(SdlInThisProcess()) << "SDL loaded with no pad there";
    }
    EXPECT_EQ(pads->Connected(), 0);

    VirtualPad pad;
    ASSERT_EQ(pad.Problem(), "");
    PadDevice("event21");
    ASSERT_TRUE(QTest::qWaitFor([&] { return pads->Connected() == 1; }, 5000));
    pad.Press(SDL_CONTROLLER_BUTTON_START);
    pads->ReadPads();
    EXPECT_EQ(keys, Keys{platform::VK_P});
    EXPECT_TRUE(pads->Problems().empty());
}

TEST_F(GamePadsTest, SwitchedOffClosesThePadsAndOnAgainFindsThem) {
    StartWithPads(1);
    pads->SetEnabled(false);
    EXPECT_EQ(pads->Connected(), 0);
    EXPECT_EQ(disconnects, 0) << "switching off is no pad going away";
    Pad().Press(SDL_CONTROLLER_BUTTON_X);
    QTest::qWait(50);
    EXPECT_EQ(keys, Keys{});
    pads->SetEnabled(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pads->Connected() == 1; }, 5000));
}

TEST_F(GamePadsTest, MissingSdlIsOneReasonWrittenOnce) {
    places.sdlLibrary = "libkelmaro-no-such-sdl.so.0";
    PadDevice("event20");
    testing::internal::CaptureStderr();
    pads = std::make_unique<platform::GamePads>(clock, repeatTimer, handlers, places);
    pads->Start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pads->Problems().empty(); }, 5000));
    PadDevice("event22");  // the watch looks again, and finds the same reason
    QTest::qWait(500);
    const std::string written = testing::internal::GetCapturedStderr();
    ASSERT_EQ(pads->Problems().size(), 1u);
    EXPECT_EQ(pads->Problems()[0].kind, platform::PadProblem::Kind::NoLibrary);
    const std::string message = pads->Problems()[0].failure.Message();
    EXPECT_NE(message.find("Unable to load the library libkelmaro-no-such-sdl.so.0"), std::string::npos) << message;
    EXPECT_EQ(written, "kelmaro: " + message + ".\n");
}

}  // namespace
