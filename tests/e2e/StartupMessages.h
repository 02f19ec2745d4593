#pragma once

#include "tests/e2e/GameSession.h"

// The message boxes that a start of the program shows before its main window.
namespace e2e {

// Their texts cannot be read off the X server (a message box copies its text
// only on Windows); the window tests check the texts, these the count and
// the order against the main window.
struct StartupMessages {
    int count = 0;
    bool mainWindowSeenEarly = false;  // the main window was up while a box showed
};

// After GameSession::Launch: answers each message box with Return and goes on
// until the main window shows. Throws when neither shows up.
StartupMessages DismissStartupMessages(GameSession& game);

// Answers a message box with Return and waits until it has gone.
void AnswerMessageBox(xdotool::WindowId box);

}  // namespace e2e
