#pragma once
#include <QImage>
#include <QRegion>
#include <QWidget>
#include <optional>

#include "platform/Canvas.h"

namespace kelmaro::platform {

// An image control: owns a bitmap of its own size and shows it 1:1 (scaled
// up crisp on a high-DPI screen). With a pixel ratio, the bitmap has that
// many pixels per pixel of the control instead: at the screen's factor, it
// shows the screen's own pixels, each drawn pixel one pixel of the screen.
class ImageControl : public QWidget {
    Q_OBJECT
public:
    explicit ImageControl(QWidget* parent = nullptr);

    // The canvas of the bitmap; the first drawing after ClearPicture creates
    // a black bitmap of the control's current size.
    Canvas& GetCanvas();
    // Drops the bitmap.
    void ClearPicture();
    // Bitmap pixels per pixel of the control, from the next bitmap on (1 unless
    // set; ClearPicture makes the next drawing use it).
    void SetPixelRatio(qreal ratio) { ratio_ = ratio; }
    qreal PixelRatio() const { return ratio_; }
    bool HasPicture() const { return bitmap_.has_value(); }
    // The bitmap (a null image when there is none).
    QImage Picture() const;
    // Repaints on screen now what was drawn since the last repaint, and only that.
    void Refresh();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<QImage> bitmap_;
    std::optional<Canvas> canvas_;
    // Drawn on since the last repaint: only this part goes to the screen again,
    // so a falling block costs its own few cells, not the whole playfield.
    QRegion changed_;
    qreal ratio_ = 1;

    // A part of the bitmap as the part of the control that shows it, and back.
    QRect ControlArea(const QRect& bitmapArea) const;
    QRectF BitmapArea(const QRect& controlArea) const;
};

}  // namespace kelmaro::platform
