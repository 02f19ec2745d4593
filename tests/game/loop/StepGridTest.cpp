// The gravity wait sleeps through a row in one go, yet a key that comes in
// the middle of it is seen at the same 20-ms step boundary as before, at
// every level; the table of inputs that every driver runs; the timer's
// wake-ups. (A dialog that holds the game goes through the window:
// tests/ui/window/WindowGameTest.cpp.)
#include <algorithm>
#include <vector>

#include "tests/game/loop/LoopFixture.h"
#include "tests/support/StepGridCases.h"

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
    const std::uint32_t row = RowWaitMs[c.level];
    ASSERT_LT(c.keyAt, row - 20) << "the key must come while the wait has steps left to sleep through";
    time.At(0, [this, &c] { Change([&c](GameState& g) { g.CurrentGame.Level = c.level; }); });
    KeyAt(c.keyAt, platform::VK_LEFT);
    EndAt(row + 10);
    PlayNewGame();

    const std::uint32_t boundary = (c.keyAt + 19) / 20 * 20;
    ASSERT_GE(window.draws.size(), 3u);
    EXPECT_EQ(window.draws[1], (Drawn{boundary, 4, 1, 1}));
    EXPECT_EQ(window.draws[2], (Drawn{row, 4, 2, 1})) << "the key moved the step grid or the count of steps";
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

// The table of inputs in the middle of a row's wait (tests/support/StepGridCases.h),
// given to the driver as the window gives them.
class DriverStepGridTest : public LoopTest, public ::testing::WithParamInterface<testing_support::StepGridCase> {
public:
    void Give(testing_support::GridInput input) {
        using testing_support::GridInput;
        switch (input) {
        case GridInput::Up: driver.KeyDown(platform::VK_UP); break;
        case GridInput::P: driver.KeyDown(platform::VK_P); break;
        case GridInput::NewGame: driver.NewGame(); break;  // thought over, answered No
        case GridInput::MenuOpens: driver.Hold(); break;
        case GridInput::MenuCloses: driver.Release(); break;
        }
    }
};

TEST_P(DriverStepGridTest, TheStepInWhichAnInputCameEndsOnTheGridOrWhenTheHoldIsOver) {
    options.Countdown = false;
    questions.whileAsked = [this] { time.Spend(testing_support::QuestionOpenMs); };
    for (const testing_support::GridEvent& event : GetParam().inputs)
        time.At(event.at, [this, input = event.input] { Give(input); });
    EndAt(GetParam().firstMoveAt + 10);
    PlayNewGame();

    const auto secondRow =
        std::find_if(window.draws.begin(), window.draws.end(), [](const Drawn& d) { return d.y == 2; });
    ASSERT_NE(secondRow, window.draws.end());
    EXPECT_EQ(secondRow->at, GetParam().firstMoveAt);
}

INSTANTIATE_TEST_SUITE_P(Loop, DriverStepGridTest, ::testing::ValuesIn(testing_support::StepGridCases()), CaseName{});

TEST_F(LoopTest, TheGameTimerWakesOncePerRowAndOnceMoreForAKey) {
    shapes.shapes = {1};
    KeyAt(1210, platform::VK_LEFT);
    EndAt(3610);
    PlayNewGame();

    ASSERT_GE(window.draws.size(), 4u);
    EXPECT_EQ(window.draws[2], (Drawn{1220, 4, 2, 1}));
    EXPECT_EQ(window.draws[3], (Drawn{2400, 4, 3, 1}));
    // The key at 1210 re-arms the timer for the boundary where it acts.
    const std::vector<std::uint32_t> firstRows{1200, 1220, 2400};
    ASSERT_GE(time.timerWakeUps.size(), firstRows.size());
    EXPECT_EQ(std::vector<std::uint32_t>(time.timerWakeUps.begin(), time.timerWakeUps.begin() + 3), firstRows);
}

}  // namespace
}  // namespace kelmaro::loop_tests
