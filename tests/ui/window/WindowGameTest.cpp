// A game in the main window, in simulated time: what reaches the game only
// through the window (P with modifiers past the Pause item's shortcut, P
// while no game runs, the automatic pause when the player switches programs,
// an open menu or dialog holding the game) and what the window shows when a
// game starts. The game's own rules and timing are in tests/game/loop.
#include <QImage>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <map>

#include "platform/Dialogs.h"
#include "tests/support/CaseNames.h"
#include "tests/ui/window/MainFormFixture.h"

namespace kelmaro {
namespace {

using Captions = std::map<std::uint32_t, QString>;

using testing_support::CaseName;
using testing_support::operator<<;

class WindowGameTest : public MainFormFixture {
public:
    using MainFormFixture::MainFormFixture;

    // Notes the info label's caption (or "hidden") at a simulated time.
    void ProbeInfoAt(std::uint32_t ms) {
        time.At(ms, [this, ms] { infoSeen[ms] = InfoText(); });
    }
    // Plays a game, paused and resumed by the input scheduled first, and checks
    // the captions seen and when the block first moves down after the resume.
    void PlayAndExpectCaptionsThenFirstMoveAt(const Captions& captions, std::uint32_t firstMoveAt) {
        for (const auto& [at, caption] : captions) ProbeInfoAt(at);
        EndAt(firstMoveAt + 10);
        PlayNewGame();

        EXPECT_EQ(infoSeen, captions);
        ASSERT_GE(form->draws.size(), 2u);
        EXPECT_EQ(form->draws[1], (Drawn{firstMoveAt, 5, 2, 1}));
    }

    Captions infoSeen;
};

template <typename Case>
class WindowGameCaseTest : public WindowGameTest, public ::testing::WithParamInterface<Case> {};

TEST_F(WindowGameTest, NewGameStartsAtLevelOneWithZeroCountsAndThePreviewOn) {
    form->ShowScore(999, 45);
    const std::int32_t levelTwo[4] = {50, 150, 300, 500};
    form->ShowLevel(2, 10, levelTwo);
    form->ShowInfo("Game Over");
    context.Options.NextBlock = false;

    QStringList shown;
    bool previewOn = false;
    QImage preview;
    time.At(10, [&] {
        for (const char* name : {"LabelScoreVal", "LabelLinesVal", "LabelLevelVal", "LabelScoring1Val",
                                 "LabelScoring2Val", "LabelScoring3Val", "LabelScoring4Val", "LabelScoring5Val"})
            shown << testing_support::Label(*form, name)->text();
        previewOn = context.Options.NextBlock;
        preview = testing_support::Picture(*form, "ImgNext");
    });
    ProbeInfoAt(10);
    EndAt(15);
    PlayNewGame();

    EXPECT_EQ(shown, (QStringList{"0", "0", "1", "5", "25", "75", "150", "250"}));
    EXPECT_TRUE(previewOn);
    QImage black(preview.size(), preview.format());
    black.fill(Qt::black);
    EXPECT_NE(preview, black) << "the preview shows the next shape";
    EXPECT_EQ(infoSeen[10], "hidden");
}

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
using ModifiedPDuringAGameTest = WindowGameCaseTest<ModifierCase>;

TEST_P(ModifiedPDuringAGameTest, PausesAndResumesWithTheCountdown) {
    context.Options.Countdown = true;
    time.KeyAt(30, form, Qt::Key_P, GetParam().modifiers);
    time.KeyAt(1010, form, Qt::Key_P, GetParam().modifiers);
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
using PWithoutAGameTest = WindowGameCaseTest<ModifierCase>;

TEST_P(PWithoutAGameTest, DoesNothing) {
    QTest::keyClick(form, Qt::Key_P, GetParam().modifiers);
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

class SwitchTest : public WindowGameTest, public ::testing::WithParamInterface<SwitchCase> {
protected:
    SwitchTest() : WindowGameTest(GetParam().autoPause ? AutoPauseSettings : NoAutoPauseSettings) {}
};

TEST_P(SwitchTest, PausesAndResumesOnlyWithTheAutomaticPauseOn) {
    const SwitchCase& c = GetParam();
    context.Options.Countdown = true;
    activation.Report(true);  // the game's window is the active one
    for (const TimedInput& input : c.inputs) {
        if (input.what == Input::PressP)
            time.KeyAt(input.at, form, Qt::Key_P);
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

// Something that holds the game for half a second from 110 (inside step 6):
// that step ends when the hold is over, and the 54 steps left follow.
struct HoldCase {
    const char* name;
    void (*hold)(WindowGameTest&);
};
using HoldTest = WindowGameCaseTest<HoldCase>;

TEST_P(HoldTest, TheStepInWhichTheHoldBeganEndsWhenItIsOver) {
    shapes.defaultShape = 7;
    time.At(110, [this] { GetParam().hold(*this); });
    EndAt(1700);
    PlayNewGame();

    ASSERT_GE(form->draws.size(), 2u);
    EXPECT_EQ(form->draws[1], (Drawn{610 + 54 * 20, 5, 2, 1}));
}

INSTANTIATE_TEST_SUITE_P(Loop, HoldTest,
                         ::testing::Values(HoldCase{"MenuOpen",
                                                    [](WindowGameTest& t) {
                                                        auto* menu =
                                                            testing_support::Find<QMenu>(*t.form, "MainMenuGame");
                                                        emit menu->aboutToShow();
                                                        t.time.Spend(500);
                                                        emit menu->aboutToHide();
                                                    }},
                                           HoldCase{"NewGameQuestionAnsweredNo",
                                                    [](WindowGameTest& t) {
                                                        // the player thinks it over
                                                        t.dialogs.OnMessage(
                                                            [&t](const QString&) { t.time.Spend(500); });
                                                        t.program->MainMenuGameNewClassicModeClick();
                                                    }},
                                           HoldCase{"SettingsDialogOpen",
                                                    [](WindowGameTest& t) {
                                                        QTimer::singleShot(0, [&t] {
                                                            t.time.Spend(500);
                                                            QApplication::activeModalWidget()->close();
                                                        });
                                                        t.program->MainMenuOptionsSettingsClick();
                                                    }}),
                         CaseName{});

}  // namespace
}  // namespace kelmaro
