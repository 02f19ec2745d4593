#pragma once
#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <functional>

namespace kelmaro::platform {

// A rectangle as left, top, right, bottom; right and bottom are exclusive.
struct TRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
};

// Drawing on a bitmap, with exact pixels.
class Canvas {
public:
    explicit Canvas(QImage& bitmap) : bitmap_(bitmap) {}

    void SetBrushColor(QColor color) { brush_ = color; }
    QColor BrushColor() const { return brush_; }
    void FillRect(const TRect& rect);
    // Copies source onto dest (same size); they may overlap: the result is as
    // if the source were read whole before the target is written.
    void CopyRect(const TRect& dest, const TRect& source);
    void SetPenColor(QColor color) { pen_ = color; }
    void MoveTo(int x, int y) { penPos_ = QPoint(x, y); }
    // A one-pixel line from the pen position up to, not including, (x, y).
    void LineTo(int x, int y);
    // Paints image at (x, y); fully transparent pixels leave the canvas untouched.
    void DrawImage(int x, int y, const QImage& image);
    // The same for an image whose pixels that are not fully transparent lie
    // in painted (image coordinates): only that part counts as changed.
    void DrawImage(int x, int y, const QImage& image, const QRegion& painted);
    // Called after every change of the bitmap with the area that changed (the
    // control shows it at its next repaint).
    void SetOnChange(std::function<void(const QRect&)> onChange) { onChange_ = std::move(onChange); }
    TRect ClipRect() const { return {0, 0, bitmap_.width(), bitmap_.height()}; }
    QImage& Bitmap() { return bitmap_; }

private:
    QImage& bitmap_;
    QColor brush_ = Qt::white;
    QColor pen_ = Qt::black;
    QPoint penPos_;
    std::function<void(const QRect&)> onChange_;

    void Changed(const QRect& area) {
        if (onChange_) onChange_(area.intersected(bitmap_.rect()));
    }
};

}  // namespace kelmaro::platform
