#include "platform/ImageControl.h"

#include <QPainter>

namespace platform {

ImageControl::ImageControl(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

Canvas& ImageControl::GetCanvas() {
    if (!bitmap_) {
        bitmap_.emplace(size(), QImage::Format_RGB32);
        bitmap_->fill(Qt::black);
        canvas_.emplace(*bitmap_);
        // Drawing shows at the next repaint, which the event dispatch brings.
        canvas_->SetOnChange([this] { update(); });
    }
    return *canvas_;
}

void ImageControl::ClearPicture() {
    canvas_.reset();
    bitmap_.reset();
    update();
}

QImage ImageControl::Picture() const { return bitmap_ ? *bitmap_ : QImage(); }

void ImageControl::Refresh() { repaint(); }

void ImageControl::paintEvent(QPaintEvent*) {
    if (!bitmap_) return;
    QPainter painter(this);
    // Exact pixels: on a high-DPI screen the bitmap scales up by nearest neighbour.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QRect(QPoint(0, 0), bitmap_->size()), *bitmap_);
}

}  // namespace platform
