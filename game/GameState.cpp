#include "game/GameState.h"

#include <algorithm>

namespace kelmaro {

bool Playing = false;
bool GameOver = false;
bool QuitGame = false;
std::uint8_t Tick = 0;
std::uint8_t StartLevel = 0;
std::uint16_t PendingKey = 0;
THighscoreRec CurrentGame;

const std::uint8_t LevelDelays[MaxLevel + 1] = {0, 60, 50, 40, 32, 25, 19, 14, 11, 8, 6};

std::uint8_t CurrentLevelDelay() {
    // The level is 1..10 during a game; before the first one it is 0, so keep
    // any stray value inside the table.
    const std::int32_t level = std::clamp<std::int32_t>(CurrentGame.Level, 1, MaxLevel);
    return LevelDelays[level];
}

}  // namespace kelmaro
