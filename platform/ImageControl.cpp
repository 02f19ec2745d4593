#include "platform/ImageControl.h"

#include <QPainter>

namespace kelmaro::platform {

ImageControl::ImageControl(QWidget* parent) : QWidget(parent) {
    // The control paints every pixel itself, so a repaint need not draw the
    // window behind it first (the game repaints the playfield 50 times a second).
    setAttribute(Qt::WA_OpaquePaintEvent, true);
}

Canvas& ImageControl::GetCanvas() {
    if (!bitmap_) {
        bitmap_.emplace(size(), QImage::Format_RGB32);
        bitmap_->fill(Qt::black);
        canvas_.emplace(*bitmap_);
        // Drawing shows at the next repaint, which the event dispatch brings.
        canvas_->SetOnChange([this] {
            changed_ = true;
            update();
        });
    }
    return *canvas_;
}

void ImageControl::ClearPicture() {
    canvas_.reset();
    bitmap_.reset();
    changed_ = true;
    update();
}

QImage ImageControl::Picture() const { return bitmap_ ? *bitmap_ : QImage(); }

void ImageControl::Refresh() {
    // The screen already shows an unchanged bitmap; uncovering the control
    // repaints it anyway. This keeps an idle game step nearly free.
    if (changed_) repaint();
}

void ImageControl::paintEvent(QPaintEvent*) {
    changed_ = false;
    QPainter painter(this);
    if (!bitmap_) {
        // Without a picture the control shows the window's background.
        painter.fillRect(rect(), palette().color(QPalette::Window));
        return;
    }
    // Exact pixels: on a high-DPI screen the bitmap scales up by nearest neighbour.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QRect(QPoint(0, 0), bitmap_->size()), *bitmap_);
}

}  // namespace kelmaro::platform
