#pragma once
#include <QPoint>

class QWidget;

// Taking a fixed-size window to full screen and back. Under X11 a window
// manager makes a window full screen only where it may be resized, and gives
// it back after full screen at a place of its own; without a window manager
// nothing happens at all. These helpers take care of both.
namespace kelmaro {

// Full screen on the window's screen: its size is freed, it takes the
// screen's place and size (where no window manager runs, that is full
// screen; a window manager keeps it for its own), then asks for full screen.
void EnterFullScreen(QWidget& window);

// Back to the window: asks for the normal state. The caller then lays the
// window out at its fixed size and calls ReturnToPlace.
void LeaveFullScreen(QWidget& window);

// After LeaveFullScreen and the layout: the window takes the size its layout
// gives again, fixed, and its frame's top-left goes back to corner, also once
// the window manager has framed it anew.
void ReturnToPlace(QWidget& window, QPoint corner);

}  // namespace kelmaro
