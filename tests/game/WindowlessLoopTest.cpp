// The game loop with no window at all: a stand-in GameWindow keeps simulated
// time, runs scripted input inside the loop's waits and notes what the game
// shows. No Qt is linked into this program.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/GameLoop.h"
#include "game/GameState.h"
#include "game/GameWindow.h"
#include "platform/VirtualKeys.h"
#include "settings/Options.h"

namespace kelmaro {
namespace {

class ScriptedWindow : public QuietWindow {
public:
    ScriptedWindow() { SetGameWindow(this); }
    ~ScriptedWindow() override { SetGameWindow(nullptr); }

    // Runs action inside the loop's dispatch once the clock reaches atMs.
    void At(std::uint32_t atMs, std::function<void()> action) { script_.emplace(atMs, std::move(action)); }

    std::uint32_t TickCount() override { return now_; }
    void ProcessMessages() override {
        while (!script_.empty() && script_.begin()->first <= now_) {
            auto action = std::move(script_.begin()->second);
            script_.erase(script_.begin());
            action();
        }
    }
    void WaitForEvents(std::uint32_t timeoutMs) override {
        std::uint32_t until = now_ + timeoutMs;
        if (!script_.empty() && script_.begin()->first < until) until = script_.begin()->first;
        now_ = until;
        ASSERT_LT(now_, 3'600'000u) << "the game never ended";
    }

    int RandomInt(int n) override { return n == 7 ? shape - 1 : 0; }
    void DrawBlock(const TBlockRec& b) override { draws.push_back({now_, b.X, b.Y, b.Rotation}); }
    void ShowInfo(std::string_view text) override { shown.emplace_back(now_, std::string(text)); }
    void PlayMusic() override { music.push_back("play"); }
    void StopMusic() override { music.push_back("stop"); }
    bool ScoreQualifies(std::int32_t score) override {
        checkedScores.push_back(score);
        return false;
    }

    struct Drawn {
        std::uint32_t at;
        int x, y, rotation;
        bool operator==(const Drawn&) const = default;
    };
    int shape = 1;  // the shape dealt every time
    std::vector<Drawn> draws;
    std::vector<std::pair<std::uint32_t, std::string>> shown;
    std::vector<std::string> music;
    std::vector<std::int32_t> checkedScores;

private:
    std::uint32_t now_ = 0;
    std::multimap<std::uint32_t, std::function<void()>> script_;
};

class WindowlessLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameState();
        Options = TOptionsRec{};
    }
    void TearDown() override { Options = TOptionsRec{}; }

    ScriptedWindow window;
};

TEST_F(WindowlessLoopTest, BlockFallsARowEveryLevelWaitAndAKeyActsAtTheNextStep) {
    window.At(30, [] { GameKeyDown(platform::VK_LEFT); });
    window.At(2500, [] { EndGameCommand(); });
    NewGameCommand();

    using D = ScriptedWindow::Drawn;
    ASSERT_GE(window.draws.size(), 4u);
    EXPECT_EQ(window.draws[0], (D{0, 5, 1, 1}));     // spawned upright
    EXPECT_EQ(window.draws[1], (D{40, 4, 1, 1}));    // the key stored at 30 acts when step 3 starts
    EXPECT_EQ(window.draws[2], (D{1200, 4, 2, 1}));  // 60 steps of 20 ms at level 1
    EXPECT_EQ(window.draws[3], (D{2400, 4, 3, 1}));
    EXPECT_EQ(window.shown.back().second, "Game Over");
    EXPECT_EQ(window.checkedScores, std::vector<std::int32_t>{0});
    EXPECT_FALSE(Game.Playing);
}

struct MusicCase {
    bool enabled, mute;
    std::vector<std::string> calls;
};

TEST_F(WindowlessLoopTest, PauseShowsPausedThenCountsDownAndTouchesMusicOnlyWhenBothSwitchesAreOn) {
    for (const MusicCase& c : {MusicCase{true, true, {"stop", "play"}}, MusicCase{true, false, {}},
                               MusicCase{false, true, {}}, MusicCase{false, false, {}}}) {
        ResetGameState();
        window.shown.clear();
        window.music.clear();
        Options.MusicEnabled = c.enabled;
        Options.MusicMute = c.mute;
        window.At(window.TickCount() + 30, [] { GameKeyDown(platform::VK_P); });
        window.At(window.TickCount() + 1000, [] { PauseCommand(); });
        window.At(window.TickCount() + 3000, [] { EndGameCommand(); });
        const std::uint32_t start = window.TickCount();
        NewGameCommand();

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

}  // namespace
}  // namespace kelmaro
