// The game loop in simulated time: keys, the gravity wait, End, Exit, closing
// the window, New during a game, pause with and without the countdown.
#include <QImage>
#include <algorithm>
#include <chrono>
#include <cstdio>

#include "platform/Dialogs.h"
#include "tests/game/loop/LoopFixture.h"

namespace kelmaro::loop_tests {
namespace {

const QString GameInProgressText = QStringLiteral("A game is already in progress. Start a new one anyway?");

// The straight bar (shape 1) spawns upright at column 5, row 1, rotation 1.
constexpr Drawn BarSpawn{0, 5, 1, 1};

struct Press {
    std::uint32_t at;
    Qt::Key key;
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
    form->shapes = {1};
    for (const Press& p : c.presses) time.KeyAt(p.at, form.get(), p.key);
    EndAt(c.secondAfterSpawn.at + 10);
    PlayNewGame();

    ASSERT_GE(form->draws.size(), 3u);
    EXPECT_EQ(form->draws[0], BarSpawn);
    EXPECT_EQ(form->draws[1], c.firstAfterSpawn);
    EXPECT_EQ(form->draws[2], c.secondAfterSpawn);
    EXPECT_EQ(SoundNames(c.secondAfterSpawn.at), c.sounds);
}

INSTANTIATE_TEST_SUITE_P(
    Loop, KeyTest,
    ::testing::Values(
        KeyCase{"LeftMoves", {{30, Qt::Key_Left}}, {40, 4, 1, 1}, {1200, 4, 2, 1}, {}},
        KeyCase{"RightMoves", {{30, Qt::Key_Right}}, {40, 6, 1, 1}, {1200, 6, 2, 1}, {}},
        KeyCase{"UpTurns", {{30, Qt::Key_Up}}, {40, 5, 1, 2}, {1200, 5, 2, 2}, {"Rotate"}},
        // The wait ends with the step in which Down acts; the next wait is whole.
        KeyCase{"DownEndsTheWait", {{30, Qt::Key_Down}}, {60, 5, 2, 1}, {1260, 5, 3, 1}, {}},
        // Dropped and placed at once; one more step, the 50-ms line check, then the next block.
        KeyCase{"SpaceDrops", {{30, Qt::Key_Space}}, {40, 5, 22, 1}, {110, 5, 1, 1}, {"Drop"}},
        KeyCase{
            "LaterOfTwoKeysInAStepActs", {{25, Qt::Key_Left}, {30, Qt::Key_Right}}, {40, 6, 1, 1}, {1200, 6, 2, 1}, {}},
        // Paused at 30 in step 2, resumed at 200, countdown to 1700: 58 steps remain.
        KeyCase{"KeyWhilePausedNeverActs",
                {{30, Qt::Key_P}, {100, Qt::Key_Left}, {200, Qt::Key_P}},
                {2860, 5, 2, 1},
                {4060, 5, 3, 1},
                {}},
        KeyCase{"KeyDuringCountdownActsAfterIt",
                {{30, Qt::Key_P}, {200, Qt::Key_P}, {300, Qt::Key_Left}},
                {1700, 4, 1, 1},
                {2860, 4, 2, 1},
                {}},
        KeyCase{"SpaceWhilePausedNeverDrops",
                {{30, Qt::Key_P}, {100, Qt::Key_Space}, {200, Qt::Key_P}},
                {2860, 5, 2, 1},
                {4060, 5, 3, 1},
                {}},
        // Keys in the pause are dropped; of those in the countdown only the last is kept.
        KeyCase{"LastKeyOfTheCountdownActsAfterIt",
                {{30, Qt::Key_P},
                 {100, Qt::Key_Right},
                 {200, Qt::Key_P},
                 {300, Qt::Key_Left},
                 {800, Qt::Key_Space},
                 {1300, Qt::Key_Up}},
                {1700, 5, 1, 2},
                {2860, 5, 2, 2},
                {"Rotate"}}),
    CaseName{});

class LevelWaitTest : public LoopTest, public ::testing::WithParamInterface<int> {};

TEST_P(LevelWaitTest, ABlockWaitsItsLevelsNumberOfTwentyMillisecondStepsPerRow) {
    const int level = GetParam();
    const std::uint32_t wait = 20u * LevelDelays[level];
    time.At(0, [level] { TheGame().CurrentGame.Level = level; });  // inside the first step
    EndAt(2 * wait + 10);
    PlayNewGame();

    ASSERT_GE(form->draws.size(), 3u);
    EXPECT_EQ(form->draws[1].at, wait);
    EXPECT_EQ(form->draws[2].at - form->draws[1].at, wait);
    if (level == 1) {
        EXPECT_EQ(wait, 1200u);
    }
    if (level == MaxLevel) {
        EXPECT_EQ(wait, 120u);
    }
}

INSTANTIATE_TEST_SUITE_P(Loop, LevelWaitTest, ::testing::Range(1, MaxLevel + 1));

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
    form->defaultShape = 7;
    if (c.stack) {
        time.At(0, [] {
            SetRow(2, "22222..2222");
            SetRow(3, "33333333333");
        });
    }
    EndAt(c.endAt);
    PlayNewGame();

    EXPECT_EQ(time.Elapsed(), c.endsAt);
    EXPECT_EQ(form->draws.back(), c.lastDrawn);
    EXPECT_EQ(TheGame().Block.Placed, c.placed);
    EXPECT_EQ(TheGame().CurrentGame.Score, c.score);
    EXPECT_EQ(TheGame().CurrentGame.Lines, c.lines);
    EXPECT_EQ(sounds, c.sounds);
    EXPECT_EQ(highscoreChecks, std::vector<std::int32_t>{c.score});
    EXPECT_EQ(InfoText(), "Game Over");
    EXPECT_FALSE(TheGame().Playing);
    EXPECT_FALSE(form->MainMenuGamePause->isEnabled());
    EXPECT_FALSE(form->MainMenuGameEnd->isEnabled());
    EXPECT_TRUE(form->isVisible());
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
    void (*leave)(TMainForm&);
};
using LeaveTest = LoopCaseTest<LeaveCase>;

TEST_P(LeaveTest, EndsTheStepWithoutGameOverOrScoreCheckAndClosesTheWindow) {
    form->defaultShape = 7;
    time.At(110, [this] { GetParam().leave(*form); });
    PlayNewGame();

    EXPECT_EQ(form->draws.back(), (Drawn{120, 5, 2, 1}));  // the step still ends with its move
    EXPECT_EQ(time.Elapsed(), 170u);                       // and the line check's wait
    EXPECT_TRUE(highscoreChecks.empty());
    EXPECT_EQ(InfoText(), "hidden");
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(TheGame().QuitGame);
    EXPECT_TRUE(TheGame().Playing) << "a game left by quitting stays marked as running";
}

INSTANTIATE_TEST_SUITE_P(Loop, LeaveTest,
                         ::testing::Values(LeaveCase{"Exit", [](TMainForm& f) { f.MainMenuGameExitClick(); }},
                                           LeaveCase{"WindowClosed", [](TMainForm& f) { f.close(); }}),
                         CaseName{});

TEST_F(LoopTest, NewDuringAGameAnsweredNoChangesNothing) {
    form->defaultShape = 7;
    GameSnapshot before{}, after{};
    time.At(110, [&] {
        before = GameSnapshot::Take(time);
        form->MainMenuGameNewClassicModeClick();  // the scripted answer is No
        after = GameSnapshot::Take(time);
    });
    EndAt(1300);
    PlayNewGame();

    EXPECT_EQ(dialogs.messages, QStringList{GameInProgressText});
    EXPECT_TRUE(before == after);
    ASSERT_GE(form->draws.size(), 2u);
    EXPECT_EQ(form->draws[1], (Drawn{1200, 5, 2, 1})) << "the old game went on falling at its pace";
    EXPECT_EQ(highscoreChecks.size(), 1u);
}

struct NewGameCase {
    const char* name;
    bool pausedFirst;
    std::uint32_t newGameSpawnsAt;
    std::map<std::uint32_t, QString> captions;
};
using NewGameYesTest = LoopCaseTest<NewGameCase>;

// A new game answered Yes takes over at once; the interrupted game leaves no
// trace: one game over, one highscore check, the new game's counters only.
TEST_P(NewGameYesTest, InterruptedGameEndsQuietly) {
    const NewGameCase& c = GetParam();
    form->defaultShape = 7;
    dialogs.AnswerMessage(platform::ModalResult::Yes);
    if (c.pausedFirst) time.KeyAt(30, form.get(), Qt::Key_P);
    time.At(110, [&] { form->MainMenuGameNewClassicModeClick(); });
    for (const auto& [at, caption] : c.captions) ProbeInfoAt(at);
    EndAt(3010);  // ends the new game, its block in the air
    PlayNewGame();

    EXPECT_EQ(dialogs.messages, QStringList{GameInProgressText});
    EXPECT_EQ(infoSeen, c.captions);
    const auto spawn = std::find_if(form->draws.begin(), form->draws.end(), [](const Drawn& d) { return d.at >= 110; });
    ASSERT_NE(spawn, form->draws.end());
    EXPECT_EQ(*spawn, (Drawn{c.newGameSpawnsAt, 5, 1, 1}));
    ASSERT_NE(spawn + 1, form->draws.end());
    EXPECT_EQ(*(spawn + 1), (Drawn{c.newGameSpawnsAt + 1200, 5, 2, 1})) << "the new game falls at its own pace";

    EXPECT_EQ(highscoreChecks, std::vector<std::int32_t>{0});
    EXPECT_EQ(InfoText(), "Game Over");
    EXPECT_FALSE(TheGame().Playing);
    EXPECT_FALSE(form->PauseChecked());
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
    form->defaultShape = 7;
    dialogs.AnswerMessage(platform::ModalResult::Yes);
    c.schedule(*this);
    EndAt(c.newGameSpawnsAt + 1210);  // the new game's block in the air
    PlayNewGame();

    const auto spawn = std::find_if(form->draws.begin(), form->draws.end(),
                                    [&c](const Drawn& d) { return d.at >= c.newGameSpawnsAt && d.y == 1; });
    ASSERT_NE(spawn, form->draws.end());
    EXPECT_EQ(*spawn, (Drawn{c.newGameSpawnsAt, 5, 1, 1}));
    ASSERT_NE(spawn + 1, form->draws.end());
    EXPECT_EQ(*(spawn + 1), (Drawn{c.newGameSpawnsAt + 1200, 5, 2, 1}));
    for (const auto& [at, name] : sounds) EXPECT_LT(at, c.newGameSpawnsAt) << name << " after the new game began";
    EXPECT_EQ(TheGame().CurrentGame.Score, 0);
    EXPECT_EQ(TheGame().CurrentGame.Lines, 0);
    EXPECT_EQ(highscoreChecks.size(), c.highscoreChecks);
    EXPECT_EQ(InfoText(), "Game Over");
    EXPECT_FALSE(form->PauseChecked());
}

INSTANTIATE_TEST_SUITE_P(Loop, NewGameTakesOverTest,
                         ::testing::Values(
                             // Paused at 30, resumed at 60: the countdown runs until 1560.
                             TakeOverCase{"DuringACountdown",
                                          [](LoopTest& t) {
                                              t.context.Options.Countdown = true;
                                              t.time.KeyAt(30, t.form.get(), Qt::Key_P);
                                              t.time.KeyAt(60, t.form.get(), Qt::Key_P);
                                              t.time.At(110, [&t] { t.form->MainMenuGameNewClassicModeClick(); });
                                          },
                                          110, 1},
                             // The square dropped at 40 completes rows 23 and 24, which scroll
                             // away from 60 to 120.
                             TakeOverCase{"DuringARowRemoval",
                                          [](LoopTest& t) {
                                              t.context.Options.Smooth = true;
                                              t.time.At(0, [] {
                                                  SetRow(23, "11111..1111");
                                                  SetRow(24, "11111..1111");
                                              });
                                              t.time.KeyAt(30, t.form.get(), Qt::Key_Space);
                                              t.time.At(70, [&t] { t.form->MainMenuGameNewClassicModeClick(); });
                                          },
                                          70, 1},
                             // Ended at 110: the block moves at 120, the game is over at 170 and
                             // its score qualifies; New comes while the name is asked for.
                             TakeOverCase{"DuringTheNamePrompt",
                                          [](LoopTest& t) {
                                              t.qualifies = true;
                                              t.form->enterHighscore = [&t] {
                                                  t.qualifies = false;
                                                  t.form->MainMenuGameNewClassicModeClick();
                                              };
                                              t.EndAt(110);
                                          },
                                          170, 2}),
                         CaseName{});

struct PauseCase {
    const char* name;
    bool countdown;
    std::map<std::uint32_t, QString> captions;
    std::uint32_t firstMoveAt;  // paused in step 2: 58 steps remain after the resume
};
using PauseTest = LoopCaseTest<PauseCase>;

TEST_P(PauseTest, HoldsTheBlockAndResumes) {
    const PauseCase& c = GetParam();
    context.Options.Countdown = c.countdown;
    time.KeyAt(30, form.get(), Qt::Key_P);
    time.KeyAt(1010, form.get(), Qt::Key_P);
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

TEST_F(LoopTest, NewGameStartsAtLevelOneWithZeroCountsAndThePreviewOn) {
    TheGame().CurrentGame.Score = 999;
    TheGame().CurrentGame.Lines = 45;
    TheGame().CurrentGame.Level = 2;
    form->Session().UpdateScore();
    form->Session().NextLevel();
    form->LabelInfo->setText(QStringLiteral("Game Over"));
    form->LabelInfo->show();
    context.Options.NextBlock = false;
    sounds.clear();

    QStringList shown;
    bool previewOn = false;
    QImage preview;
    time.At(10, [&] {
        shown << form->LabelScoreVal->text() << form->LabelLinesVal->text() << form->LabelLevelVal->text();
        for (QLabel* label : form->LabelScoringVal) shown << label->text();
        previewOn = context.Options.NextBlock;
        preview = form->ImgNext->Picture();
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
    EXPECT_TRUE(SoundNames(10).empty()) << "no level sound at the start";
}

TEST_F(LoopTest, AGameWithoutInputEndsByItselfWithGameOver) {
    const auto started = std::chrono::steady_clock::now();
    PlayNewGame();
    const double wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    std::printf("[ figures  ] %.1f s of play took %.1f ms\n", time.Elapsed() / 1000.0, wallMs);

    EXPECT_GT(time.Elapsed(), 60000u);  // upright bars stack to the top: about a hundred rows of falling
    EXPECT_TRUE(TheGame().GameOver);
    EXPECT_FALSE(TheGame().Playing);
    EXPECT_EQ(InfoText(), "Game Over");
    EXPECT_EQ(highscoreChecks.size(), 1u);
    EXPECT_FALSE(form->MainMenuGamePause->isEnabled());
}

}  // namespace
}  // namespace kelmaro::loop_tests
