#include "platform/ImageList.h"

#include <QPainter>

namespace kelmaro::platform {

namespace {

// The pixels of a picture that are not fully transparent, as bands of rows
// with the same runs: a few rectangles for a block's cells.
QRegion PaintedPixels(const QImage& picture) {
    QRegion painted;
    std::vector<std::pair<int, int>> bandRuns, rowRuns;
    int bandTop = 0;
    const auto flush = [&](int bandEnd) {
        for (const auto& [left, right] : bandRuns) painted += QRect(left, bandTop, right - left, bandEnd - bandTop);
    };
    for (int y = 0; y < picture.height(); ++y) {
        rowRuns.clear();
        const QRgb* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width();) {
            if (qAlpha(line[x]) == 0) {
                ++x;
                continue;
            }
            const int left = x;
            while (x < picture.width() && qAlpha(line[x]) != 0) ++x;
            rowRuns.emplace_back(left, x);
        }
        if (rowRuns != bandRuns) {
            flush(y);
            bandRuns = rowRuns;
            bandTop = y;
        }
    }
    flush(picture.height());
    return painted;
}

}  // namespace

void ImageList::SetSize(int width, int height) {
    width_ = width;
    height_ = height;
    Clear();
}

void ImageList::Clear() {
    images_.clear();
    painted_.clear();
}

int ImageList::AddMasked(const QImage& picture) {
    QImage masked(width_, height_, QImage::Format_ARGB32);
    masked.fill(Qt::transparent);
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < std::min(height_, source.height()); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        QRgb* out = reinterpret_cast<QRgb*>(masked.scanLine(y));
        for (int x = 0; x < std::min(width_, source.width()); ++x) {
            const QRgb p = in[x];
            const bool black = qRed(p) == 0 && qGreen(p) == 0 && qBlue(p) == 0;
            out[x] = black ? qRgba(0, 0, 0, 0) : qRgba(qRed(p), qGreen(p), qBlue(p), 255);
        }
    }
    painted_.push_back(PaintedPixels(masked));
    images_.push_back(std::move(masked));
    return Count() - 1;
}

int ImageList::AddSameAs(int index) {
    if (index < 0 || index >= Count()) return -1;
    const auto i = static_cast<std::size_t>(index);
    // Copies first: growing the vectors may move what the references point at.
    QImage picture = images_[i];
    QRegion painted = painted_[i];
    images_.push_back(std::move(picture));
    painted_.push_back(std::move(painted));
    return Count() - 1;
}

void ImageList::Draw(Canvas& canvas, int x, int y, int index) const {
    if (index < 0 || index >= Count()) return;
    const auto i = static_cast<std::size_t>(index);
    canvas.DrawImage(x, y, images_[i], painted_[i]);
}

QImage ImageList::Picture(int index) const {
    if (index < 0 || index >= Count()) return QImage();
    return images_[static_cast<std::size_t>(index)];
}

}  // namespace kelmaro::platform
