// The window's game timer on the real clock: a running game sleeps until its
// next deadline instead of waking (or spinning) every step.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include <sys/resource.h>

#include "platform/Clock.h"
#include "platform/VirtualKeys.h"
#include "settings/Options.h"
#include "tests/support/ScratchGameFolder.h"
#include "tests/support/SimulatedTime.h"
#include "ui/EmbeddedResources.h"
#include "ui/MainForm.h"

namespace kelmaro {
namespace {

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

class GameTimerTest : public ::testing::Test {
protected:
    void SetUp() override {
        QApplication::setQuitOnLastWindowClosed(false);
        LoadEmbeddedResources();
        form = std::make_unique<TMainForm>(FilesInFolder(folder.AppDir()));
        form->FormCreate();
        form->show();
    }
    testing_support::ScriptedDialogs dialogs;  // no box may wait for an answer
    testing_support::ScratchGameFolder folder{KELMARO_GAME_FOLDER, "[General]\r\nAutoPause=0\r\n"};
    std::unique_ptr<TMainForm> form;
};

TEST_F(GameTimerTest, IsArmedAtTheEndOfTheRowAndForTheStepOfAKey) {
    form->MainMenuGameNewClassicModeClick();
    const std::uint32_t started = platform::GetTickCount();
    ASSERT_TRUE(form->GameDeadline().has_value());
    EXPECT_NEAR(static_cast<double>(*form->GameDeadline() - started), 1200.0, 2.0) << "armed for every step";

    form->Session().GameKeyDown(platform::VK_LEFT);
    form->DriveGame();
    ASSERT_TRUE(form->GameDeadline().has_value());
    EXPECT_LE(*form->GameDeadline() - platform::GetTickCount(), 20u) << "a key acts at the next step";
}

TEST_F(GameTimerTest, ARunningGameSleepsBetweenItsDeadlines) {
    form->MainMenuGameNewClassicModeClick();
    form->Session().State().CurrentGame.Level = 10;  // a row every 120 ms
    form->DriveGame();
    const std::uint8_t rowAtStart = form->Session().State().Block.Y;
    const double cpuBefore = CpuSeconds();
    QEventLoop loop;
    QTimer::singleShot(600, &loop, &QEventLoop::quit);
    loop.exec();
    const double cpu = CpuSeconds() - cpuBefore;

    EXPECT_GE(form->Session().State().Block.Y - rowAtStart, 3) << "the game went on in real time";
    // A loop waking every millisecond or spinning would burn a good part of
    // the 0.6 s here.
    EXPECT_LT(cpu, 0.15);
}

}  // namespace
}  // namespace kelmaro
