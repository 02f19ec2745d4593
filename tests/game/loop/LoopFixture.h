#pragma once
// The game driver in simulated time with no window: a stand-in window notes
// every drawing of the falling block with its time, the info label, the menu
// states and the labels; a stand-in sound notes the effects and the music
// player; the shapes are chosen; the questions are answered as the test
// scripts them. Simulated time is the driver's clock and timer.
#include <gtest/gtest.h>

#include <climits>
#include <deque>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "game/BlockRecord.h"
#include "game/GameDriver.h"
#include "game/GameState.h"
#include "game/Playfield.h"
#include "highscores/HighscoreTable.h"
#include "platform/VirtualKeys.h"
#include "settings/Options.h"
#include "tests/support/GameStandIns.h"
#include "tests/support/SimulatedTime.h"

namespace kelmaro::loop_tests {
namespace {
template <typename Case>
auto operator<<(std::ostream& out, const Case& c) -> decltype(c.name, out) {
    return out << c.name;
}
}  // namespace

using testing_support::SimulatedTime;

using testing_support::Drawn;

// The running game's state as the tests compare it.
struct GameSnapshot {
    TBlockRec block;
    TPlayfield field;
    std::int32_t score, lines, level;
    std::uint32_t at;

    static GameSnapshot Take(const GameState& game, const SimulatedTime& time) {
        return {game.Block,    game.Playfield, game.CurrentGame.Score, game.CurrentGame.Lines, game.CurrentGame.Level,
                time.Elapsed()};
    }
    bool operator==(const GameSnapshot& o) const {
        return block.Placed == o.block.Placed && block.X == o.block.X && block.Y == o.block.Y &&
               block.Shape == o.block.Shape && block.Rotation == o.block.Rotation && field == o.field &&
               score == o.score && lines == o.lines && level == o.level && at == o.at;
    }
};

using Timed = std::vector<std::pair<std::uint32_t, std::string>>;

// How long a block waits per row at levels 1 to 10: 60, 50, 40, 32, 25, 19,
// 14, 11, 8 and 6 steps of 20 ms (index 0 unused).
inline constexpr std::uint32_t RowWaitMs[11] = {0, 1200, 1000, 800, 640, 500, 380, 280, 220, 160, 120};

class RecordingWindow : public testing_support::QuietWindow {
public:
    explicit RecordingWindow(const SimulatedTime& time) : time_(time) {}

    void DrawBlock(const TBlockRec& block) override {
        draws.push_back({time_.Elapsed(), block.X, block.Y, block.Rotation});
    }
    void DrawNextBlock(const TBlockRec& block) override { preview.push_back(block.NextShape); }
    void ShowInfo(std::string_view text) override {
        captions.emplace_back(text);
        info = std::string(text);
    }
    void HideInfo() override { info = "hidden"; }
    void ShowScore(std::int32_t score, std::int32_t lines) override { shownScore = {score, lines}; }
    void ShowLevel(std::int32_t level, std::int32_t placePoints, const std::int32_t (&rowPoints)[4]) override {
        shownLevel = {level, placePoints, rowPoints[0], rowPoints[1], rowPoints[2], rowPoints[3]};
    }
    void SetPauseChecked(bool checked) override { pauseChecked = checked; }
    void EnableGameItems(bool enabled) override { gameItemsEnabled = enabled; }

    std::vector<Drawn> draws;
    std::vector<int> preview;           // the next shape at each drawing of the preview
    std::vector<std::string> captions;  // every caption the info label was given, in order
    std::string info = "hidden";        // the info label now
    std::pair<std::int32_t, std::int32_t> shownScore{};
    std::vector<std::int32_t> shownLevel;  // level, then the points of the scoring table
    bool pauseChecked = false;
    bool gameItemsEnabled = false;  // Pause and End

private:
    const SimulatedTime& time_;
};

class RecordingSound : public GameSound {
public:
    explicit RecordingSound(const SimulatedTime& time) : time_(time) {}
    void PlaySoundEvent(SoundEvent event) override { sounds.emplace_back(time_.Elapsed(), SoundName(event)); }
    void PlayMusic() override { music.emplace_back(time_.Elapsed(), "Play"); }
    void StopMusic() override { music.emplace_back(time_.Elapsed(), "Stop"); }

    Timed sounds;
    Timed music;  // the music player's stops and plays

private:
    const SimulatedTime& time_;
};

// The new-game question (answered No unless the test answers it), the name
// entry and the window's close box.
class ScriptedQuestions : public GameQuestions {
public:
    bool ConfirmNewGame() override {
        ++newGameQuestions;
        if (whileAsked) whileAsked();  // the player thinks it over
        if (answers.empty()) return false;
        const bool yes = answers.front();
        answers.pop_front();
        return yes;
    }
    void EnterHighscore(const THighscoreRec& game) override {
        enteredScores.push_back(game.Score);
        if (whileEntering) whileEntering();
    }
    // The window closes as its close box closes it: the game hears the close query.
    void CloseWindow() override {
        windowOpen = false;
        if (closeQuery) closeQuery();
    }

    std::deque<bool> answers;
    std::function<void()> whileAsked;
    std::function<void()> whileEntering;  // runs inside the name entry
    std::function<void()> closeQuery;
    int newGameQuestions = 0;
    std::vector<std::int32_t> enteredScores;
    bool windowOpen = true;
};

class LoopTest : public ::testing::Test {
public:
    LoopTest() {
        // Every game over reaches the table, so that each one's name entry
        // shows the final score.
        highscores[HighscoreCount].Score = INT32_MIN;
        questions.closeQuery = [this] { driver.CloseQuery(); };
        time.SetLimit(15 * 60 * 1000);
    }

    // Plays a game from the New command to its end; schedule its input first.
    void PlayNewGame() {
        driver.NewGame();
        RunWhileTheGameRuns();
    }
    void RunWhileTheGameRuns() {
        time.Drive([this] { return driver.Session().Running(); });
    }
    void KeyAt(std::uint32_t ms, std::uint16_t key) {
        time.At(ms, [this, key] { driver.KeyDown(key); });
    }
    void EndAt(std::uint32_t ms) {
        time.At(ms, [this] { driver.EndGame(); });
    }
    // The close box: the window goes, and the game hears the close query.
    void CloseBox() {
        questions.windowOpen = false;
        driver.CloseQuery();
    }
    // Changes the game from outside (a chosen level, a prepared well); the
    // driver then plans again.
    void Change(const std::function<void(GameState&)>& change) {
        change(game);
        driver.Update();
    }
    // Notes the info label's caption (or "hidden") at a simulated time.
    void ProbeInfoAt(std::uint32_t ms) {
        time.At(ms, [this, ms] { infoSeen[ms] = window.info; });
    }
    // Plays a game, paused and resumed by the input scheduled first, and checks
    // the captions seen and when the block first moves down after the resume.
    void PlayAndExpectCaptionsThenFirstMoveAt(const std::map<std::uint32_t, std::string>& captions,
                                              std::uint32_t firstMoveAt) {
        for (const auto& [at, caption] : captions) ProbeInfoAt(at);
        EndAt(firstMoveAt + 10);
        PlayNewGame();

        EXPECT_EQ(infoSeen, captions);
        ASSERT_GE(window.draws.size(), 2u);
        EXPECT_EQ(window.draws[1], (Drawn{firstMoveAt, 5, 2, 1}));
    }

    std::vector<std::string> SoundNames(std::uint32_t untilMs = UINT32_MAX) const {
        std::vector<std::string> names;
        for (const auto& [at, name] : sound.sounds)
            if (at <= untilMs) names.push_back(name);
        return names;
    }

    SimulatedTime time;
    GameState game;
    TOptionsRec options;
    THighscoreTable highscores;
    RecordingWindow window{time};
    RecordingSound sound{time};
    testing_support::DealtShapes shapes;
    ScriptedQuestions questions;
    GameDriver driver{GameParts{game, window, sound, shapes, options, highscores}, time, time, questions};
    std::map<std::uint32_t, std::string> infoSeen;
};

// Fills interior row `row` of the well from a text of 11 characters: a digit
// is a settled cell of that shape, anything else is empty.
inline void SetRow(GameState& game, int row, const char* cells) {
    for (int col = FirstInteriorColumn; col <= LastInteriorColumn; ++col) {
        const char c = cells[col - 1];
        game.Playfield[col][row] = (c >= '1' && c <= '7') ? static_cast<std::uint8_t>(c - '0') : EmptyCell;
    }
}

// The interior as text, only the rows that hold something.
inline std::map<int, std::string> FieldRows(const GameState& game) {
    std::map<int, std::string> rows;
    for (int row = 0; row <= LastInteriorRow; ++row) {
        std::string text;
        for (int col = FirstInteriorColumn; col <= LastInteriorColumn; ++col) {
            const std::uint8_t cell = game.Playfield[col][row];
            text += cell == EmptyCell ? '.' : static_cast<char>('0' + cell);
        }
        if (text != std::string(11, '.')) rows[row] = text;
    }
    return rows;
}

// A table of cases, each run on a fresh driver; a case's `name` names its test.
template <typename Case>
class LoopCaseTest : public LoopTest, public ::testing::WithParamInterface<Case> {};

struct CaseName {
    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return info.param.name;
    }
};

}  // namespace kelmaro::loop_tests
