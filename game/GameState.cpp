#include "game/GameState.h"

#include <algorithm>

namespace kelmaro {

std::uint8_t CurrentLevelDelay(const GameState& game) {
    // The level is 1..10 during a game; before the first one it is 0, so keep
    // any stray value inside the table.
    const std::int32_t level = std::clamp<std::int32_t>(game.CurrentGame.Level, 1, MaxLevel);
    return LevelDelays[level];
}

}  // namespace kelmaro
