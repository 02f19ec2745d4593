#pragma once
#include <QImage>
#include <QRegion>
#include <vector>

#include "platform/Canvas.h"

namespace kelmaro::platform {

// Pictures of one size, drawn with black as the transparent colour.
class ImageList {
public:
    ImageList(int width = 16, int height = 16) : width_(width), height_(height) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Count() const { return static_cast<int>(images_.size()); }
    void Clear();
    // Changing the size empties the list.
    void SetSize(int width, int height);
    // Appends a picture (cut or padded to the list's size); its pure black
    // pixels become transparent. Returns its number.
    int AddMasked(const QImage& picture);
    // Appends picture index once more, sharing its pixels (a picture the list
    // holds already). Returns the new number; -1 for a number outside the list.
    int AddSameAs(int index);
    // Paints picture index at (x, y); transparent pixels leave the canvas as
    // it was, and only the painted pixels count as changed (a block's four
    // cells, not its whole box). A number outside the list draws nothing.
    void Draw(Canvas& canvas, int x, int y, int index) const;
    // The stored picture (ARGB, black made transparent); a null image outside the list.
    QImage Picture(int index) const;

private:
    int width_, height_;
    std::vector<QImage> images_;
    std::vector<QRegion> painted_;  // each picture's pixels that are not transparent
};

}  // namespace kelmaro::platform
