// The game session with no window and no driver: stand-ins note what the
// game shows and plays, the test keeps the time, moves it on only through
// Advance and acts on the outcomes itself. No Qt is linked into this program.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/GameSession.h"
#include "highscores/HighscoreTable.h"
#include "platform/VirtualKeys.h"
#include "settings/Options.h"
#include "tests/support/GameStandIns.h"
#include "tests/support/StepGridCases.h"

namespace kelmaro {
namespace {

// Shows, plays and deals at the time the test keeps.
class ScriptedWindow : public testing_support::QuietWindow, public GameSound, public Chance {
public:
    void Randomize() override {}
    int RandomInt(int n) override { return n == 7 ? shape - 1 : 0; }
    void DrawBlock(const TBlockRec& b) override { draws.push_back({now, b.X, b.Y, b.Rotation}); }
    void DrawNextBlock(const TBlockRec&) override { ++spawns; }
    void ShowInfo(std::string_view text) override { shown.emplace_back(now, std::string(text)); }
    void PlaySoundEvent(SoundEvent event) override { sounds.emplace_back(SoundName(event)); }
    void PlayMusic() override { music.push_back("play"); }
    void StopMusic() override { music.push_back("stop"); }

    struct Drawn {
        std::uint32_t at;
        int x, y, rotation;
        bool operator==(const Drawn&) const = default;
    };
    std::uint32_t now = 0;
    int shape = 1;  // the shape dealt every time
    int spawns = 0;
    std::vector<Drawn> draws;
    std::vector<std::pair<std::uint32_t, std::string>> shown;
    std::vector<std::string> sounds;
    std::vector<std::string> music;
};

class WindowlessLoopTest : public ::testing::Test {
public:  // for the cases' inputs
    // Runs action once the clock reaches atMs, before the session advances.
    void At(std::uint32_t atMs, std::function<void()> action) { script_.emplace(atMs, std::move(action)); }

    // What the owner of a session does with the outcomes of a call: the
    // question (the player thinks it over, the game held, then answers) and
    // the highscore check after a game over.
    void Act(const SessionOutcomes& outcomes) {
        for (const SessionOutcome& next : outcomes) {
            if (std::holds_alternative<outcome::ConfirmNewGame>(next)) {
                Act(session.Hold(window.now));
                window.now += thinkMs;
                Act(session.Release(window.now));
                if (answerYes) Act(session.StartNewGame(window.now));
            } else if (const auto* over = std::get_if<outcome::GameOver>(&next)) {
                checkedScores.push_back(over->score);
            }
        }
    }
    void Input(SessionOutcomes (GameSession::*entry)(std::uint32_t)) { Act((session.*entry)(window.now)); }
    void Key(std::uint16_t key) { Act(session.GameKeyDown(key, window.now)); }

    // Starts a game and moves time from one deadline or scripted input to the
    // next until the game is over. between() runs after every Advance and
    // may give input.
    void PlayNewGame(const std::function<void()>& between = {}) {
        Input(&GameSession::NewGameCommand);
        for (;;) {
            while (!script_.empty() && script_.begin()->first <= window.now) {
                auto action = std::move(script_.begin()->second);
                script_.erase(script_.begin());
                action();
            }
            Act(session.Advance(window.now));
            if (between) {
                between();
                Act(session.Advance(window.now));  // as the driver does after every input
            }
            if (!session.Running()) return;
            std::optional<std::uint32_t> next = session.NextDeadline();
            if (!script_.empty() && (!next || script_.begin()->first < *next)) next = script_.begin()->first;
            ASSERT_TRUE(next.has_value()) << "the game stands still with nothing to come";
            window.now = std::max(window.now, *next);
            ASSERT_LT(window.now, 3'600'000u) << "the game never ended";
        }
    }

    ScriptedWindow window;
    GameState game;
    TOptionsRec options;
    THighscoreTable highscores;
    GameSession session{GameParts{game, window, window, window, options, highscores}};
    std::uint32_t thinkMs = 0;  // how long the new-game question stays open
    bool answerYes = false;
    std::vector<std::int32_t> checkedScores;  // the score of each game over

private:
    std::multimap<std::uint32_t, std::function<void()>> script_;
};

TEST_F(WindowlessLoopTest, BlockFallsARowEveryLevelWaitAndAKeyActsAtTheNextStep) {
    At(30, [this] { Key(platform::VK_LEFT); });
    At(2500, [this] { Input(&GameSession::EndGameCommand); });
    PlayNewGame();

    using D = ScriptedWindow::Drawn;
    ASSERT_GE(window.draws.size(), 4u);
    EXPECT_EQ(window.draws[0], (D{0, 5, 1, 1}));     // spawned upright
    EXPECT_EQ(window.draws[1], (D{40, 4, 1, 1}));    // the key stored at 30 acts when step 3 starts
    EXPECT_EQ(window.draws[2], (D{1200, 4, 2, 1}));  // 60 steps of 20 ms at level 1
    EXPECT_EQ(window.draws[3], (D{2400, 4, 3, 1}));
    EXPECT_EQ(window.shown.back().second, "Game Over");
    EXPECT_EQ(checkedScores, std::vector<std::int32_t>{0});
    EXPECT_FALSE(session.Playing());
}

// The table of inputs in the middle of a row's wait (tests/support/StepGridCases.h),
// given to the session as its owner gives them.
class StepGridTest : public WindowlessLoopTest, public ::testing::WithParamInterface<testing_support::StepGridCase> {
public:
    void Give(testing_support::GridInput input) {
        using testing_support::GridInput;
        switch (input) {
        case GridInput::Up: Key(platform::VK_UP); break;
        case GridInput::P: Key(platform::VK_P); break;
        case GridInput::NewGame: Input(&GameSession::NewGameCommand); break;  // thought over, answered No
        case GridInput::MenuOpens: Input(&GameSession::Hold); break;
        case GridInput::MenuCloses: Input(&GameSession::Release); break;
        }
    }
};

TEST_P(StepGridTest, TheStepInWhichAnInputCameEndsOnTheGridOrWhenTheHoldIsOver) {
    options.Countdown = false;
    thinkMs = testing_support::QuestionOpenMs;
    for (const testing_support::GridEvent& event : GetParam().inputs)
        At(event.at, [this, input = event.input] { Give(input); });
    At(GetParam().firstMoveAt + 10, [this] { Input(&GameSession::EndGameCommand); });
    PlayNewGame();

    const auto secondRow =
        std::find_if(window.draws.begin(), window.draws.end(), [](const ScriptedWindow::Drawn& d) { return d.y == 2; });
    ASSERT_NE(secondRow, window.draws.end());
    EXPECT_EQ(secondRow->at, GetParam().firstMoveAt);
}

INSTANTIATE_TEST_SUITE_P(Session, StepGridTest, ::testing::ValuesIn(testing_support::StepGridCases()),
                         [](const auto& info) { return std::string(info.param.name); });

struct MusicCase {
    bool enabled, mute;
    std::vector<std::string> calls;
};

TEST_F(WindowlessLoopTest, PauseShowsPausedThenCountsDownAndTouchesMusicOnlyWhenBothSwitchesAreOn) {
    for (const MusicCase& c : {MusicCase{true, true, {"stop", "play"}}, MusicCase{true, false, {}},
                               MusicCase{false, true, {}}, MusicCase{false, false, {}}}) {
        window.shown.clear();
        window.music.clear();
        options.MusicEnabled = c.enabled;
        options.MusicMute = c.mute;
        const std::uint32_t start = window.now;
        At(start + 30, [this] { Key(platform::VK_P); });
        At(start + 1000, [this] { Input(&GameSession::PauseCommand); });
        At(start + 3000, [this] { Input(&GameSession::EndGameCommand); });
        PlayNewGame();

        std::vector<std::pair<std::uint32_t, std::string>> expected = {
            {30, "Paused"},
            {1000, "3"},
            {1500, "2"},
            {2000, "1"},
            {3050, "Game Over"}};  // End, the last row, the 50-ms line check
        for (auto& [at, text] : expected) at += start;
        EXPECT_EQ(window.shown, expected) << c.enabled << c.mute;
        EXPECT_EQ(window.music, c.calls) << c.enabled << c.mute;
    }
}

// Upright bars steered into the eleven columns and dropped: every round of
// eleven removes four rows at once and empties the well. After five rounds
// the bars fall unsteered into one column until one no longer fits. The
// counters must follow the scoring rules block by block, in their own
// numbers: 5 per level for placing a block and 1 per level for each row a
// hard drop falls; 250 per level for four rows at once, at the level before;
// a rise every 20 rows; 25000 per level for the empty well, at the level after.
TEST_F(WindowlessLoopTest, AWholeGameThroughAdvanceAloneScoresByTheRules) {
    constexpr int Rounds = 5;
    constexpr int SpawnColumn = 6;  // an upright bar's cells lie in box column 2
    std::deque<std::uint16_t> keys;
    int steered = 0;
    std::int32_t expectedScore = 0, expectedLines = 0, level = 1;
    std::vector<std::string> expectedSounds;
    int spawnsSeen = 0;

    PlayNewGame([&] {
        if (window.spawns != spawnsSeen) {
            spawnsSeen = window.spawns;
            if (steered < Rounds * WellColumns) {
                const int column = steered % WellColumns + 1;
                const std::uint16_t arrow = column < SpawnColumn ? platform::VK_LEFT : platform::VK_RIGHT;
                for (int i = 0; i < std::abs(column - SpawnColumn); ++i) keys.push_back(arrow);
                keys.push_back(platform::VK_SPACE);
                ++steered;
                // From the spawn at row 1 to the floor: 21 rows; placing and
                // dropping earn points at the level.
                expectedScore += 5 * level + 21 * level;
                expectedSounds.push_back("Drop");
                if (steered % WellColumns == 0) {
                    expectedScore += 250 * level;
                    expectedLines += 4;
                    expectedSounds.push_back("Zap");
                    if (expectedLines % 20 == 0) {
                        ++level;
                        expectedSounds.push_back("Level");
                    }
                    expectedSounds.push_back("Clear");
                    expectedScore += 25000 * level;
                }
            }
        }
        if (!keys.empty() && game.PendingKey == 0) {
            Key(keys.front());
            keys.pop_front();
        }
    });
    // Six unsteered bars fill column 6 from the floor to row 1; the seventh
    // has no room.
    for (int i = 0; i < 6; ++i) {
        expectedScore += 5 * level;
        expectedSounds.push_back("Place");
    }

    EXPECT_EQ(steered, Rounds * WellColumns);
    EXPECT_EQ(game.CurrentGame.Lines, expectedLines);
    EXPECT_EQ(game.CurrentGame.Lines, 20);
    EXPECT_EQ(game.CurrentGame.Level, 2);
    EXPECT_EQ(game.CurrentGame.Score, expectedScore);
    // Four rounds at level 1 (11 x 26 + 250 + 25000 each), the fifth rising to
    // level 2 before its bonus (286 + 250 + 50000), six places at level 2.
    EXPECT_EQ(expectedScore, 4 * 25536 + 50536 + 60);
    EXPECT_EQ(window.sounds, expectedSounds);
    EXPECT_TRUE(session.GameOver());
    EXPECT_EQ(checkedScores, std::vector<std::int32_t>{expectedScore});
    EXPECT_EQ(window.shown.back().second, "Game Over");
}

}  // namespace
}  // namespace kelmaro
