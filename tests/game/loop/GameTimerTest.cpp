// The window's game timer on the real clock: armed at the game's next
// deadline, and enough on its own to keep a game going.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include "platform/Clock.h"
#include "platform/VirtualKeys.h"
#include "settings/Options.h"
#include "tests/support/FilesInFolder.h"
#include "tests/support/RecordingShell.h"
#include "tests/support/ScratchGameFolder.h"
#include "tests/support/ScriptedActivation.h"
#include "tests/support/SimulatedTime.h"
#include "ui/app/EmbeddedResources.h"
#include "ui/window/MainForm.h"

namespace kelmaro {
namespace {

class GameTimerTest : public ::testing::Test {
protected:
    void SetUp() override {
        QApplication::setQuitOnLastWindowClosed(false);
        LoadEmbeddedResources();
        form = std::make_unique<TMainForm>(context);
        form->FormCreate();
        form->show();
    }
    testing_support::ScriptedDialogs dialogs;  // no box may wait for an answer
    testing_support::ScratchGameFolder folder{KELMARO_GAME_FOLDER, "[General]\r\nAutoPause=0\r\n"};
    testing_support::RecordingShell shell;
    testing_support::ScriptedActivation activation;
    platform::RealClock clock;
    GameContext context{testing_support::FilesInFolder(folder.AppDir()), FileSystemCheck(), shell, activation, clock};
    std::unique_ptr<TMainForm> form;
};

TEST_F(GameTimerTest, IsArmedAtTheEndOfTheRowAndForTheStepOfAKey) {
    const std::uint32_t before = clock.TickCount();
    form->MainMenuGameNewClassicModeClick();
    const std::uint32_t after = clock.TickCount();
    ASSERT_TRUE(form->GameDeadline().has_value());
    EXPECT_GE(*form->GameDeadline() - before, 1200u) << "armed for the row's last step, not for every step";
    EXPECT_LE(*form->GameDeadline() - after, 1200u);

    form->Session().GameKeyDown(platform::VK_LEFT);
    form->DriveGame();
    ASSERT_TRUE(form->GameDeadline().has_value());
    EXPECT_LE(*form->GameDeadline() - clock.TickCount(), 20u) << "a key acts at the next step";
}

TEST_F(GameTimerTest, TheTimerAloneMovesARunningGame) {
    form->MainMenuGameNewClassicModeClick();
    form->Session().State().CurrentGame.Level = 10;  // a row every 120 ms
    form->DriveGame();
    const std::uint8_t rowAtStart = form->Session().State().Block.Y;
    // Nothing but the window's own timer moves the game here; how seldom it
    // wakes is measured by the game benchmark.
    QEventLoop loop;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (form->Session().State().Block.Y - rowAtStart >= 3) loop.quit();
    });
    watch.start(10);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_GE(form->Session().State().Block.Y - rowAtStart, 3) << "the game went on in real time";
}

}  // namespace
}  // namespace kelmaro
