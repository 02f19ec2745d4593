#pragma once
// A main window made and shown as start-up makes it, in a scratch game folder
// of its own, with the default settings but automatic pause off; message
// boxes and prompts are answered without showing.
#include <gtest/gtest.h>

#include <memory>

#include "game/GameState.h"
#include "settings/Options.h"
#include "tests/support/FilesInFolder.h"
#include "tests/support/RecordingShell.h"
#include "tests/support/ScratchGameFolder.h"
#include "tests/support/ScriptedActivation.h"
#include "tests/support/SimulatedTime.h"
#include "ui/app/EmbeddedResources.h"
#include "ui/window/MainForm.h"

namespace kelmaro {

class MainFormFixture : public ::testing::Test {
protected:
    void SetUp() override {
        LoadEmbeddedResources();
        form = std::make_unique<TMainForm>(context);
        form->FormCreate();
        form->show();
    }
    void TearDown() override { form.reset(); }

    // Plays a game from the New command to its end, with time standing in
    // for the window's game timer; schedule its input first.
    void PlayNewGame(testing_support::SimulatedTime& time) {
        form->MainMenuGameNewClassicModeClick();
        time.Drive([this] { return form->Session().Running(); }, [this] { return form->GameDeadline(); },
                   [this] { form->DriveGame(); });
    }
    GameState& Game() { return form->Session().State(); }

    testing_support::ScratchGameFolder folder{KELMARO_GAME_FOLDER, "[General]\r\nAutoPause=0\r\n"};
    testing_support::RecordingShell shell;
    testing_support::ScriptedActivation activation;
    testing_support::SimulatedTime time;  // the window's clock: moves only as a test drives it
    GameContext context{testing_support::FilesInFolder(folder.AppDir()), FileSystemCheck(), shell, activation, time};
    testing_support::ScriptedDialogs dialogs;
    std::unique_ptr<TMainForm> form;
};

}  // namespace kelmaro
