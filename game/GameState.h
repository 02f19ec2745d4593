#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/BlockRecord.h"
#include "game/Playfield.h"
#include "highscores/HighscoreRec.h"

// The game's data: the well, the falling block, the counters, the step of the
// gravity wait and the stored keys. The program keeps one for its whole run;
// the game session plays on it, and the window draws it. Whether a game runs,
// is paused or has ended is the session's phase (game/SessionPhase.h).
namespace kelmaro {

constexpr int MaxLevel = 10;
// Steps of 20 ms that a block waits per row at levels 1 to 10 (index 0 unused).
inline constexpr std::uint8_t LevelDelays[MaxLevel + 1] = {0, 60, 50, 40, 32, 25, 19, 14, 11, 8, 6};
// The length of one step of the game loop.
constexpr std::uint32_t StepMs = 20;

// Presses kept for the next step when every key press counts; beyond this
// many in one step the oldest go.
constexpr std::size_t MaxKeptKeys = 32;

struct GameState {
    TPlayfield Playfield{};        // every cell 0 until the first game resets it
    TBlockRec Block;               // the falling block and the next shape
    THighscoreRec CurrentGame;     // Score, Lines and Level of the running game
    std::uint8_t Tick = 0;         // current 20-ms step of the gravity wait, from 1
    std::uint8_t StartLevel = 0;   // level a new game starts at
    std::uint16_t PendingKey = 0;  // virtual-key code not yet acted on; 0 = none
    // With every key press kept: the codes not yet acted on, oldest first,
    // in place of the one PendingKey.
    std::vector<std::uint16_t> KeptKeys;
};

// The wait entry of the game's current level (used to end a wait with this step).
std::uint8_t CurrentLevelDelay(const GameState& game);

}  // namespace kelmaro
