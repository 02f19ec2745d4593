#pragma once
#include <QPoint>
#include <QProcess>
#include <QRect>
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

// The place and size of the outermost window that holds the client window:
// the window manager's frame, or the client window itself when unframed.
QRect FrameGeometry(xdotool::WindowId client);

// Waits until the window manager has framed the client window and the frame
// has settled (two looks in a row alike); returns it.
QRect SettledFrame(xdotool::WindowId client);

// Asks the window manager to put the frame's top-left corner at corner, as a
// pager or the player would (_NET_MOVERESIZE_WINDOW, north-west gravity), and
// waits until it stands there; throws when it does not.
void MoveFrameTo(xdotool::WindowId client, QPoint corner);

}  // namespace e2e
