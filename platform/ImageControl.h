#pragma once
#include <QImage>
#include <QWidget>
#include <optional>

#include "platform/Canvas.h"

namespace kelmaro::platform {

// An image control: owns a bitmap of its own size and shows it 1:1 (scaled
// up crisp on a high-DPI screen).
class ImageControl : public QWidget {
    Q_OBJECT
public:
    explicit ImageControl(QWidget* parent = nullptr);

    // The canvas of the bitmap; the first drawing after ClearPicture creates
    // a black bitmap of the control's current size.
    Canvas& GetCanvas();
    // Drops the bitmap.
    void ClearPicture();
    bool HasPicture() const { return bitmap_.has_value(); }
    // The bitmap (a null image when there is none).
    QImage Picture() const;
    // Repaints on screen now what was drawn since the last repaint.
    void Refresh();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<QImage> bitmap_;
    std::optional<Canvas> canvas_;
    bool changed_ = true;  // drawn on since the last repaint
};

}  // namespace kelmaro::platform
