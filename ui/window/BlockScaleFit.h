#pragma once
#include <QMargins>
#include <QSize>

class QScreen;

// Which block scales the main window may take on a screen: a scale whose
// window, frame included, does not fit the screen's available area is not
// offered, and a saved scale that does not fit gives way at start-up to the
// largest one that does. Small is always allowed: where even it does not fit,
// the reachable-place rule keeps its title bar on the screen.
namespace kelmaro {

// The room a screen gives the window: its available area (without panels and
// docks) in device pixels, and the factor at which Qt draws on it (device
// pixels per logical pixel).
struct ScreenRoom {
    QSize Available;
    qreal ScaleFactor = 1;
};

// What the window adds to the layout's client area: the menu bar above it, in
// logical pixels like the layout, and the window manager's frame, in device
// pixels (a window manager draws its frame at its own size, whatever Qt's
// factor). The frame is none until the window manager has framed the window.
struct WindowChrome {
    int MenuBarHeight = 0;
    QMargins Frame;
};

// The window's outer size at a block scale, in device pixels: Qt rounds the
// logical size times the factor to whole device pixels.
QSize OuterDeviceSize(int scale, qreal scaleFactor, const WindowChrome& chrome);

// Whether the window at a block scale fits the room, frame included.
bool BlockScaleFits(int scale, const ScreenRoom& room, const WindowChrome& chrome);

// The block scales the player may choose on a screen.
struct BlockScaleChoice {
    bool Small = true;
    bool Medium = false;
    bool Large = false;
    bool Allows(int scale) const;
    bool operator==(const BlockScaleChoice&) const = default;
};
BlockScaleChoice AllowedBlockScales(const ScreenRoom& room, const WindowChrome& chrome);

// The block scale to show for the one the player chose (saved in the file, or
// taken in the menu): that one where it is allowed, otherwise the largest
// allowed one. The choice itself stays the player's.
int BlockScaleToShow(int chosen, const ScreenRoom& room, const WindowChrome& chrome);

// The room of a screen as Qt describes it: its available area and its factor.
// Qt names the area in logical pixels only; the device pixels are those times
// the factor.
ScreenRoom RoomOnScreen(const QScreen& screen);

}  // namespace kelmaro
