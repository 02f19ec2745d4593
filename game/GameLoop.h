#pragma once
#include <cstdint>

// The game loop and the commands that start, pause, end and leave a game.
// A game runs inside the New command's handler; time passes only in Delay,
// which dispatches the key presses and menu commands that act on the loop
// through the game state. The main window's handlers call these.
namespace kelmaro {

// Plays one game from an empty well to its end.
void PlayGame();

// The main window's key handler: P pauses during a game; any other key is
// kept for the loop's next step unless the game is paused.
void GameKeyDown(std::uint16_t key);

// Game > New > Classic mode: asks before replacing a running game.
void NewGameCommand();
// Game > End: the running game ends at its next step.
void EndGameCommand();
// Game > Exit, and closing the window: leaves the program, during a game at
// the loop's next step. ExitCommand closes the window when no game runs.
void ExitCommand();
void CloseQuery();

// Pause and resume (one toggle; a pause is an event loop inside the call),
// the Pause command, and the automatic pause when another program is active.
void Pause();
void PauseCommand();
void AppActivate();
void AppDeactivate();
// Notes that the game is held from now on (a pause, a question): the loop's
// wait then ends the step in which the hold began only when it is over.
void HoldGame();

// Removes full rows after a block has landed and counts them.
void LineCheck();
void UpdateScore();
void NextLevel();

}  // namespace kelmaro
