#pragma once
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <functional>

class QWidget;

// The saved place of the main window is that of its outer corner, the frame's
// top-left. On Windows a window has its frame before it is shown; under X11
// the window manager adds it after the window is mapped, and Qt learns its
// size some time later. Qt therefore places a window that is moved before its
// first show by its client area (the frame ends up above and left of the
// saved corner), and pos() gives the client's corner until the window next
// moves. Under X11 these helpers place and read the outer corner through the
// window system instead, and check the place once the frame is known; on the
// other platforms they leave it to Qt's move() and pos().
namespace kelmaro {

// What to do about the window's place after a look at it.
enum class FrameAction {
    Wait,        // no frame known yet, or the window stands elsewhere: look again later
    Done,        // the frame stands at the corner
    MoveClient,  // the client area stands at the corner: move it by the frame
};

struct FrameStep {
    FrameAction action = FrameAction::Wait;
    QPoint client;  // where the client area goes, for MoveClient
};

// corner: where the frame's top-left belongs; client: where the client area's
// top-left stands now; frame: the frame's margins as the window system knows
// them (none while the window is not framed, or without a window manager).
FrameStep NextFrameStep(QPoint corner, QPoint client, QMargins frame);

// Before the first show of window: asks the window system to put the frame's
// top-left at corner (under X11 a north-west gravity: the window manager
// places the frame, not the client area, at the requested point).
void PrepareFramePlacement(QWidget& window, QPoint corner);

// After the first show: looks at the window now and then until the frame
// stands at corner (for a few seconds at most) and moves it by the frame when the client area,
// not the frame, landed there. Leaves a window alone that stands anywhere else.
// placed, if given, runs once the frame stands at corner (at once where Qt
// places the frame itself).
void WatchFramePlacement(QWidget& window, QPoint corner, std::function<void()> placed = {});

// The window's outer corner as the window system knows it now; the client
// area's corner while the window has no frame.
QPoint OuterCorner(const QWidget& window);

// The window's outer rectangle: its outer corner and its size with the frame
// (the client area's size while the window has no frame).
QRect OuterFrame(const QWidget& window);

// Moves a shown window so that its frame's top-left stands at corner.
void MoveOuterCorner(QWidget& window, QPoint corner);

}  // namespace kelmaro
