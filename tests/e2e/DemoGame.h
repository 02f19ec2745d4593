#pragma once
#include "tests/e2e/GameSession.h"

// A few blocks played the way a person plays them, for the pictures of the
// game (the README's, the software centres'): moves, turns and drops that
// leave an uneven stack with no full row, and the next block a few rows down.
namespace e2e {

// Starts a game in the running program (shown at the given block scale) and
// plays it; throws when the game does not go as planned.
void PlayAFewBlocks(GameSession& game, int scale);

}  // namespace e2e
