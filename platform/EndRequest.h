#pragma once
#include <functional>
#include <memory>

class QObject;
class QSocketNotifier;

// Requests from outside to end the program: SIGTERM, SIGINT and SIGHUP, and
// the desktop session's request to save and quit (logout, shutdown). The
// program then ends as if its main window had been closed, so that the exit
// writes its settings and the exit code is 0.
namespace kelmaro::platform {

// Watches for end requests from its making (once the application object
// exists) to its end; one at a time. The signal handler only writes a byte
// to a pipe; the event loop that runs when the byte arrives (the main loop,
// a modal dialog's) handles the request on the user-interface thread. At its
// end a request not yet handled is dropped, and dialogs show again.
class EndRequests {
public:
    EndRequests();
    ~EndRequests();
    EndRequests(const EndRequests&) = delete;
    EndRequests& operator=(const EndRequests&) = delete;

    // What ends the program (the main window closing as by its close box).
    // Before it runs, every open menu closes and every open modal dialog
    // closes as its Cancel would (a question answered No, a prompt
    // cancelled), innermost first; every dialog that opens afterwards closes
    // at once too, its message written to the standard error. A request that
    // came before a handler was set runs the handler from the event loop as
    // soon as one is set. An empty function clears the handler.
    void SetEndHandler(std::function<void()> onEnd);

private:
    void Handle();
    void RunEndHandler();

    std::function<void()> endHandler_;
    bool requested_ = false;  // a request has come (and the program is ending)
    bool pending_ = false;    // ... and no handler has run for it yet
    std::unique_ptr<QSocketNotifier> notifier_;
    std::unique_ptr<QObject> connections_;           // ends the session manager's connection with the watch
    std::unique_ptr<QObject> cancelOpeningDialogs_;  // once a request has come
};

// Asks for the end as a signal does; safe inside a signal handler.
void RequestEnd();

}  // namespace kelmaro::platform
