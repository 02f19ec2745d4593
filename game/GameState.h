#pragma once
#include <cstdint>
#include <optional>

#include "game/BlockRecord.h"
#include "game/Playfield.h"
#include "highscores/HighscoreRec.h"

// The one program-wide game state. Handlers that run inside the game loop's
// waits act on the loop only through it (and the Pause check mark).
namespace kelmaro {

constexpr int MaxLevel = 10;
// Steps of 20 ms that a block waits per row at levels 1 to 10 (index 0 unused).
inline constexpr std::uint8_t LevelDelays[MaxLevel + 1] = {0, 60, 50, 40, 32, 25, 19, 14, 11, 8, 6};
// The length of one step of the game loop.
constexpr std::uint32_t StepMs = 20;

struct GameState {
    TPlayfield Playfield{};        // every cell 0 until the first game resets it
    TBlockRec Block;               // the falling block and the next shape
    THighscoreRec CurrentGame;     // Score, Lines and Level of the running game
    bool Playing = false;          // a game is in progress
    bool GameOver = false;         // the running game is over (no room to spawn, or End)
    bool QuitGame = false;         // the player is leaving the program during a game
    std::uint8_t Tick = 0;         // current 20-ms step of the gravity wait, from 1
    std::uint8_t StartLevel = 0;   // level a new game starts at
    std::uint16_t PendingKey = 0;  // virtual-key code not yet acted on; 0 = none
    // When a pause or a question to the player began to hold the game during
    // the loop's current wait (the loop clears it before each wait): the step
    // in which a hold began ends only once the hold is over.
    std::optional<std::uint32_t> HeldSince;
    // Counts the games started: a new game started inside a wait takes over,
    // and the loop of the old one then ends quietly.
    unsigned Serial = 0;
};

extern GameState Game;

// A fresh state, as at program start.
inline void ResetGameState() { Game = GameState{}; }

// The wait entry of the current level (used to end a wait with this step).
std::uint8_t CurrentLevelDelay();

}  // namespace kelmaro
