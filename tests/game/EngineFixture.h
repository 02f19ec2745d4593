/*
 * Makes the engine's behaviour comparable as plain data: its hook calls become strings in call
 * order, and its random numbers come from a queue that the test fills. The fixture's engine works
 * on the fixture's own game, options and hooks, so a test can change these between calls.
 */
#pragma once
// A recording stand-in for the window's drawing, sound and chance, and a
// fixture that starts every test on a freshly reset field at level 1.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "game/BlockEngine.h"
#include "game/GameState.h"
#include "game/Playfield.h"
#include "settings/Options.h"

namespace kelmaro {

// Leaves out Placed, Dropped and NextShape, which need checks of their own.
inline std::string Describe(const std::string& what, const TBlockRec& b) {
    return what + " shape " + std::to_string(b.Shape) + " rot " + std::to_string(b.Rotation) + " at " +
           std::to_string(b.X) + "," + std::to_string(b.Y);
}

// The numbers are narrowed to a byte, so a negative x would wrap around; members not set here keep
// their defaults.
inline TBlockRec MakeBlock(int shape, int rotation, int x, int y) {
    TBlockRec b;
    b.Shape = static_cast<std::uint8_t>(shape);
    b.Rotation = static_cast<std::uint8_t>(rotation);
    b.X = static_cast<std::uint8_t>(x);
    b.Y = static_cast<std::uint8_t>(y);
    return b;
}

class RecordingHooks : public BlockEngineHooks {
public:
    std::vector<std::string> events;
    std::deque<int> randomValues;  // handed out in order; 0 once used up
    std::vector<int> randomRanges;

    void DrawBlock(const TBlockRec& b) override { events.push_back(Describe("Draw", b)); }
    void EraseBlock(const TBlockRec& b) override { events.push_back(Describe("Erase", b)); }
    void PlaySoundEvent(SoundEvent event) override { events.push_back("Sound " + std::string(SoundName(event))); }
    int RandomInt(int n) override {
        // The range is noted even when the queue is empty and 0 is returned.
        randomRanges.push_back(n);
        if (randomValues.empty()) return 0;
        const int value = randomValues.front();
        randomValues.pop_front();
        return value;
    }
};

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetPlayfield(game.Playfield);
        game.CurrentGame.Level = 1;
    }
    void Settle(int col, int row, std::uint8_t shape = 2) { game.Playfield[col][row] = shape; }

    GameState game;
    TOptionsRec options;
    RecordingHooks hooks;
    // Declared last because members are built in this order and the engine is given the three
    // above.
    BlockEngine engine{game, options, hooks};
};

}  // namespace kelmaro
