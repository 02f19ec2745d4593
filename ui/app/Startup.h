#pragma once
#include <memory>

#include "ui/app/GameContext.h"

// The program's life around its main window, in the three steps the entry
// takes; tests take the same steps.
namespace kelmaro {

class TMainForm;

// Builds the main window and runs its creation handler. An error that leaves
// the handler is shown in a message box and the rest of the handler is
// skipped; the window is returned either way. Message boxes of the handler
// (missing sounds, a reset highscore table) show here, before the window does.
// The window works on context, which must outlive it.
std::unique_ptr<TMainForm> StartUp(GameContext& context);

// Shows the window and runs the event loop until the window is closed (also
// by a game that ends because the player left, and by an end request from
// outside, see platform/EndRequest.h). Returns the loop's exit code.
int RunUntilClosed(TMainForm& form);

// Destroys the window, which runs its destruction handler (the settings
// written at exit); an error there is shown and the program still ends.
void ShutDown(std::unique_ptr<TMainForm> form);

}  // namespace kelmaro
