#include "platform/ImageControl.h"

#include <QPaintEvent>
#include <QPainter>

namespace kelmaro::platform {

ImageControl::ImageControl(QWidget* parent) : QWidget(parent) {
    // The control paints every pixel itself, so a repaint need not draw the
    // window behind it first (the game repaints the playfield 50 times a second).
    setAttribute(Qt::WA_OpaquePaintEvent, true);
}

Canvas& ImageControl::GetCanvas() {
    if (!bitmap_) {
        bitmap_.emplace(QSizeF(QSizeF(size()) * ratio_).toSize(), QImage::Format_RGB32);
        bitmap_->fill(Qt::black);
        canvas_.emplace(*bitmap_);
        // Drawing shows at the next repaint, which the event dispatch brings.
        canvas_->SetOnChange([this](const QRect& area) {
            const QRect shown = ControlArea(area);
            changed_ += shown;
            update(shown);
        });
    }
    return *canvas_;
}

void ImageControl::ClearPicture() {
    canvas_.reset();
    bitmap_.reset();
    changed_ = rect();
    update();
}

QImage ImageControl::Picture() const { return bitmap_ ? *bitmap_ : QImage(); }

void ImageControl::Refresh() {
    // The screen already shows an unchanged bitmap; uncovering the control
    // repaints it anyway. This keeps an idle game step nearly free.
    if (!changed_.isEmpty()) repaint(changed_);
}

void ImageControl::paintEvent(QPaintEvent* event) {
    // Whatever the event covers is on screen anew; a wider event (the window
    // uncovered) also covers what was waiting.
    changed_ -= event->region();
    QPainter painter(this);
    if (!bitmap_) {
        // Without a picture the control shows the window's background.
        painter.fillRect(event->rect(), palette().color(QPalette::Window));
        return;
    }
    // Exact pixels: on a high-DPI screen the bitmap scales up by nearest
    // neighbour. Only the part asked for is drawn (the painter clips to the
    // event's region; drawing the source part of its bounding box spares the
    // rest of the scaling).
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QRect part = event->rect().intersected(ControlArea(bitmap_->rect()));
    if (part.isEmpty()) return;
    if (ratio_ == 1)
        painter.drawImage(part, *bitmap_, part);
    else
        painter.drawImage(QRectF(part), *bitmap_, BitmapArea(part));
}

QRect ImageControl::ControlArea(const QRect& bitmapArea) const {
    if (ratio_ == 1) return bitmapArea;
    // Every control pixel that shows a bit of the area.
    return QRectF(QPointF(bitmapArea.topLeft()) / ratio_, QSizeF(bitmapArea.size()) / ratio_).toAlignedRect();
}

QRectF ImageControl::BitmapArea(const QRect& controlArea) const {
    return {QPointF(controlArea.topLeft()) * ratio_, QSizeF(controlArea.size()) * ratio_};
}

}  // namespace kelmaro::platform
