#pragma once
#include <QRect>
#include <QString>
#include <QStringList>
#include <optional>

// The few xdotool commands the scenarios need. Keys go through XTEST (plain
// "xdotool key"), the way a real keyboard reaches the program; synthetic
// events sent to a window (--window) are ignored by Qt.
namespace e2e::xdotool {

using WindowId = unsigned long;

// Runs xdotool with the arguments and returns what it printed; throws when it
// fails or hangs.
QString Run(const QStringList& args);

// The visible windows whose name is exactly the given text.
QList<WindowId> FindVisibleWindows(const QString& exactName);

QString WindowName(WindowId window);

// The X window's place on the screen and its size.
QRect WindowGeometry(WindowId window);

// Gives the window the keyboard focus, waits until it has it, then presses
// and releases each key in turn ("F1", "Left", "alt+g", "space" ...).
void FocusAndPress(WindowId window, const QStringList& keys);

// Gives the window the keyboard focus and presses the key without letting it
// go: the X server repeats it as a held key does, until KeyUp.
void KeyDown(WindowId window, const QString& key);
void KeyUp(const QString& key);

// Moves the mouse to the point, in pixels from the window's top-left corner,
// and clicks the left button there.
void ClickAt(WindowId window, QPoint point);

// Presses the keys in whatever window has the focus (an open menu, a dialog).
void Press(const QStringList& keys);

// Asks the window manager to make the window the active one and waits until
// it has the focus. Needs a window manager (see WindowManager.h).
void Activate(WindowId window);

}  // namespace e2e::xdotool
