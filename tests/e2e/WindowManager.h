#pragma once
#include <QProcess>
#include <QString>
#include <QStringList>

#include "tests/e2e/XDoTool.h"

// A window manager and a second program on the scenario's X display, for
// scenarios about the keyboard focus moving between programs. Bare Xvfb has
// no window manager, so nothing there tells a program it became inactive.
namespace e2e {

// Openbox, started on the display and ended with the object.
class WindowManager {
public:
    // Waits until openbox manages the screen; throws when it does not.
    WindowManager();
    ~WindowManager();
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

private:
    QProcess process_;
};

// Another program: a small xmessage window named caption, placed at the
// screen's right edge, away from the game's window. Ended with the object.
class OtherProgram {
public:
    // Starts it and waits until its window is visible; throws when it is not.
    explicit OtherProgram(const QString& caption);
    ~OtherProgram();
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;

    xdotool::WindowId Window() const { return window_; }

private:
    QProcess process_;
    xdotool::WindowId window_ = 0;
};

// True while a window manager has announced itself on the root window.
bool WindowManagerRuns();

}  // namespace e2e
