#pragma once
#include <QString>
#include <QStringList>

#include "tests/e2e/GameSession.h"

// The message boxes that a start of the program shows before its main window.
namespace e2e {

struct StartupMessages {
    QStringList texts;              // in the order shown
    bool mainWindowSeenEarly = false;  // the main window was up while a box showed
};

// After GameSession::Launch: reads the text of each message box (copied with
// Ctrl+C, as a message box offers), answers it with Return, and goes on until
// the main window shows. Throws when neither shows up.
StartupMessages DismissStartupMessages(GameSession& game);

// Reads a message box's text and answers it with Return.
QString ReadAndAnswer(xdotool::WindowId box);

}  // namespace e2e
