#include "ui/FramePlacement.h"

#include <QGuiApplication>
#include <QLayout>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace kelmaro {

namespace {

// How often and how long to look for the frame. A window manager frames a new
// window within milliseconds; the limit only ends the watch where none runs.
constexpr int CheckIntervalMs = 20;
constexpr int MaxChecks = 500;

// Only X11 frames a window after it is mapped. Elsewhere Qt places and reads
// the outer corner itself (a window moved before its first show is placed by
// its frame), and the helpers leave it to Qt.
bool FramedAfterMapping() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

}  // namespace

FrameStep NextFrameStep(QPoint corner, QPoint client, QMargins frame) {
    // A frame that adds nothing above or left of the client area leaves the
    // corners the same: nothing to tell apart, nothing to move.
    if (frame.left() == 0 && frame.top() == 0) return {FrameAction::Wait, {}};
    const QPoint inside = corner + QPoint(frame.left(), frame.top());
    if (client == inside) return {FrameAction::Done, {}};
    if (client == corner) return {FrameAction::MoveClient, inside};
    // Anywhere else is a passing place while the window manager frames the
    // window (the frame first stands elsewhere), or where the window manager
    // or the player put it: look again, and move nothing.
    return {FrameAction::Wait, {}};
}

void PrepareFramePlacement(QWidget& window, QPoint corner) {
    if (!FramedAfterMapping()) return;
    // The native window is made here, at its final size (a resize after this
    // would place it by the client area again), and asked for the corner by
    // the frame, which is what the first mapping then uses.
    window.move(corner);
    if (QLayout* layout = window.layout()) layout->activate();
    window.winId();
    if (QWindow* handle = window.windowHandle()) handle->setFramePosition(corner);
}

void WatchFramePlacement(QWidget& window, QPoint corner) {
    if (!FramedAfterMapping()) return;
    auto* timer = new QTimer(&window);
    timer->setInterval(CheckIntervalMs);
    QObject::connect(timer, &QTimer::timeout, &window, [&window, timer, corner, checks = 0]() mutable {
        QWindow* handle = window.windowHandle();
        FrameStep step;
        if (handle != nullptr && window.isVisible())
            step = NextFrameStep(corner, handle->position(), handle->frameMargins());
        else
            step.action = FrameAction::Done;
        if (step.action == FrameAction::Wait && ++checks < MaxChecks) return;
        // Moved by the client area: a position without the frame's gravity.
        if (step.action == FrameAction::MoveClient) handle->setPosition(step.client);
        timer->stop();
        timer->deleteLater();
    });
    timer->start();
}

QPoint OuterCorner(const QWidget& window) {
    // QWindow asks the window system for the frame each time it may have
    // changed; QWidget::pos() keeps the frame it knew at the last move.
    const QWindow* handle = window.windowHandle();
    if (handle != nullptr && FramedAfterMapping()) return handle->framePosition();
    return window.pos();
}

}  // namespace kelmaro
