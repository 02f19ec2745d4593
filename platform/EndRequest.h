#pragma once
#include <functional>

// Requests from outside to end the program: SIGTERM, SIGINT and SIGHUP, and
// the desktop session's request to save and quit (logout, shutdown). The
// program then ends as if its main window had been closed, so that the exit
// writes its settings and the exit code is 0.
namespace kelmaro::platform {

// Starts watching, once the application object exists; later calls do
// nothing. The signal handler only writes a byte to a pipe; the event loop
// that runs when the byte arrives (the main loop, a modal dialog's, a
// pause's) handles the request on the user-interface thread.
void WatchForEndRequests();

// What ends the program (the main window closing as by its close box). Before
// it runs, every open menu closes and every open modal dialog closes as its
// Cancel would (a question answered No, a prompt cancelled), innermost first;
// every dialog that opens afterwards closes at once too, its message written
// to the standard error. A request that came before a handler was set runs
// the handler from the event loop as soon as one is set. An empty function
// clears the handler.
void SetEndHandler(std::function<void()> onEnd);

// Asks for the end as a signal does; safe inside a signal handler.
void RequestEnd();

// Forgets a request that has been handled, so that dialogs show again: for
// tests, which run the program more than once in one process.
void ForgetEndRequest();

}  // namespace kelmaro::platform
