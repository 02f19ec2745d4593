#include "ui/window/FullScreenWindow.h"

#include <QLayout>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "ui/window/FramePlacement.h"

namespace kelmaro {

void EnterFullScreen(QWidget& window) {
    if (QLayout* layout = window.layout()) layout->setSizeConstraint(QLayout::SetNoConstraint);
    window.setMinimumSize(0, 0);
    window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // The place first: asked for after the full-screen state, it would reach
    // a window manager as a move out of full screen.
    if (QScreen* screen = window.screen()) window.setGeometry(screen->geometry());
    window.showFullScreen();
}

void LeaveFullScreen(QWidget& window) { window.showNormal(); }

void ReturnToPlace(QWidget& window, QPoint corner) {
    if (QLayout* layout = window.layout()) {
        layout->setSizeConstraint(QLayout::SetFixedSize);
        layout->activate();
    }
    // The window manager frames the window again only after it has left full
    // screen; the watch moves it by the frame once the frame is known. The
    // window's own idea of its frame is still the full screen's (none), so
    // the native window places it with the frame it knows now.
    if (QWindow* handle = window.windowHandle())
        handle->setFramePosition(corner);
    else
        window.move(corner);
    WatchFramePlacement(window, corner);
}

}  // namespace kelmaro
