/*
 * Answers the message boxes of a starting program one by one and counts them until the main window
 * stands alone. Boxes and main window are found by the same caption, so IsDialogWindow tells them
 * apart by window type. An early end of the program, a timeout or too many boxes throws.
 */
#include "tests/e2e/StartupMessages.h"

#include <stdexcept>

#include "tests/e2e/WindowType.h"

namespace e2e {

namespace {

constexpr int MaxMessages = 20;

}  // namespace

void AnswerMessageBox(xdotool::WindowId box) {
    xdotool::FocusAndPress(box, {QStringLiteral("Return")});
    if (!WaitUntil([&] { return !xdotool::FindVisibleWindows(MainWindowCaption).contains(box); }))
        throw std::runtime_error("a message box stayed open after Return");
}

StartupMessages DismissStartupMessages(GameSession& game) {
    StartupMessages seen;
    // One pass more than MaxMessages: after 20 answered boxes, pass 21 must find the main window
    // alone.
    for (int shown = 0; shown <= MaxMessages; ++shown) {
        QList<xdotool::WindowId> windows;
        xdotool::WindowId box = 0;
        bool mainWindow = false;
        const bool found = WaitUntil([&] {
            // An ended program shows no more windows, so this stops the wait at once instead of
            // using up the timeout.
            if (!game.IsRunning()) return true;
            windows = xdotool::FindVisibleWindows(MainWindowCaption);
            box = 0;
            mainWindow = false;
            for (xdotool::WindowId w : windows) {
                if (IsDialogWindow(w))
                    box = w;
                else
                    mainWindow = true;
            }
            return box != 0 || mainWindow;
        });
        if (!game.IsRunning()) throw std::runtime_error("the program ended during start-up: " + game.Output());
        if (!found) throw std::runtime_error("neither a message box nor the main window showed");
        if (box == 0) return seen;  // the main window, and no box over it
        seen.mainWindowSeenEarly = seen.mainWindowSeenEarly || mainWindow;

        AnswerMessageBox(box);
        ++seen.count;
    }
    throw std::runtime_error("more message boxes at start-up than expected");
}

}  // namespace e2e
