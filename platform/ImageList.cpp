#include "platform/ImageList.h"

#include <QPainter>

namespace kelmaro::platform {

void ImageList::SetSize(int width, int height) {
    width_ = width;
    height_ = height;
    images_.clear();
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
    images_.push_back(std::move(masked));
    return Count() - 1;
}

void ImageList::Draw(Canvas& canvas, int x, int y, int index) const {
    if (index < 0 || index >= Count()) return;
    canvas.DrawImage(x, y, images_[static_cast<std::size_t>(index)]);
}

QImage ImageList::Picture(int index) const {
    if (index < 0 || index >= Count()) return QImage();
    return images_[static_cast<std::size_t>(index)];
}

}  // namespace kelmaro::platform
