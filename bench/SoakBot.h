#pragma once
// The soak's player. It plays every game to remove rows, with the game's own
// keys, as a careful player would: for each new block it weighs every turn and
// column by the well they leave, turns and steers the block there and drops
// it (or pushes it down row by row). At the start of a game it draws the
// game's plan, one kind after another so that a short run meets every kind:
//
//   - rounds of eleven bars laid so that each round empties the well (the
//     bot deals its own shapes), then careful play;
//   - a long careful game past level 10;
//   - a game that keeps the right-hand column free for four rows at once;
//   - a short careful game that pushes its blocks down more often;
//   - a careless game of random keys, as a player mashing the keyboard;
//   - a careful game cut short by End or by a new game.
//
// Once a game has removed the rows its plan asked for, the bot plays on
// carelessly until the blocks reach the top. Between its keys it now and then
// pauses, changes the block scale, the removal style or the turning
// direction, or switches to another program.
#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "game/GameState.h"

namespace soak {

// What the bot does with a turn.
enum class Move { None, Key, Pause, Resume, Scale, Smooth, Turning, NewGame, End, Switch };

struct Turn {
    Move move = Move::None;
    std::uint16_t key = 0;  // the virtual-key code, for Move::Key
    int scale = 0;          // for Move::Scale
};

class SoakBot {
public:
    explicit SoakBot(unsigned seed) : random_(seed) {}

    // A uniform number from 0 to n - 1.
    int Roll(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    // A game is about to start (also one that a new game cuts short): draws
    // its plan.
    void StartGame();
    // The shape the dice deal next, 1 to 7: bars while the plan lays rounds
    // of bars, any shape otherwise.
    int DealShape();

    // The bot's turn on the game as it stands. blocks is how many blocks have
    // come so far in all games; a change tells the bot that a new one came.
    Turn Next(const kelmaro::GameState& game, bool paused, std::uint64_t blocks);

private:
    // Where the bot wants the falling block: its rotation and the column of
    // its box, and how it lands it there.
    struct Target {
        std::uint8_t rotation = 1;
        int x = 5;
        bool pushDown = false;  // Down row by row instead of Space
    };
    // A round of bars that fills the bottom four rows exactly: each entry is
    // an upright bar in one column or a lying bar over four columns.
    struct BarPlace {
        bool upright;
        int column;  // the column, or the leftmost of the four
    };

    Target Plan(const kelmaro::GameState& game);
    Target BarTarget(const BarPlace& place) const;
    double Weigh(const kelmaro::TPlayfield& field, int rowsRemoved, bool keepRightColumnFree) const;
    std::vector<BarPlace> BarRound();
    Turn CarelessKey();
    Turn Steer(const kelmaro::GameState& game);

    std::mt19937 random_;
    unsigned gamesStarted_ = 0;

    // The game's plan.
    int barRounds_ = 0;
    int rowsToPlay_ = 0;  // rows removed with care before the careless end
    bool keepRightColumnFree_ = false;
    int pushDownPercent_ = 10;
    int interruptAtBlock_ = 0;  // End or New at this block of the game; 0: never
    bool interruptWithNew_ = false;
    bool careless_ = false;

    // The game as the bot follows it.
    std::uint64_t blocksSeen_ = 0;  // the count of all games' blocks at the last turn
    int blockOfGame_ = 0;           // the falling block's number in this game, from 1
    int barsDealt_ = 0;
    std::vector<BarPlace> bars_;  // every round's places, in the order the bars come

    // The falling block's plan and how far it got.
    bool planned_ = false;
    Target target_;
    int turnsPressed_ = 0;
    int stepFromX_ = -1;  // X before the last Left or Right; -1 when none is out
    bool stuck_ = false;  // a Left or Right that acted and did not move the block
};

}  // namespace soak
