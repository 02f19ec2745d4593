#include "ui/window/FramePlacement.h"

#include <QGuiApplication>
#include <QLayout>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace kelmaro {

namespace {

// When to look for the frame: soon after the show, then at doubling intervals,
// so that a window manager that frames the window within milliseconds is seen
// at once, a slow one still is, and without one (no frame ever comes) the
// watch wakes the program only a dozen times before it gives up.
constexpr int FirstCheckMs = 20;
constexpr int WatchForMs = 10000;

// Looks once; schedules the next look at twice the interval until the watch's
// time is up. The window owns the pending look, so closing it ends the watch.
void CheckFramePlacement(QWidget& window, QPoint corner, std::function<void()> placed, int intervalMs, int elapsedMs) {
    QTimer::singleShot(intervalMs, &window, [&window, corner, placed = std::move(placed), intervalMs, elapsedMs] {
        QWindow* handle = window.windowHandle();
        if (handle == nullptr || !window.isVisible()) return;
        const FrameStep step = NextFrameStep(corner, handle->position(), handle->frameMargins());
        if (step.action == FrameAction::Done) {
            if (placed) placed();
            return;
        }
        // Moved by the client area: a position without the frame's gravity.
        // The next look sees the frame at the corner.
        if (step.action == FrameAction::MoveClient) handle->setPosition(step.client);
        const int next = intervalMs * 2;
        if (elapsedMs + intervalMs + next <= WatchForMs)
            CheckFramePlacement(window, corner, placed, next, elapsedMs + intervalMs);
    });
}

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

void WatchFramePlacement(QWidget& window, QPoint corner, std::function<void()> placed) {
    if (!FramedAfterMapping()) {
        if (placed) placed();
        return;
    }
    CheckFramePlacement(window, corner, std::move(placed), FirstCheckMs, 0);
}

QPoint OuterCorner(const QWidget& window) {
    // QWindow asks the window system for the frame each time it may have
    // changed; QWidget::pos() keeps the frame it knew at the last move.
    const QWindow* handle = window.windowHandle();
    if (handle != nullptr && FramedAfterMapping()) return handle->framePosition();
    return window.pos();
}

QRect OuterFrame(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    if (handle != nullptr && FramedAfterMapping()) return handle->frameGeometry();
    return window.frameGeometry();
}

void MoveOuterCorner(QWidget& window, QPoint corner) {
    // Under X11 the frame position goes to the window manager with the
    // frame's gravity; QWidget::move() would use the frame Qt knew at the
    // last move.
    QWindow* handle = window.windowHandle();
    if (handle != nullptr && FramedAfterMapping())
        handle->setFramePosition(corner);
    else
        window.move(corner);
}

}  // namespace kelmaro
