#pragma once
// A main window in simulated time for game-loop and row-removal tests: it deals
// chosen shapes, notes every drawing of the falling block and every sound with
// its time, and counts the highscore checks. Simulated time stands in for the
// window's game timer.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "game/BlockRecord.h"
#include "game/GameSession.h"
#include "game/GameState.h"
#include "game/Playfield.h"
#include "settings/Options.h"
#include "tests/support/FilesInFolder.h"
#include "tests/support/RecordingShell.h"
#include "tests/support/ScratchGameFolder.h"
#include "tests/support/ScriptedActivation.h"
#include "tests/support/SimulatedTime.h"
#include "ui/app/EmbeddedResources.h"
#include "ui/window/MainForm.h"

// Readable failure messages for captions and for the cases of a table.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace kelmaro::loop_tests {
namespace {
template <typename Case>
auto operator<<(std::ostream& out, const Case& c) -> decltype(c.name, out) {
    return out << c.name;
}
}  // namespace

using testing_support::ScratchGameFolder;
using testing_support::ScriptedDialogs;
using testing_support::SimulatedTime;

// One drawing of the falling block: when, where and how it was turned.
struct Drawn {
    std::uint32_t at;
    int x, y, rotation;
    bool operator==(const Drawn&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Drawn& d) {
    return out << "{at " << d.at << " x " << d.x << " y " << d.y << " rot " << d.rotation << "}";
}

class ScriptedForm : public TMainForm {
public:
    ScriptedForm(SimulatedTime& time, GameContext& context) : TMainForm(context), time_(time) {}

    std::deque<int> shapes;  // shapes (1..7) dealt in order, then defaultShape
    int defaultShape = 1;
    std::vector<Drawn> draws;

    int RandomInt(int n) override {
        int shape = defaultShape;
        if (!shapes.empty()) {
            shape = shapes.front();
            shapes.pop_front();
        }
        return n == 7 ? shape - 1 : 0;
    }

    void DrawBlock(const TBlockRec& block) override {
        draws.push_back({time_.Elapsed(), block.X, block.Y, block.Rotation});
        TMainForm::DrawBlock(block);
    }

    // Sound events and highscore checks go to the test.
    std::function<void(std::string_view)> soundSink;
    std::function<bool()> scoreQualifies;
    void PlaySoundEvent(SoundEvent event) override {
        if (soundSink) soundSink(SoundName(event));
    }
    bool ScoreQualifies(std::int32_t) override { return scoreQualifies && scoreQualifies(); }
    std::function<void()> enterHighscore;  // runs inside the name prompt
    void EnterHighscore() override {
        if (enterHighscore) enterHighscore();
    }

    // The music player's stops and plays, and every caption the info label
    // was given, in order.
    std::vector<std::pair<std::uint32_t, std::string>> music;
    std::vector<std::string> captions;
    void PlayMusic() override { music.emplace_back(time_.Elapsed(), "Play"); }
    void StopMusic() override { music.emplace_back(time_.Elapsed(), "Stop"); }
    void ShowInfo(std::string_view text) override {
        captions.emplace_back(text);
        TMainForm::ShowInfo(text);
    }

private:
    SimulatedTime& time_;
};

// The game of the window under test.
inline GameState* shownGame = nullptr;
inline GameState& TheGame() { return *shownGame; }

// The running game's state as the tests compare it.
struct GameSnapshot {
    TBlockRec block;
    TPlayfield field;
    std::int32_t score, lines, level;
    std::uint32_t at;

    static GameSnapshot Take(const SimulatedTime& time) {
        const GameState& game = TheGame();
        return {game.Block,    game.Playfield, game.CurrentGame.Score, game.CurrentGame.Lines, game.CurrentGame.Level,
                time.Elapsed()};
    }
    bool operator==(const GameSnapshot& o) const {
        return block.Placed == o.block.Placed && block.X == o.block.X && block.Y == o.block.Y &&
               block.Shape == o.block.Shape && block.Rotation == o.block.Rotation && field == o.field &&
               score == o.score && lines == o.lines && level == o.level && at == o.at;
    }
};

// Fills interior row `row` from a text of 11 characters: a digit is a settled
// cell of that shape, anything else is empty.
inline void SetRow(int row, const char* cells) {
    for (int col = FirstInteriorColumn; col <= LastInteriorColumn; ++col) {
        const char c = cells[col - 1];
        TheGame().Playfield[col][row] = (c >= '1' && c <= '7') ? static_cast<std::uint8_t>(c - '0') : EmptyCell;
    }
}

inline std::string RowText(int row) {
    std::string text;
    for (int col = FirstInteriorColumn; col <= LastInteriorColumn; ++col) {
        const std::uint8_t cell = TheGame().Playfield[col][row];
        text += cell == EmptyCell ? '.' : static_cast<char>('0' + cell);
    }
    return text;
}

// The interior as text, only the rows that hold something.
inline std::map<int, std::string> FieldRows() {
    std::map<int, std::string> rows;
    for (int row = 0; row <= LastInteriorRow; ++row) {
        const std::string text = RowText(row);
        if (text != std::string(11, '.')) rows[row] = text;
    }
    return rows;
}

// Windows start with the automatic pause off, so that the offscreen platform
// cannot pause a game by itself; task-switch tests turn it on and drive the
// switches themselves.
inline const std::string NoAutoPauseSettings = "[General]\r\nAutoPause=0\r\n";
inline const std::string AutoPauseSettings = "[General]\r\nAutoPause=1\r\n";

class LoopTest : public ::testing::Test {
public:
    // settings: the text of the window's Kelmaro.ini.
    explicit LoopTest(const std::string& settings = NoAutoPauseSettings) : folder{KELMARO_GAME_FOLDER, settings} {}

    void SetUp() override {
        QApplication::setQuitOnLastWindowClosed(false);
        LoadEmbeddedResources();
        form = std::make_unique<ScriptedForm>(time, context);
        form->FormCreate();
        shownGame = &form->Session().State();
        form->soundSink = [this](std::string_view name) { sounds.emplace_back(time.Elapsed(), name); };
        form->scoreQualifies = [this] {
            highscoreChecks.push_back(TheGame().CurrentGame.Score);
            return qualifies;
        };
        form->show();
        dialogs.messages.clear();
        time.SetLimit(15 * 60 * 1000);
    }

    // Plays a game from the New command to its end; schedule its input first.
    void PlayNewGame() {
        form->MainMenuGameNewClassicModeClick();
        RunWhileTheGameRuns();
    }
    // Removes the full rows as after a landed block, with its waits.
    void LineCheck() {
        form->Session().LineCheck(time.Now());
        form->DriveGame();
        RunWhileTheGameRuns();
    }
    void RunWhileTheGameRuns() {
        time.Drive([this] { return form->Session().Running(); }, [this] { return form->GameDeadline(); },
                   [this] { form->DriveGame(); });
    }
    void EndAt(std::uint32_t ms) {
        time.At(ms, [this] { form->MainMenuGameEndClick(); });
    }
    // Notes the info label's caption (or "hidden") at a simulated time.
    void ProbeInfoAt(std::uint32_t ms) {
        time.At(ms, [this, ms] { infoSeen[ms] = InfoText(); });
    }
    // Plays a game, paused and resumed by the input scheduled first, and checks
    // the captions seen and when the block first moves down after the resume.
    void PlayAndExpectCaptionsThenFirstMoveAt(const std::map<std::uint32_t, QString>& captions,
                                              std::uint32_t firstMoveAt) {
        for (const auto& [at, caption] : captions) ProbeInfoAt(at);
        EndAt(firstMoveAt + 10);
        PlayNewGame();

        EXPECT_EQ(infoSeen, captions);
        ASSERT_GE(form->draws.size(), 2u);
        EXPECT_EQ(form->draws[1], (Drawn{firstMoveAt, 5, 2, 1}));
    }
    QString InfoText() const {
        return form->LabelInfo->isHidden() ? QStringLiteral("hidden") : form->LabelInfo->text();
    }

    std::vector<std::string> SoundNames(std::uint32_t untilMs = UINT32_MAX) const {
        std::vector<std::string> names;
        for (const auto& [at, name] : sounds)
            if (at <= untilMs) names.push_back(name);
        return names;
    }

    ScratchGameFolder folder;
    testing_support::RecordingShell shell;
    testing_support::ScriptedActivation activation;
    SimulatedTime time;
    GameContext context{testing_support::FilesInFolder(folder.AppDir()), FileSystemCheck(), shell, activation, time};
    ScriptedDialogs dialogs;
    std::unique_ptr<ScriptedForm> form;
    std::vector<std::pair<std::uint32_t, std::string>> sounds;
    std::vector<std::int32_t> highscoreChecks;  // the score at each check
    bool qualifies = false;                     // the answer of each check
    std::map<std::uint32_t, QString> infoSeen;
};

// A table of cases, each run on a fresh window; a case's `name` names its test.
template <typename Case>
class LoopCaseTest : public LoopTest, public ::testing::WithParamInterface<Case> {};

struct CaseName {
    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return info.param.name;
    }
};

}  // namespace kelmaro::loop_tests
