#pragma once
#include <QApplication>
#include <QString>
#include <functional>

#include "platform/QtEnvironment.h"

namespace kelmaro::platform {

class Dialogs;

// The application object: gives every window the game's own colours
// (GamePalette), catches an exception that leaves an event handler, shows it,
// and lets the program go on. Every message box and prompt of the
// program goes through dialogs, which must outlive the application. Qt
// starts with the game's defaults for its display connection and event loop
// (QtEnvironmentDefaults, a base so that they are set before QApplication
// reads them), and they are gone from the environment once it has.
class Application : private QtEnvironmentDefaults, public QApplication {
public:
    Application(int& argc, char** argv, Dialogs& dialogs);
    bool notify(QObject* receiver, QEvent* event) override;

    Dialogs& ProgramDialogs() const { return dialogs_; }

private:
    Dialogs& dialogs_;
};

// The dialogs of the running Application.
Dialogs& ApplicationDialogs();

// Runs a handler; an exception that leaves it is shown in a message box (its
// text and a full stop, captioned with the application title) and the rest
// of the handler is skipped.
void RunHandler(const std::function<void()>& handler);
void ShowHandlerError(const QString& text);

// The primary screen's size in pixels.
QSize PrimaryScreenSize();

}  // namespace kelmaro::platform
