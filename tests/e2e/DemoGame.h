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

namespace e2e {

// main() of a program that makes pictures of the game: checks that it runs
// inside an X server and has its one argument (the picture or folder to
// write, named by what), then calls shoot with it. script names the script
// that runs the program inside Xvfb. Returns the exit code: 0, 1 when
// shooting failed (said on standard error), 2 for wrong usage.
int PictureMakerMain(int argc, char** argv, const char* what, const char* script, void (*shoot)(const QString&));

}  // namespace e2e
