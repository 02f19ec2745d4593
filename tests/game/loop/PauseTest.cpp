// Pause in simulated time: P with modifiers, the automatic pause when the
// player switches programs, leaving a game during a pause, the music player,
// and a pause asked for during a countdown. (P, the countdown on and off,
// keys in a pause and New during a pause are in GameLoopTest.)
#include <QTest>

#include "platform/Application.h"
#include "tests/game/loop/LoopFixture.h"

namespace kelmaro::loop_tests {
namespace {

using Captions = std::map<std::uint32_t, QString>;
using MusicCalls = std::vector<std::pair<std::uint32_t, std::string>>;

// Paused at 30 ms, in step 2 of the first block's wait: after the resume 58
// steps of 20 ms remain before the block moves.
constexpr std::uint32_t RestOfTheWaitMs = 58 * 20;
// P at 30 and again at 1010, with the countdown: "3", "2", "1" from 1010 to 2510.
const Captions PausedAt30ResumedAt1010 = {{500, "Paused"}, {1260, "3"}, {1760, "2"}, {2260, "1"}, {2520, "hidden"}};
constexpr std::uint32_t MovesAfterResumeAt1010 = 2510 + RestOfTheWaitMs;

struct ModifierCase {
    const char* name;
    Qt::KeyboardModifiers modifiers;
};

// P with Shift or Ctrl misses the Pause item's shortcut and reaches the key
// handler, which toggles the pause just as the shortcut does (once a press).
using ModifiedPDuringAGameTest = LoopCaseTest<ModifierCase>;

TEST_P(ModifiedPDuringAGameTest, PausesAndResumesWithTheCountdown) {
    context.Options.Countdown = true;
    time.KeyAt(30, form.get(), Qt::Key_P, GetParam().modifiers);
    time.KeyAt(1010, form.get(), Qt::Key_P, GetParam().modifiers);
    for (const auto& [at, caption] : PausedAt30ResumedAt1010) ProbeInfoAt(at);
    EndAt(MovesAfterResumeAt1010 + 10);
    PlayNewGame();

    EXPECT_EQ(infoSeen, PausedAt30ResumedAt1010);
    ASSERT_GE(form->draws.size(), 2u);
    EXPECT_EQ(form->draws[1], (Drawn{MovesAfterResumeAt1010, 5, 2, 1}));
}

INSTANTIATE_TEST_SUITE_P(Loop, ModifiedPDuringAGameTest,
                         ::testing::Values(ModifierCase{"ShiftP", Qt::ShiftModifier},
                                           ModifierCase{"CtrlP", Qt::ControlModifier}),
                         CaseName{});

// Before a game the Pause item is disabled and P does nothing; a P that the
// key handler kept must not pause the game that starts next.
using PWithoutAGameTest = LoopCaseTest<ModifierCase>;

TEST_P(PWithoutAGameTest, DoesNothing) {
    QTest::keyClick(form.get(), Qt::Key_P, GetParam().modifiers);
    EXPECT_FALSE(form->PauseChecked());
    EXPECT_EQ(InfoText(), "hidden");

    EndAt(1210);  // also ends a game that paused itself
    PlayNewGame();
    EXPECT_EQ(form->captions, std::vector<std::string>{"Game Over"});
    ASSERT_GE(form->draws.size(), 2u);
    EXPECT_EQ(form->draws[1], (Drawn{1200, 5, 2, 1}));
}

INSTANTIATE_TEST_SUITE_P(Loop, PWithoutAGameTest,
                         ::testing::Values(ModifierCase{"P", Qt::NoModifier}, ModifierCase{"ShiftP", Qt::ShiftModifier},
                                           ModifierCase{"CtrlP", Qt::ControlModifier}),
                         CaseName{});

// Switching programs: Away is another program becoming active, Back is ours.
enum class Input { PressP, Away, Back };
struct TimedInput {
    std::uint32_t at;
    Input what;
};

struct SwitchCase {
    const char* name;
    bool autoPause;  // the setting the window starts with
    std::vector<TimedInput> inputs;
    Captions captions;
    std::uint32_t firstMoveAt;
};

class SwitchTest : public LoopTest, public ::testing::WithParamInterface<SwitchCase> {
protected:
    SwitchTest() : LoopTest(GetParam().autoPause ? AutoPauseSettings : NoAutoPauseSettings) {}
};

TEST_P(SwitchTest, PausesAndResumesOnlyWithTheAutomaticPauseOn) {
    const SwitchCase& c = GetParam();
    context.Options.Countdown = true;
    activation.Report(true);  // the game's window is the active one
    for (const TimedInput& input : c.inputs) {
        if (input.what == Input::PressP)
            time.KeyAt(input.at, form.get(), Qt::Key_P);
        else
            time.At(input.at, [this, back = input.what == Input::Back] { activation.Report(back); });
    }
    PlayAndExpectCaptionsThenFirstMoveAt(c.captions, c.firstMoveAt);
}

INSTANTIATE_TEST_SUITE_P(
    Loop, SwitchTest,
    ::testing::Values(SwitchCase{"AwayPausesAndBackResumes",
                                 true,
                                 {{30, Input::Away}, {1010, Input::Back}},
                                 PausedAt30ResumedAt1010,
                                 MovesAfterResumeAt1010},
                      // Switching away leaves a pause made by hand as it is; coming back resumes it.
                      SwitchCase{"PausedByHandThenAwayAndBack",
                                 true,
                                 {{30, Input::PressP}, {500, Input::Away}, {1010, Input::Back}},
                                 {{800, "Paused"}, {1260, "3"}, {2260, "1"}, {2520, "hidden"}},
                                 MovesAfterResumeAt1010},
                      SwitchCase{"OffAwayDoesNotPause",
                                 false,
                                 {{30, Input::Away}, {1010, Input::Back}},
                                 {{500, "hidden"}, {1100, "hidden"}},
                                 1200},
                      SwitchCase{"OffBackDoesNotResume",
                                 false,
                                 {{30, Input::PressP}, {500, Input::Away}, {1010, Input::Back}, {2000, Input::PressP}},
                                 {{1500, "Paused"}, {2260, "3"}, {3520, "hidden"}},
                                 3500 + RestOfTheWaitMs}),
    CaseName{});

struct LeaveCase {
    const char* name;
    void (*leave)(TMainForm&);
    std::vector<std::string> captions;  // every caption shown, in order
    bool windowOpen;
};
using LeaveDuringAPauseTest = LoopCaseTest<LeaveCase>;

// End, Exit and closing the window end the pause loop without a resume: no
// countdown, no music, and the game ends at its next step.
TEST_P(LeaveDuringAPauseTest, EndsThePauseWithoutCountdownOrMusic) {
    const LeaveCase& c = GetParam();
    context.Options.Countdown = true;
    context.Options.MusicEnabled = context.Options.MusicMute = true;
    time.KeyAt(30, form.get(), Qt::Key_P);
    time.At(500, [this] { GetParam().leave(*form); });
    PlayNewGame();

    EXPECT_EQ(form->captions, c.captions);
    EXPECT_EQ(form->music, (MusicCalls{{30, "Stop"}}));
    EXPECT_LT(time.Elapsed(), 1000u) << "waited as if counting down";
    EXPECT_FALSE(form->PauseChecked());
    EXPECT_EQ(form->isVisible(), c.windowOpen);
    if (c.windowOpen) {
        EXPECT_EQ(InfoText(), "Game Over");
    } else {
        EXPECT_EQ(InfoText(), "hidden");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Loop, LeaveDuringAPauseTest,
    ::testing::Values(LeaveCase{"End", [](TMainForm& f) { f.MainMenuGameEndClick(); }, {"Paused", "Game Over"}, true},
                      LeaveCase{"Exit", [](TMainForm& f) { f.MainMenuGameExitClick(); }, {"Paused"}, false},
                      LeaveCase{"WindowClosed", [](TMainForm& f) { f.close(); }, {"Paused"}, false}),
    CaseName{});

struct MusicCase {
    const char* name;
    bool enabled, mute;
    MusicCalls calls;
};
using PauseMusicTest = LoopCaseTest<MusicCase>;

TEST_P(PauseMusicTest, StopsAtThePauseAndPlaysAfterTheCountdownOnlyWithBothSettings) {
    const MusicCase& c = GetParam();
    context.Options.Countdown = true;
    context.Options.MusicEnabled = c.enabled;
    context.Options.MusicMute = c.mute;
    time.KeyAt(30, form.get(), Qt::Key_P);
    time.KeyAt(1010, form.get(), Qt::Key_P);
    EndAt(MovesAfterResumeAt1010 + 10);
    PlayNewGame();

    EXPECT_EQ(form->music, c.calls);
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
    context.Options.Countdown = true;
    context.Options.MusicEnabled = context.Options.MusicMute = true;
    for (std::uint32_t at : {30u, 200u, 300u, 1000u}) time.KeyAt(at, form.get(), Qt::Key_P);
    const Captions expected = {{250, "3"},  {600, "Paused"},  {1100, "3"},     {1600, "2"},
                               {2100, "1"}, {2600, "hidden"}, {3200, "hidden"}};
    for (const auto& [at, caption] : expected) ProbeInfoAt(at);
    EndAt(3500 + RestOfTheWaitMs + 10);
    PlayNewGame();

    EXPECT_EQ(infoSeen, expected);
    EXPECT_EQ(form->captions, (std::vector<std::string>{"Paused", "3", "Paused", "3", "2", "1", "Game Over"}));
    ASSERT_GE(form->draws.size(), 2u);
    EXPECT_EQ(form->draws[1], (Drawn{3500 + RestOfTheWaitMs, 5, 2, 1}));
    EXPECT_EQ(form->music, (MusicCalls{{30, "Stop"}, {300, "Stop"}, {2500, "Play"}, {3500, "Play"}}));
}

// New answered Yes during a countdown: the new game plays inside the
// countdown's wait and keeps its "Game Over"; the interrupted countdown shows
// no more digits but still brings back the music that its pause stopped.
TEST_F(LoopTest, NewGameDuringTheCountdownKeepsItsLabelAndTheMusicComesBack) {
    context.Options.Countdown = true;
    context.Options.MusicEnabled = context.Options.MusicMute = true;
    dialogs.AnswerMessage(platform::ModalResult::Yes);
    time.KeyAt(30, form.get(), Qt::Key_P);
    time.KeyAt(200, form.get(), Qt::Key_P);
    time.At(300, [this] { form->MainMenuGameNewClassicModeClick(); });
    EndAt(1000);  // ends the new game
    PlayNewGame();

    EXPECT_EQ(form->captions, (std::vector<std::string>{"Paused", "3", "Game Over"}));
    EXPECT_EQ(InfoText(), "Game Over");
    ASSERT_EQ(form->music.size(), 2u);
    EXPECT_EQ(form->music[0], (std::pair<std::uint32_t, std::string>{30, "Stop"}));
    EXPECT_EQ(form->music[1].second, "Play");
    EXPECT_FALSE(form->PauseChecked());
}

}  // namespace
}  // namespace kelmaro::loop_tests
