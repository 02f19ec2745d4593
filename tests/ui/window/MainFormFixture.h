#pragma once
// A main window made and shown as start-up makes it, in a scratch game folder
// of its own, with the default settings but automatic pause off (unless a
// test gives its own settings). Simulated time is its clock and its game
// timer, the shapes are chosen, and message boxes and prompts are answered
// without showing. The window notes when it draws the falling block and
// every caption of its info label.
#include <gtest/gtest.h>

#include <QApplication>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "game/GameState.h"
#include "settings/Options.h"
#include "tests/support/FilesInFolder.h"
#include "tests/support/GameLanguage.h"
#include "tests/support/GameStandIns.h"
#include "tests/support/RecordingShell.h"
#include "tests/support/ScratchGameFolder.h"
#include "tests/support/ScriptedActivation.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/WindowTime.h"
#include "tests/ui/window/MainFormWidgets.h"
#include "ui/app/EmbeddedResources.h"
#include "ui/app/Startup.h"
#include "ui/window/BlockGraphics.h"
#include "ui/window/MainForm.h"

namespace kelmaro {

using testing_support::Drawn;

class ScriptedForm : public TMainForm {
public:
    ScriptedForm(const testing_support::SimulatedTime& time, const TOptionsRec& options, const GameState& game)
        : TMainForm(options, game), time_(time) {}

    void DrawBlock(const TBlockRec& block) override {
        draws.push_back({time_.Elapsed(), block.X, block.Y, block.Rotation});
        TMainForm::DrawBlock(block);
    }
    void ShowInfo(std::string_view text) override {
        captions.emplace_back(text);
        TMainForm::ShowInfo(text);
    }
    void DrawNextBlock(const TBlockRec& block) override {
        if (beforePreview) beforePreview(block);
        TMainForm::DrawNextBlock(block);
    }

    std::vector<Drawn> draws;
    std::vector<std::string> captions;  // every caption the info label was given, in order
    // Runs when the preview is about to be drawn anew (after each new block),
    // while it still shows what it showed before.
    std::function<void(const TBlockRec&)> beforePreview;

private:
    const testing_support::SimulatedTime& time_;
};

// The block pictures and tiles as the art makes them for a scale and look,
// apart from the window's own: what a drawing at that scale must look like.
struct ReferenceArt {
    explicit ReferenceArt(int blockScale, tilegen::TileLook look = tilegen::TileLook::Classic) : scale(blockScale) {
        EXPECT_TRUE(tiles.Load());
        tiles.SetLook(look);
        GenerateGraphics(blocks, tiles, scale);
    }
    int scale;
    TileSets tiles;
    platform::ImageList blocks{60, 60};
};

// Windows start with the automatic pause off, so that the offscreen platform
// cannot pause a game by itself; task-switch tests turn it on and drive the
// switches themselves.
inline const std::string NoAutoPauseSettings = "[General]\r\nAutoPause=0\r\n";
inline const std::string AutoPauseSettings = "[General]\r\nAutoPause=1\r\n";

class MainFormFixture : public ::testing::Test {
public:
    explicit MainFormFixture(const std::string& settings = NoAutoPauseSettings)
        : folder{KELMARO_GAME_FOLDER, settings} {}

    void SetUp() override {
        QApplication::setQuitOnLastWindowClosed(false);
        LoadEmbeddedResources();
        auto window = std::make_unique<ScriptedForm>(time, context.Options, context.Game);
        form = window.get();
        program = StartUp(context, std::move(window));
        form->show();
        time.SetLimit(15 * 60 * 1000);
    }
    void TearDown() override { program.reset(); }

    // Plays a game from the New command to its end, with simulated time
    // standing in for the event loop; schedule its input first.
    void PlayNewGame() {
        program->MainMenuGameNewClassicModeClick();
        RunWhileTheGameRuns();
    }
    void RunWhileTheGameRuns() {
        time.Drive([this] { return program->Session().Running(); });
    }
    void EndAt(std::uint32_t ms) {
        time.At(ms, [this] { program->MainMenuGameEndClick(); });
    }
    GameState& Game() { return context.Game; }
    QString InfoText() const { return testing_support::InfoText(*form); }

    testing_support::ScratchGameFolder folder;
    testing_support::RecordingShell shell;
    testing_support::ScriptedActivation activation;
    testing_support::WindowTime time;  // the window's clock and game timer: moves only as a test drives it
    testing_support::DealtShapes shapes;
    GameContext context{testing_support::FilesInFolder(folder.AppDir()),
                        FileSystemCheck(),
                        shell,
                        activation,
                        time,
                        time,
                        time.AddTimer(),
                        shapes};
    testing_support::ScriptedDialogs dialogs;
    std::unique_ptr<MainController> program;
    ScriptedForm* form = nullptr;
};

// The same window made and started in the language a test is given.
class MainFormInLanguage : public MainFormFixture, public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        language.emplace(GetParam());
        MainFormFixture::SetUp();
    }
    void TearDown() override {
        MainFormFixture::TearDown();
        language.reset();
    }
    std::optional<testing_support::InLanguage> language;
};

}  // namespace kelmaro
