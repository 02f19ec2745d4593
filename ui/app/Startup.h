#pragma once
#include <memory>

#include "platform/EndRequest.h"
#include "ui/app/GameContext.h"
#include "ui/app/MainController.h"

// The program's life around its main window, in the three steps the entry
// takes; tests take the same steps.
namespace kelmaro {

// Builds the main window and its controller and runs the window's creation
// handler: the settings read and the window placed, the automatic pause,
// the check marks, the sound and the music, the block scale and the
// highscores. An error that leaves the handler is shown in a message box and
// the rest of the handler is skipped; the controller is returned either way.
// Message boxes of the handler (missing sounds, a reset highscore table) show
// here, before the window does. window: a window of the caller's own kind,
// or none for the program's. context must outlive the result.
std::unique_ptr<MainController> StartUp(GameContext& context, std::unique_ptr<TMainForm> window = nullptr);
// The same creation handler for a controller the caller made (a benchmark's
// own kind).
void StartUp(MainController& program);

// Shows the window, starts the game pads and runs the event loop until the
// window is closed (also
// by a game that ends because the player left, and by an end request from
// outside, which closes the window as its close box does). Returns the
// loop's exit code.
int RunUntilClosed(MainController& program, platform::EndRequests& endRequests);

// Runs the window's destruction handler (the settings written at exit; an
// error there is shown and the program still ends) and destroys the window.
void ShutDown(std::unique_ptr<MainController> program);

}  // namespace kelmaro
