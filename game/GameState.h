#pragma once
#include <cstdint>

#include "highscores/HighscoreRec.h"

// The program-wide game-state variables. Handlers that run inside the game
// loop's waits act on the loop only through these (and the Pause check mark).
namespace kelmaro {

extern bool Playing;     // a game is in progress
extern bool GameOver;    // the running game is over (no room to spawn, or End)
extern bool QuitGame;    // the player is leaving the program during a game
extern std::uint8_t Tick;        // current 20-ms step of the gravity wait, from 1
extern std::uint8_t StartLevel;  // level a new game starts at
extern std::uint16_t PendingKey; // virtual-key code not yet acted on; 0 = none
extern THighscoreRec CurrentGame;  // Score, Lines and Level of the running game

constexpr int MaxLevel = 10;
// Steps of 20 ms that a block waits per row at levels 1 to 10 (index 0 unused).
extern const std::uint8_t LevelDelays[MaxLevel + 1];

// The wait entry of the current level (used to end a wait with this step).
std::uint8_t CurrentLevelDelay();

}  // namespace kelmaro
