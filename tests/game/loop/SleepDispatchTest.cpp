// The game loop against a window whose sleep itself dispatches the events
// that arrive (as the real event dispatcher does), in simulated time and
// without Qt: a key, a pause and a question that come in the middle of a long
// sleep act on the loop at the step boundary where they always did.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <ostream>
#include <vector>

#include "game/GameLoop.h"
#include "game/GameState.h"
#include "game/GameWindow.h"
#include "platform/VirtualKeys.h"
#include "settings/Options.h"

namespace kelmaro {
namespace {

class SleepDispatchWindow : public QuietWindow {
public:
    SleepDispatchWindow() { SetGameWindow(this); }
    ~SleepDispatchWindow() override { SetGameWindow(nullptr); }

    // Runs action inside the sleep that reaches atMs.
    void At(std::uint32_t atMs, std::function<void()> action) { script_.emplace(atMs, std::move(action)); }

    std::uint32_t TickCount() override { return now_; }
    void ProcessMessages() override {}  // everything arrives while asleep
    void WaitForEvents(std::uint32_t timeoutMs) override {
        if (now_ > 60000) {
            std::fprintf(stderr, "simulated time passed a minute: the game never ended\n");
            std::abort();
        }
        const std::uint32_t deadline = now_ + timeoutMs;
        if (script_.empty() || script_.begin()->first > deadline) {
            now_ = deadline;
            return;
        }
        now_ = std::max(now_, script_.begin()->first);
        auto action = std::move(script_.begin()->second);
        script_.erase(script_.begin());
        action();
    }
    void DrawBlock(const TBlockRec& block) override { rows[now_] = block.Y; }
    int RandomInt(int) override { return 0; }  // straight bars
    bool ConfirmNewGame() override {
        now_ += 500;  // the player thinks it over, then answers No
        return false;
    }

    std::map<std::uint32_t, int> rows;  // the block's row at each drawing, by time

private:
    std::uint32_t now_ = 0;
    std::multimap<std::uint32_t, std::function<void()>> script_;
};

struct DispatchCase {
    const char* name;
    std::vector<std::pair<std::uint32_t, void (*)()>> events;
    std::uint32_t secondRowAt;
};

void PrintTo(const DispatchCase& c, std::ostream* out) { *out << c.name; }

class SleepDispatchTest : public ::testing::TestWithParam<DispatchCase> {
protected:
    void SetUp() override {
        ResetGameState();
        Options.Countdown = false;
    }
    void TearDown() override { Options = TOptionsRec{}; }
    SleepDispatchWindow window;
};

TEST_P(SleepDispatchTest, TheStepInWhichAnEventCameEndsOnTheGridOrWhenTheHoldIsOver) {
    for (const auto& [at, event] : GetParam().events) window.At(at, event);
    window.At(GetParam().secondRowAt + 10, [] { EndGameCommand(); });
    Game.Playing = true;
    PlayGame();

    const auto secondRow =
        std::find_if(window.rows.begin(), window.rows.end(), [](const auto& drawn) { return drawn.second == 2; });
    ASSERT_NE(secondRow, window.rows.end());
    EXPECT_EQ(secondRow->first, GetParam().secondRowAt);
}

void Left() { GameKeyDown(platform::VK_LEFT); }
void PauseKey() { GameKeyDown(platform::VK_P); }
void NewGame() { NewGameCommand(); }

INSTANTIATE_TEST_SUITE_P(Loop, SleepDispatchTest,
                         ::testing::Values(DispatchCase{"NothingComes", {}, 1200},
                                           // Acts at 620; the row still falls on the grid of the wait.
                                           DispatchCase{"KeyMidStep", {{607, Left}}, 1200},
                                           // Paused in step 2, resumed at 1010: 58 steps follow the resume.
                                           DispatchCase{"Pause", {{30, PauseKey}, {1010, PauseKey}}, 1010 + 58 * 20},
                                           // Asked at 110 (step 6), answered at 610: 54 steps follow.
                                           DispatchCase{"NewGameQuestion", {{110, NewGame}}, 610 + 54 * 20}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kelmaro
