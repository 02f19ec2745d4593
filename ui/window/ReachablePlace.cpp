#include "ui/window/ReachablePlace.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cstdint>

#include "ui/window/FramePlacement.h"

namespace kelmaro {

namespace {

// How far apart two rectangles are (squared); 0 when they overlap or touch.
std::int64_t SquaredDistance(const QRect& a, const QRect& b) {
    const std::int64_t dx = std::max({0, b.left() - a.right() - 1, a.left() - b.right() - 1});
    const std::int64_t dy = std::max({0, b.top() - a.bottom() - 1, a.top() - b.bottom() - 1});
    return dx * dx + dy * dy;
}

std::int64_t OverlapArea(const QRect& a, const QRect& b) {
    const QRect common = a & b;
    return common.isEmpty() ? 0 : std::int64_t{common.width()} * common.height();
}

// The area that holds most of the frame; without any overlap, the nearest.
// On a tie the earlier area (the primary screen) wins.
const QRect& NearestArea(const QRect& frame, const QList<QRect>& areas) {
    const QRect* best = &areas.front();
    for (const QRect& area : areas) {
        const std::int64_t distance = SquaredDistance(frame, area), bestDistance = SquaredDistance(frame, *best);
        if (distance < bestDistance ||
            (distance == bestDistance && OverlapArea(frame, area) > OverlapArea(frame, *best)))
            best = &area;
    }
    return *best;
}

bool GripOn(const QRect& frame, const QRect& area) {
    const int height = std::min(GripHeight, frame.height());
    const QRect grip = QRect(frame.left(), frame.top(), frame.width(), height) & area;
    return !grip.isEmpty() && grip.height() == height && grip.width() >= std::min(GripWidth, frame.width());
}

// The start of a span of length moved as little as needed into [first, end);
// a span longer than that starts at first, so that its top or left shows.
int FitInto(int start, int length, int first, int end) { return std::max(first, std::min(start, end - length)); }

// The same, but only ever moved back (up or left): a span that already ends
// inside, or that starts before first, stays where it is.
int MoveBackToFit(int start, int length, int first, int end) {
    if (start + length <= end) return start;
    return std::min(start, std::max(first, end - length));
}

}  // namespace

QPoint ReachableCorner(const QRect& frame, const QList<QRect>& areas) {
    if (areas.isEmpty()) return frame.topLeft();
    for (const QRect& area : areas)
        if (GripOn(frame, area)) return frame.topLeft();
    const QRect& area = NearestArea(frame, areas);
    return {FitInto(frame.left(), frame.width(), area.left(), area.right() + 1),
            FitInto(frame.top(), frame.height(), area.top(), area.bottom() + 1)};
}

QPoint CornerAfterGrowth(const QRect& before, const QSize& grown, const QList<QRect>& areas) {
    QPoint corner = before.topLeft();
    if (areas.isEmpty()) return corner;
    const QRect& area = NearestArea(before, areas);
    if (grown.width() > before.width())
        corner.setX(MoveBackToFit(corner.x(), grown.width(), area.left(), area.right() + 1));
    if (grown.height() > before.height())
        corner.setY(MoveBackToFit(corner.y(), grown.height(), area.top(), area.bottom() + 1));
    return corner;
}

QList<QRect> AvailableScreenAreas() {
    QList<QRect> areas;
    QScreen* primary = QGuiApplication::primaryScreen();
    if (primary != nullptr) areas << primary->availableGeometry();
    for (QScreen* screen : QGuiApplication::screens())
        if (screen != primary) areas << screen->availableGeometry();
    return areas;
}

QPoint ReachableStartCorner(QWidget& window, QPoint saved) {
    // The size the window shows at; its frame is not known before it is shown.
    if (QLayout* layout = window.layout()) layout->activate();
    return ReachableCorner(QRect(saved, OuterFrame(window).size()), AvailableScreenAreas());
}

void KeepGrownWindowOnScreen(QWidget& window, const QRect& frameBefore) {
    // The new size now, not when the layout's request comes round.
    if (QLayout* layout = window.layout()) layout->activate();
    const QSize grown = OuterFrame(window).size();
    const QPoint corner = CornerAfterGrowth(frameBefore, grown, AvailableScreenAreas());
    if (corner != frameBefore.topLeft()) MoveOuterCorner(window, corner);
}

}  // namespace kelmaro
