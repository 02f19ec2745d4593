// The game loop in simulated time: keys, the gravity wait, End, Exit, closing
// the window, New during a game, pause with and without the countdown.
#include <algorithm>
#include <chrono>
#include <cstdio>

#include "tests/game/loop/LoopFixture.h"

namespace kelmaro::loop_tests {
namespace {

// The straight bar (shape 1) spawns upright at column 5, row 1, rotation 1.
constexpr Drawn BarSpawn{0, 5, 1, 1};

struct Press {
    std::uint32_t at;
    std::uint16_t key;
};

struct KeyCase {
    const char* name;
    std::vector<Press> presses;
    Drawn firstAfterSpawn, secondAfterSpawn;  // the next two drawings of the block
    std::vector<std::string> sounds;          // up to the second drawing
};

using KeyTest = LoopCaseTest<KeyCase>;

TEST_P(KeyTest, ActsAtTheStartOfTheNextStep) {
    const KeyCase& c = GetParam();
    shapes.shapes = {1};
    for (const Press& p : c.presses) KeyAt(p.at, p.key);
    EndAt(c.secondAfterSpawn.at + 10);
    PlayNewGame();

    ASSERT_GE(window.draws.size(), 3u);
    EXPECT_EQ(window.draws[0], BarSpawn);
    EXPECT_EQ(window.draws[1], c.firstAfterSpawn);
    EXPECT_EQ(window.draws[2], c.secondAfterSpawn);
    EXPECT_EQ(SoundNames(c.secondAfterSpawn.at), c.sounds);
}

INSTANTIATE_TEST_SUITE_P(
    Loop, KeyTest,
    ::testing::Values(KeyCase{"LeftMoves", {{30, platform::VK_LEFT}}, {40, 4, 1, 1}, {1200, 4, 2, 1}, {}},
                      KeyCase{"RightMoves", {{30, platform::VK_RIGHT}}, {40, 6, 1, 1}, {1200, 6, 2, 1}, {}},
                      KeyCase{"UpTurns", {{30, platform::VK_UP}}, {40, 5, 1, 2}, {1200, 5, 2, 2}, {"Rotate"}},
                      // The wait ends with the step in which Down acts; the next wait is whole.
                      KeyCase{"DownEndsTheWait", {{30, platform::VK_DOWN}}, {60, 5, 2, 1}, {1260, 5, 3, 1}, {}},
                      // Dropped and placed at once; one more step, the 50-ms line check, then the next block.
                      KeyCase{"SpaceDrops", {{30, platform::VK_SPACE}}, {40, 5, 22, 1}, {110, 5, 1, 1}, {"Drop"}},
                      KeyCase{"LaterOfTwoKeysInAStepActs",
                              {{25, platform::VK_LEFT}, {30, platform::VK_RIGHT}},
                              {40, 6, 1, 1},
                              {1200, 6, 2, 1},
                              {}},
                      // Paused at 30 in step 2, resumed at 200, countdown to 1700: 58 steps remain.
                      KeyCase{"KeyWhilePausedNeverActs",
                              {{30, platform::VK_P}, {100, platform::VK_LEFT}, {200, platform::VK_P}},
                              {2860, 5, 2, 1},
                              {4060, 5, 3, 1},
                              {}},
                      KeyCase{"KeyDuringCountdownActsAfterIt",
                              {{30, platform::VK_P}, {200, platform::VK_P}, {300, platform::VK_LEFT}},
                              {1700, 4, 1, 1},
                              {2860, 4, 2, 1},
                              {}},
                      KeyCase{"SpaceWhilePausedNeverDrops",
                              {{30, platform::VK_P}, {100, platform::VK_SPACE}, {200, platform::VK_P}},
                              {2860, 5, 2, 1},
                              {4060, 5, 3, 1},
                              {}},
                      // Keys in the pause are dropped; of those in the countdown only the last is kept.
                      KeyCase{"LastKeyOfTheCountdownActsAfterIt",
                              {{30, platform::VK_P},
                               {100, platform::VK_RIGHT},
                               {200, platform::VK_P},
                               {300, platform::VK_LEFT},
                               {800, platform::VK_SPACE},
                               {1300, platform::VK_UP}},
                              {1700, 5, 1, 2},
                              {2860, 5, 2, 2},
                              {"Rotate"}}),
    CaseName{});

// "Keep every key press": the presses of one step act, in order, at the start
// of the next; those after a drop go with the block it placed. Each case
// also as the design plays it, with one key slot (the option off).
struct KeptKeysCase {
    const char* name;
    bool keep;
    std::vector<Press> presses;
    std::uint32_t until;
    std::vector<Drawn> draws;  // every drawing of the block up to `until`, the spawn first
};

using KeptKeysTest = LoopCaseTest<KeptKeysCase>;

TEST_P(KeptKeysTest, ActInOrderAtTheStartOfTheNextStep) {
    const KeptKeysCase& c = GetParam();
    options.KeepKeyPresses = c.keep;
    shapes.shapes = {1};
    for (const Press& p : c.presses) KeyAt(p.at, p.key);
    EndAt(c.until);
    PlayNewGame();

    std::vector<Drawn> draws;
    for (const Drawn& d : window.draws)
        if (d.at <= c.until) draws.push_back(d);
    EXPECT_EQ(draws, c.draws);
    EXPECT_TRUE(game.KeptKeys.empty());
}

constexpr std::uint16_t Left = platform::VK_LEFT, Right = platform::VK_RIGHT, Up = platform::VK_UP;
constexpr std::uint16_t Space = platform::VK_SPACE, P = platform::VK_P;
const std::vector<Press> Rolled = {{25, Up}, {33, Right}};  // 8 ms apart, in the step from 20 to 40
const std::vector<Press> FiveTaps = {{25, Left}, {35, Left}, {45, Left}, {55, Left}, {65, Left}};
const std::vector<Press> DropThenLeft = {{25, Space}, {30, Left}, {35, Left}};
// Dropped at 40; the next block spawns at 110, after the step and the line check.
const std::vector<Press> DuringTheLineCheck = {{25, Space}, {50, Left}, {70, Left}};
// Paused at 30, resumed at 200: the countdown lasts until 1700.
const std::vector<Press> AroundAPause = {{30, P}, {100, Right}, {200, P}, {300, Left}, {800, Left}};

INSTANTIATE_TEST_SUITE_P(
    Loop, KeptKeysTest,
    ::testing::Values(
        KeptKeysCase{"RolledKeysOneSlot", false, Rolled, 1200, {BarSpawn, {40, 6, 1, 1}, {1200, 6, 2, 1}}},
        KeptKeysCase{"RolledKeysKept", true, Rolled, 1200, {BarSpawn, {40, 5, 1, 2}, {40, 6, 1, 2}, {1200, 6, 2, 2}}},
        KeptKeysCase{"FiveTapsOneSlotMoveThree",
                     false,
                     FiveTaps,
                     1200,
                     {BarSpawn, {40, 4, 1, 1}, {60, 3, 1, 1}, {80, 2, 1, 1}, {1200, 2, 2, 1}}},
        KeptKeysCase{
            "FiveTapsKeptMoveFive",
            true,
            FiveTaps,
            1200,
            {BarSpawn, {40, 4, 1, 1}, {40, 3, 1, 1}, {60, 2, 1, 1}, {60, 1, 1, 1}, {80, 0, 1, 1}, {1200, 0, 2, 1}}},
        // In one slot the drop is overwritten.
        KeptKeysCase{"DropThenLeftOneSlot", false, DropThenLeft, 1310, {BarSpawn, {40, 4, 1, 1}, {1200, 4, 2, 1}}},
        // Kept, the block drops, and the two presses after it leave the next block alone.
        KeptKeysCase{
            "DropThenLeftKept", true, DropThenLeft, 1320, {BarSpawn, {40, 5, 22, 1}, {110, 5, 1, 1}, {1310, 5, 2, 1}}},
        KeptKeysCase{"DuringTheLineCheckOneSlot",
                     false,
                     DuringTheLineCheck,
                     1320,
                     {BarSpawn, {40, 5, 22, 1}, {110, 5, 1, 1}, {110, 4, 1, 1}, {1310, 4, 2, 1}}},
        KeptKeysCase{"DuringTheLineCheckKept",
                     true,
                     DuringTheLineCheck,
                     1320,
                     {BarSpawn, {40, 5, 22, 1}, {110, 5, 1, 1}, {110, 4, 1, 1}, {110, 3, 1, 1}, {1310, 3, 2, 1}}},
        KeptKeysCase{"AroundAPauseOneSlot", false, AroundAPause, 2860, {BarSpawn, {1700, 4, 1, 1}, {2860, 4, 2, 1}}},
        KeptKeysCase{"AroundAPauseKept",
                     true,
                     AroundAPause,
                     2860,
                     {BarSpawn, {1700, 4, 1, 1}, {1700, 3, 1, 1}, {2860, 3, 2, 1}}}),
    CaseName{});

// A game from a chosen start level: the level and its points from the first
// block, and no "Level" sound at the start, whatever the level.
TEST_F(LoopTest, AGameStartsAtTheChosenLevelWithoutTheLevelSound) {
    for (const std::uint8_t start : {1, 5, 10}) {
        SCOPED_TRACE(int{start});
        options.StartLevel = start;
        sound.sounds.clear();
        shapes.defaultShape = 7;
        KeyAt(time.Elapsed() + 30, Space);
        driver.NewGame();
        time.Drive([&] { return game.CurrentGame.Score == 0; });  // until the square has landed

        EXPECT_EQ(game.CurrentGame.Level, start);
        EXPECT_EQ(window.shownLevel,
                  (std::vector<std::int32_t>{start, 5 * start, 25 * start, 75 * start, 150 * start, 250 * start}));
        EXPECT_EQ(SoundNames(), std::vector<std::string>{"Drop"});
        EXPECT_EQ(game.CurrentGame.Score, (5 + 23) * start) << "placing and the drop at the start level";
        driver.EndGame();
        RunWhileTheGameRuns();
    }
}

class LevelWaitTest : public LoopTest, public ::testing::WithParamInterface<int> {};

TEST_P(LevelWaitTest, ABlockWaitsItsLevelsNumberOfTwentyMillisecondStepsPerRow) {
    const int level = GetParam();
    const std::uint32_t wait = RowWaitMs[level];
    time.At(
        0, [this, level] { Change([level](GameState& g) { g.CurrentGame.Level = level; }); });  // inside the first step
    EndAt(2 * wait + 10);
    PlayNewGame();

    ASSERT_GE(window.draws.size(), 3u);
    EXPECT_EQ(window.draws[1].at, wait);
    EXPECT_EQ(window.draws[2].at - window.draws[1].at, wait);
}

INSTANTIATE_TEST_SUITE_P(Loop, LevelWaitTest, ::testing::Range(1, 11));

struct EndCase {
    const char* name;
    bool stack;  // rows 2 and 3 nearly full below the block
    std::uint32_t endAt;
    Drawn lastDrawn;
    bool placed;
    std::int32_t score, lines;
    std::vector<std::pair<std::uint32_t, std::string>> sounds;
    std::uint32_t endsAt;
};

using EndTest = LoopCaseTest<EndCase>;

TEST_P(EndTest, BlockMovesOrLandsOnceMoreThenGameOverAndOneScoreCheck) {
    const EndCase& c = GetParam();
    shapes.defaultShape = 7;
    if (c.stack) {
        time.At(0, [this] {
            SetRow(game, 2, "22222..2222");
            SetRow(game, 3, "33333333333");
        });
    }
    EndAt(c.endAt);
    PlayNewGame();

    EXPECT_EQ(time.Elapsed(), c.endsAt);
    EXPECT_EQ(window.draws.back(), c.lastDrawn);
    EXPECT_EQ(game.Block.Placed, c.placed);
    EXPECT_EQ(game.CurrentGame.Score, c.score);
    EXPECT_EQ(game.CurrentGame.Lines, c.lines);
    EXPECT_EQ(sound.sounds, c.sounds);
    EXPECT_EQ(questions.enteredScores, std::vector<std::int32_t>{c.score});
    EXPECT_EQ(window.info, "Game Over");
    EXPECT_FALSE(driver.Session().Playing());
    EXPECT_FALSE(window.gameItemsEnabled) << "Pause and End";
    EXPECT_TRUE(questions.windowOpen);
}

INSTANTIATE_TEST_SUITE_P(
    Loop, EndTest,
    ::testing::Values(EndCase{"BlockInTheAirMovesOneMoreRow", false, 110, {120, 5, 2, 1}, false, 0, 0, {}, 170},
                      // Row 2 lacks only the square's columns and row 3 is full: the square
                      // lands at the end of the step and both rows go (5 + 75 points), each
                      // scrolled smoothly in 15 steps of 2 ms before the 50-ms wait.
                      EndCase{"LandingBlockCompletesRowsThatAreScored",
                              true,
                              1310,
                              {1200, 5, 2, 1},
                              true,
                              80,
                              2,
                              {{1320, "Place"}, {1430, "Zap"}},
                              1430}),
    CaseName{});

struct LeaveCase {
    const char* name;
    void (*leave)(LoopTest&);
};
using LeaveTest = LoopCaseTest<LeaveCase>;

TEST_P(LeaveTest, EndsTheStepWithoutGameOverOrScoreCheckAndClosesTheWindow) {
    shapes.defaultShape = 7;
    time.At(110, [this] { GetParam().leave(*this); });
    PlayNewGame();

    EXPECT_EQ(window.draws.back(), (Drawn{120, 5, 2, 1}));  // the step still ends with its move
    EXPECT_EQ(time.Elapsed(), 170u);                        // and the line check's wait
    EXPECT_TRUE(questions.enteredScores.empty());
    EXPECT_EQ(window.info, "hidden");
    EXPECT_FALSE(questions.windowOpen);
    EXPECT_TRUE(driver.Session().QuitGame());
    EXPECT_TRUE(driver.Session().Playing()) << "a game left by quitting stays marked as running";
}

INSTANTIATE_TEST_SUITE_P(Loop, LeaveTest,
                         ::testing::Values(LeaveCase{"Exit", [](LoopTest& t) { t.driver.Exit(); }},
                                           LeaveCase{"WindowClosed", [](LoopTest& t) { t.CloseBox(); }}),
                         CaseName{});

TEST_F(LoopTest, NewDuringAGameAnsweredNoChangesNothing) {
    shapes.defaultShape = 7;
    GameSnapshot before{}, after{};
    time.At(110, [&] {
        before = GameSnapshot::Take(game, time);
        driver.NewGame();  // the scripted answer is No
        after = GameSnapshot::Take(game, time);
    });
    EndAt(1300);
    PlayNewGame();

    EXPECT_EQ(questions.newGameQuestions, 1);
    EXPECT_TRUE(before == after);
    ASSERT_GE(window.draws.size(), 2u);
    EXPECT_EQ(window.draws[1], (Drawn{1200, 5, 2, 1})) << "the old game went on falling at its pace";
    EXPECT_EQ(questions.enteredScores.size(), 1u);
}

struct NewGameCase {
    const char* name;
    bool pausedFirst;
    std::uint32_t newGameSpawnsAt;
    std::map<std::uint32_t, std::string> captions;
};
using NewGameYesTest = LoopCaseTest<NewGameCase>;

// A new game answered Yes takes over at once; the interrupted game leaves no
// trace: one game over, one highscore check, the new game's counters only.
TEST_P(NewGameYesTest, InterruptedGameEndsQuietly) {
    const NewGameCase& c = GetParam();
    shapes.defaultShape = 7;
    questions.answers = {true};
    if (c.pausedFirst) KeyAt(30, platform::VK_P);
    time.At(110, [&] { driver.NewGame(); });
    for (const auto& [at, caption] : c.captions) ProbeInfoAt(at);
    EndAt(3010);  // ends the new game, its block in the air
    PlayNewGame();

    EXPECT_EQ(questions.newGameQuestions, 1);
    EXPECT_EQ(infoSeen, c.captions);
    const auto spawn =
        std::find_if(window.draws.begin(), window.draws.end(), [](const Drawn& d) { return d.at >= 110; });
    ASSERT_NE(spawn, window.draws.end());
    EXPECT_EQ(*spawn, (Drawn{c.newGameSpawnsAt, 5, 1, 1}));
    ASSERT_NE(spawn + 1, window.draws.end());
    EXPECT_EQ(*(spawn + 1), (Drawn{c.newGameSpawnsAt + 1200, 5, 2, 1})) << "the new game falls at its own pace";

    EXPECT_EQ(questions.enteredScores, std::vector<std::int32_t>{0});
    EXPECT_EQ(window.info, "Game Over");
    EXPECT_FALSE(driver.Session().Playing());
    EXPECT_FALSE(window.pauseChecked);
}

INSTANTIATE_TEST_SUITE_P(Loop, NewGameYesTest,
                         ::testing::Values(NewGameCase{"WhileTheBlockFalls", false, 110, {}},
                                           // The pause resumes with its countdown before the new game starts.
                                           NewGameCase{
                                               "WhilePaused", true, 1610, {{360, "3"}, {860, "2"}, {1360, "1"}}}),
                         CaseName{});

// New in the middle of something the old game was doing: the new game
// starts there and then, and nothing of the old one follows.
struct TakeOverCase {
    const char* name;
    void (*schedule)(LoopTest&);  // the old game's input, and New inside it
    std::uint32_t newGameSpawnsAt;
    std::size_t highscoreChecks;
};
using NewGameTakesOverTest = LoopCaseTest<TakeOverCase>;

TEST_P(NewGameTakesOverTest, TheNewGameStartsAtOnceAndTheOldOneLeavesNoTrace) {
    const TakeOverCase& c = GetParam();
    shapes.defaultShape = 7;
    questions.answers = {true};
    c.schedule(*this);
    EndAt(c.newGameSpawnsAt + 1210);  // the new game's block in the air
    PlayNewGame();

    const auto spawn = std::find_if(window.draws.begin(), window.draws.end(),
                                    [&c](const Drawn& d) { return d.at >= c.newGameSpawnsAt && d.y == 1; });
    ASSERT_NE(spawn, window.draws.end());
    EXPECT_EQ(*spawn, (Drawn{c.newGameSpawnsAt, 5, 1, 1}));
    ASSERT_NE(spawn + 1, window.draws.end());
    EXPECT_EQ(*(spawn + 1), (Drawn{c.newGameSpawnsAt + 1200, 5, 2, 1}));
    for (const auto& [at, name] : sound.sounds) EXPECT_LT(at, c.newGameSpawnsAt) << name << " after the new game began";
    EXPECT_EQ(game.CurrentGame.Score, 0);
    EXPECT_EQ(game.CurrentGame.Lines, 0);
    EXPECT_EQ(questions.enteredScores.size(), c.highscoreChecks);
    EXPECT_EQ(window.info, "Game Over");
    EXPECT_FALSE(window.pauseChecked);
}

INSTANTIATE_TEST_SUITE_P(Loop, NewGameTakesOverTest,
                         ::testing::Values(
                             // Paused at 30, resumed at 60: the countdown runs until 1560.
                             TakeOverCase{"DuringACountdown",
                                          [](LoopTest& t) {
                                              t.options.Countdown = true;
                                              t.KeyAt(30, platform::VK_P);
                                              t.KeyAt(60, platform::VK_P);
                                              t.time.At(110, [&t] { t.driver.NewGame(); });
                                          },
                                          110, 1},
                             // The square dropped at 40 completes rows 23 and 24, which scroll
                             // away from 60 to 120.
                             TakeOverCase{"DuringARowRemoval",
                                          [](LoopTest& t) {
                                              t.options.Smooth = true;
                                              t.time.At(0, [&t] {
                                                  SetRow(t.game, 23, "11111..1111");
                                                  SetRow(t.game, 24, "11111..1111");
                                              });
                                              t.KeyAt(30, platform::VK_SPACE);
                                              t.time.At(70, [&t] { t.driver.NewGame(); });
                                          },
                                          70, 1},
                             // Ended at 110: the block moves at 120, the game is over at 170 and
                             // its score qualifies; New comes while the name is asked for.
                             TakeOverCase{"DuringTheNamePrompt",
                                          [](LoopTest& t) {
                                              t.questions.whileEntering = [&t] {
                                                  t.questions.whileEntering = nullptr;
                                                  t.driver.NewGame();
                                              };
                                              t.EndAt(110);
                                          },
                                          170, 2}),
                         CaseName{});

struct PauseCase {
    const char* name;
    bool countdown;
    std::map<std::uint32_t, std::string> captions;
    std::uint32_t firstMoveAt;  // paused in step 2: 58 steps remain after the resume
};
using PauseTest = LoopCaseTest<PauseCase>;

TEST_P(PauseTest, HoldsTheBlockAndResumes) {
    const PauseCase& c = GetParam();
    options.Countdown = c.countdown;
    KeyAt(30, platform::VK_P);
    KeyAt(1010, platform::VK_P);
    PlayAndExpectCaptionsThenFirstMoveAt(c.captions, c.firstMoveAt);
}

INSTANTIATE_TEST_SUITE_P(
    Loop, PauseTest,
    ::testing::Values(
        PauseCase{"WithCountdown",
                  true,
                  {{500, "Paused"}, {1260, "3"}, {1760, "2"}, {2260, "1"}, {2520, "hidden"}},
                  2510 + 1160},
        PauseCase{"WithoutCountdown", false, {{500, "Paused"}, {1020, "hidden"}, {1760, "hidden"}}, 1010 + 1160}),
    CaseName{});

TEST_F(LoopTest, AGameWithoutInputEndsByItselfWithGameOver) {
    const auto started = std::chrono::steady_clock::now();
    PlayNewGame();
    const double wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    std::printf("[ figures  ] %.1f s of play took %.1f ms\n", time.Elapsed() / 1000.0, wallMs);

    EXPECT_GT(time.Elapsed(), 60000u);  // upright bars stack to the top: about a hundred rows of falling
    EXPECT_TRUE(driver.Session().GameOver());
    EXPECT_FALSE(driver.Session().Playing());
    EXPECT_EQ(window.info, "Game Over");
    EXPECT_EQ(questions.enteredScores.size(), 1u);
    EXPECT_FALSE(window.gameItemsEnabled);
}

}  // namespace
}  // namespace kelmaro::loop_tests
