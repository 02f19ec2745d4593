#pragma once
#include <QSize>

#include "ui/window/MainLayout.h"

// The main window in full screen: the well and the preview as large as the
// screen's height allows, centred, with the score and scoring boxes beside
// them as in the window, black around them and the menu bar at the top.
namespace kelmaro {

struct FullScreenLayout {
    int Cell = 0;        // the edge of one cell, in logical pixels
    int TilePixels = 0;  // the same in device pixels: the size the tiles are painted at
    int InfoFont = 0;    // "Game Over", "Paused" and the countdown: pixels high, grown with the well
    MainLayout Layout;   // as in the window: relative to the area below the menu bar,
                         // whose size Client is
};

// For a screen of size screen (logical pixels, the whole screen: full screen
// covers the panels) drawn at scaleFactor, with a menu bar menuBarHeight high.
// The cell is the largest whose well, preview and boxes fit below the menu
// bar with the window's margins around them, and whose tiles are whole
// device pixels; the well and the preview images start on whole device
// pixels too, so that every tile lands crisp.
FullScreenLayout LayoutForFullScreen(QSize screen, int menuBarHeight, qreal scaleFactor);

}  // namespace kelmaro
