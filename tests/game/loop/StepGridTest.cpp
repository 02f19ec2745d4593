// The gravity wait sleeps through a row in one go, yet everything that comes
// in the middle of it is seen at the same 20-ms step boundary as before: keys
// at every level, and a menu or a question that holds the game.
#include <QMenu>
#include <QTimer>
#include <vector>

#include "tests/game/loop/LoopFixture.h"

namespace kelmaro::loop_tests {
namespace {

// A key at keyAt, inside a step of the first long wait of the level.
struct KeyInStepCase {
    const char* name;
    int level;
    std::uint32_t keyAt;
};
using KeyInLongWaitTest = LoopCaseTest<KeyInStepCase>;

TEST_P(KeyInLongWaitTest, ActsAtTheNextBoundaryAndTheRowKeepsItsTime) {
    const KeyInStepCase& c = GetParam();
    const std::uint32_t row = 20u * LevelDelays[c.level];
    ASSERT_LT(c.keyAt, row - 20) << "the key must come while the wait has steps left to sleep through";
    time.At(0, [&c] { TheGame().CurrentGame.Level = c.level; });
    time.KeyAt(c.keyAt, form.get(), Qt::Key_Left);
    EndAt(row + 10);
    PlayNewGame();

    const std::uint32_t boundary = (c.keyAt + 19) / 20 * 20;
    ASSERT_GE(form->draws.size(), 3u);
    EXPECT_EQ(form->draws[1], (Drawn{boundary, 4, 1, 1}));
    EXPECT_EQ(form->draws[2], (Drawn{row, 4, 2, 1})) << "the key moved the step grid or the count of steps";
}

// Offsets inside a step chosen once at random (1..19 ms past a boundary),
// in a step about halfway through the row; one key lands on a boundary.
INSTANTIATE_TEST_SUITE_P(Loop, KeyInLongWaitTest,
                         ::testing::Values(KeyInStepCase{"Level1", 1, 600 + 7}, KeyInStepCase{"Level2", 2, 500 + 13},
                                           KeyInStepCase{"Level3", 3, 400 + 1}, KeyInStepCase{"Level4", 4, 320 + 19},
                                           KeyInStepCase{"Level5", 5, 240 + 11}, KeyInStepCase{"Level6", 6, 180 + 3},
                                           KeyInStepCase{"Level7", 7, 140 + 17}, KeyInStepCase{"Level8", 8, 100 + 9},
                                           KeyInStepCase{"Level9", 9, 60 + 5}, KeyInStepCase{"Level10", 10, 40 + 15},
                                           KeyInStepCase{"Level1OnABoundary", 1, 620}),
                         CaseName{});

// Something that holds the game for half a second from 110 (inside step 6):
// that step ends when the hold is over, and the 54 steps left follow.
struct HoldCase {
    const char* name;
    void (*hold)(SimulatedTime&, ScriptedDialogs&, TMainForm&);
};
using HoldTest = LoopCaseTest<HoldCase>;

TEST_P(HoldTest, TheStepInWhichTheHoldBeganEndsWhenItIsOver) {
    form->defaultShape = 7;
    time.At(110, [this] { GetParam().hold(time, dialogs, *form); });
    EndAt(1700);
    PlayNewGame();

    ASSERT_GE(form->draws.size(), 2u);
    EXPECT_EQ(form->draws[1], (Drawn{610 + 54 * 20, 5, 2, 1}));
}

INSTANTIATE_TEST_SUITE_P(Loop, HoldTest,
                         ::testing::Values(HoldCase{"MenuOpen",
                                                    [](SimulatedTime& time, ScriptedDialogs&, TMainForm& form) {
                                                        emit form.MainMenuGame->aboutToShow();
                                                        time.Spend(500);
                                                        emit form.MainMenuGame->aboutToHide();
                                                    }},
                                           HoldCase{"NewGameQuestionAnsweredNo",
                                                    [](SimulatedTime& time, ScriptedDialogs& dialogs, TMainForm& form) {
                                                        // the player thinks it over
                                                        dialogs.OnMessage([&time](const QString&) { time.Spend(500); });
                                                        form.MainMenuGameNewClassicModeClick();
                                                    }},
                                           HoldCase{"SettingsDialogOpen",
                                                    [](SimulatedTime& time, ScriptedDialogs&, TMainForm& form) {
                                                        QTimer::singleShot(0, [&time] {
                                                            time.Spend(500);
                                                            QApplication::activeModalWidget()->close();
                                                        });
                                                        form.MainMenuOptionsSettingsClick();
                                                    }}),
                         CaseName{});

TEST_F(LoopTest, TheGameTimerWakesOncePerRowAndOnceMoreForAKey) {
    form->shapes = {1};
    time.KeyAt(1210, form.get(), Qt::Key_Left);
    EndAt(3610);
    PlayNewGame();

    ASSERT_GE(form->draws.size(), 4u);
    EXPECT_EQ(form->draws[2], (Drawn{1220, 4, 2, 1}));
    EXPECT_EQ(form->draws[3], (Drawn{2400, 4, 3, 1}));
    // The key at 1210 re-arms the timer for the boundary where it acts.
    const std::vector<std::uint32_t> firstRows{1200, 1220, 2400};
    ASSERT_GE(time.timerWakeUps.size(), firstRows.size());
    EXPECT_EQ(std::vector<std::uint32_t>(time.timerWakeUps.begin(), time.timerWakeUps.begin() + 3), firstRows);
}

}  // namespace
}  // namespace kelmaro::loop_tests
