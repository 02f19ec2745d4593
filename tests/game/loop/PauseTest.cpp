// Pause in simulated time: leaving a game during a pause, the music player,
// and a pause asked for during a countdown. (P, the countdown on and off,
// keys in a pause and New during a pause are in GameLoopTest; P with
// modifiers and the automatic pause go through the window, in
// tests/ui/window/WindowGameTest.cpp.)
#include "tests/game/loop/LoopFixture.h"

namespace kelmaro::loop_tests {
namespace {

using Captions = std::map<std::uint32_t, std::string>;

// Paused at 30 ms, in step 2 of the first block's wait: after the resume 58
// steps of 20 ms remain before the block moves.
constexpr std::uint32_t RestOfTheWaitMs = 58 * 20;
// P at 30 and again at 1010, with the countdown: "3", "2", "1" from 1010 to 2510.
constexpr std::uint32_t MovesAfterResumeAt1010 = 2510 + RestOfTheWaitMs;

struct LeaveCase {
    const char* name;
    void (*leave)(LoopTest&);
    std::vector<std::string> captions;  // every caption shown, in order
    bool windowOpen;
};
using LeaveDuringAPauseTest = LoopCaseTest<LeaveCase>;

// End, Exit and closing the window end the pause without a resume: no
// countdown, no music, and the game ends at its next step.
TEST_P(LeaveDuringAPauseTest, EndsThePauseWithoutCountdownOrMusic) {
    const LeaveCase& c = GetParam();
    options.Countdown = true;
    options.MusicEnabled = options.MusicMute = true;
    KeyAt(30, platform::VK_P);
    time.At(500, [this] { GetParam().leave(*this); });
    PlayNewGame();

    EXPECT_EQ(window.captions, c.captions);
    EXPECT_EQ(sound.music, (Timed{{30, "Stop"}}));
    EXPECT_LT(time.Elapsed(), 1000u) << "waited as if counting down";
    EXPECT_FALSE(window.pauseChecked);
    EXPECT_EQ(questions.windowOpen, c.windowOpen);
    if (c.windowOpen) {
        EXPECT_EQ(window.info, "Game Over");
    } else {
        EXPECT_EQ(window.info, "hidden");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Loop, LeaveDuringAPauseTest,
    ::testing::Values(LeaveCase{"End", [](LoopTest& t) { t.driver.EndGame(); }, {"Paused", "Game Over"}, true},
                      LeaveCase{"Exit", [](LoopTest& t) { t.driver.Exit(); }, {"Paused"}, false},
                      LeaveCase{"WindowClosed", [](LoopTest& t) { t.CloseBox(); }, {"Paused"}, false}),
    CaseName{});

struct MusicCase {
    const char* name;
    bool enabled, mute;
    Timed calls;
};
using PauseMusicTest = LoopCaseTest<MusicCase>;

TEST_P(PauseMusicTest, StopsAtThePauseAndPlaysAfterTheCountdownOnlyWithBothSettings) {
    const MusicCase& c = GetParam();
    options.Countdown = true;
    options.MusicEnabled = c.enabled;
    options.MusicMute = c.mute;
    KeyAt(30, platform::VK_P);
    KeyAt(1010, platform::VK_P);
    EndAt(MovesAfterResumeAt1010 + 10);
    PlayNewGame();

    EXPECT_EQ(sound.music, c.calls);
}

INSTANTIATE_TEST_SUITE_P(Loop, PauseMusicTest,
                         ::testing::Values(MusicCase{"EnabledAndMute", true, true, {{30, "Stop"}, {2510, "Play"}}},
                                           MusicCase{"EnabledOnly", true, false, {}},
                                           MusicCase{"MuteOnly", false, true, {}},
                                           MusicCase{"Neither", false, false, {}}),
                         CaseName{});

// A pause asked for during a countdown runs inside that countdown's wait and
// has a countdown of its own; the interrupted countdown then finishes its
// remaining waits with the label hidden, and only then does the block go on.
TEST_F(LoopTest, APauseDuringTheCountdownNestsInIt) {
    options.Countdown = true;
    options.MusicEnabled = options.MusicMute = true;
    for (std::uint32_t at : {30u, 200u, 300u, 1000u}) KeyAt(at, platform::VK_P);
    const Captions expected = {{250, "3"},  {600, "Paused"},  {1100, "3"},     {1600, "2"},
                               {2100, "1"}, {2600, "hidden"}, {3200, "hidden"}};
    for (const auto& [at, caption] : expected) ProbeInfoAt(at);
    EndAt(3500 + RestOfTheWaitMs + 10);
    PlayNewGame();

    EXPECT_EQ(infoSeen, expected);
    EXPECT_EQ(window.captions, (std::vector<std::string>{"Paused", "3", "Paused", "3", "2", "1", "Game Over"}));
    ASSERT_GE(window.draws.size(), 2u);
    EXPECT_EQ(window.draws[1], (Drawn{3500 + RestOfTheWaitMs, 5, 2, 1}));
    EXPECT_EQ(sound.music, (Timed{{30, "Stop"}, {300, "Stop"}, {2500, "Play"}, {3500, "Play"}}));
}

// New answered Yes during a countdown: the new game plays inside the
// countdown's wait and keeps its "Game Over"; the interrupted countdown shows
// no more digits but still brings back the music that its pause stopped.
TEST_F(LoopTest, NewGameDuringTheCountdownKeepsItsLabelAndTheMusicComesBack) {
    options.Countdown = true;
    options.MusicEnabled = options.MusicMute = true;
    questions.answers = {true};
    KeyAt(30, platform::VK_P);
    KeyAt(200, platform::VK_P);
    time.At(300, [this] { driver.NewGame(); });
    EndAt(1000);  // ends the new game
    PlayNewGame();

    EXPECT_EQ(window.captions, (std::vector<std::string>{"Paused", "3", "Game Over"}));
    EXPECT_EQ(window.info, "Game Over");
    ASSERT_EQ(sound.music.size(), 2u);
    EXPECT_EQ(sound.music[0], (std::pair<std::uint32_t, std::string>{30, "Stop"}));
    EXPECT_EQ(sound.music[1].second, "Play");
    EXPECT_FALSE(window.pauseChecked);
}

}  // namespace
}  // namespace kelmaro::loop_tests
