// The driver's game timer on the real clock: armed at the game's next
// deadline, and enough on its own to keep a game going.
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>
#include <optional>

#include "game/GameDriver.h"
#include "highscores/HighscoreTable.h"
#include "platform/Clock.h"
#include "platform/TickTimer.h"
#include "platform/VirtualKeys.h"
#include "settings/Options.h"
#include "tests/support/GameStandIns.h"

namespace kelmaro {
namespace {

// The program's timer, noting the tick count it was last armed for.
class WatchedTimer : public platform::Timer {
public:
    explicit WatchedTimer(platform::Clock& clock) : clock_(clock) {}
    void OnTimeout(std::function<void()> onTimeout) override { timer_.OnTimeout(std::move(onTimeout)); }
    void Start(std::uint32_t ticks) override {
        armedFor = clock_.TickCount() + ticks;
        timer_.Start(ticks);
    }
    void Stop() override {
        armedFor.reset();
        timer_.Stop();
    }
    std::optional<std::uint32_t> armedFor;

private:
    platform::Clock& clock_;
    platform::TickTimer timer_;
};

class NoQuestions : public GameQuestions {
public:
    bool ConfirmNewGame() override { return false; }
    void EnterHighscore(const THighscoreRec&) override {}
    void CloseWindow() override {}
};

class GameTimerTest : public ::testing::Test {
protected:
    platform::RealClock clock;
    WatchedTimer timer{clock};
    GameState game;
    TOptionsRec options;
    THighscoreTable highscores;
    testing_support::QuietWindow window;
    testing_support::QuietSound sound;
    ClockSeededChance chance;
    NoQuestions questions;
    GameDriver driver{GameParts{game, window, sound, chance, options, highscores}, clock, timer, questions};
};

TEST_F(GameTimerTest, IsArmedAtTheEndOfTheRowAndForTheStepOfAKey) {
    const std::uint32_t before = clock.TickCount();
    driver.NewGame();
    const std::uint32_t after = clock.TickCount();
    ASSERT_TRUE(timer.armedFor.has_value());
    EXPECT_GE(*timer.armedFor - before, 1200u) << "armed for the row's last step, not for every step";
    EXPECT_LE(*timer.armedFor - after, 1200u);

    driver.KeyDown(platform::VK_LEFT);
    ASSERT_TRUE(timer.armedFor.has_value());
    EXPECT_LE(*timer.armedFor - clock.TickCount(), 20u) << "a key acts at the next step";
}

TEST_F(GameTimerTest, TheTimerAloneMovesARunningGame) {
    driver.NewGame();
    game.CurrentGame.Level = 10;  // a row every 120 ms
    driver.Update();
    const std::uint8_t rowAtStart = game.Block.Y;
    // Nothing but the driver's own timer moves the game here; how seldom it
    // wakes is measured by the game benchmark.
    QEventLoop loop;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (game.Block.Y - rowAtStart >= 3) loop.quit();
    });
    watch.start(10);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_GE(game.Block.Y - rowAtStart, 3) << "the game went on in real time";
}

}  // namespace
}  // namespace kelmaro
