#pragma once
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Keeps the main window where the player can reach it. Rectangles are the
// window's frame (its outer edges) and the screens' available areas (without
// panels and docks), in Qt's logical pixels.
namespace kelmaro {

// The part of the frame's top strip that must lie on one screen for the player
// to grab the window by its title bar: this much of its width, its whole height.
constexpr int GripWidth = 100;
constexpr int GripHeight = 20;

// Where the window goes at start-up, frame being the saved place with the
// window's size. The saved place stays whenever the grip is on a screen, also
// for a window partly off the screen; otherwise the window moves onto the
// nearest screen as little as needed (top-left first where it is larger).
QPoint ReachableCorner(const QRect& frame, const QList<QRect>& areas);

// Where the window goes when it grows from the frame before to the size grown:
// up or left just enough to keep it on its screen (the one holding most of
// it), where it fits there; never down or right.
QPoint CornerAfterGrowth(const QRect& before, const QSize& grown, const QList<QRect>& areas);

// The available areas of the screens, the primary one first.
QList<QRect> AvailableScreenAreas();

// The two rules applied to a window. ReachableStartCorner: the corner for
// the first show of a window whose saved corner is saved, at its size then.
QPoint ReachableStartCorner(QWidget& window, QPoint saved);
// After a change that may have grown the shown window from frameBefore (its
// OuterFrame then): moves it back onto its screen.
void KeepGrownWindowOnScreen(QWidget& window, const QRect& frameBefore);

}  // namespace kelmaro
