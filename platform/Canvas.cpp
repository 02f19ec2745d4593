#include "platform/Canvas.h"

#include <QPainter>
#include <cstdlib>

namespace kelmaro::platform {
namespace {

QRect ToQRect(const TRect& r) { return QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top); }

}  // namespace

void Canvas::FillRect(const TRect& rect) {
    QRect area = ToQRect(rect).intersected(bitmap_.rect());
    if (area.isEmpty()) return;
    QPainter painter(&bitmap_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(area, brush_);
    painter.end();
    Changed(area);
}

void Canvas::CopyRect(const TRect& dest, const TRect& source) {
    QRect src = ToQRect(source);
    QRect dst = ToQRect(dest);
    if (src.isEmpty() || dst.isEmpty()) return;
    // Read the whole source first, so an overlapping target cannot feed itself.
    const QImage copy = bitmap_.copy(src);
    QPainter painter(&bitmap_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(dst, copy);
    painter.end();
    Changed(dst);
}

void Canvas::LineTo(int x, int y) {
    // Bresenham from the pen position, leaving out the end point.
    int x0 = penPos_.x(), y0 = penPos_.y();
    const QRect touched = QRect::span(penPos_, QPoint(x, y));  // both corners included, either order
    const int dx = std::abs(x - x0), sx = x0 < x ? 1 : -1;
    const int dy = -std::abs(y - y0), sy = y0 < y ? 1 : -1;
    int err = dx + dy;
    const QRgb colour = pen_.rgba();
    while (x0 != x || y0 != y) {
        if (bitmap_.rect().contains(x0, y0)) bitmap_.setPixel(x0, y0, colour);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
    penPos_ = QPoint(x, y);
    Changed(touched);
}

void Canvas::DrawImage(int x, int y, const QImage& image) { DrawImage(x, y, image, QRegion(image.rect())); }

void Canvas::DrawImage(int x, int y, const QImage& image, const QRegion& painted) {
    QPainter painter(&bitmap_);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(x, y, image);
    painter.end();
    for (const QRect& part : painted) {
        const QRect changed = part.translated(x, y).intersected(bitmap_.rect());
        if (!changed.isEmpty()) Changed(changed);
    }
}

}  // namespace kelmaro::platform
