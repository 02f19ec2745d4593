#include "IconPainter.h"

#include <QPainter>
#include <QPainterPath>

namespace icongen {

namespace {

// The picture on a 4 x 4 grid: the tile number of each cell, -1 for none. A
// T-shaped block comes down onto an L and a J standing in the bottom corners.
constexpr int Grid[4][4] = {
    {-1, 5, 5, 5},
    {-1, -1, 5, -1},
    {1, -1, -1, 3},
    {1, 1, 3, 3},
};

struct Layout {
    int cell;    // edge of one grid cell in the icon
    int margin;  // black border around the grid
};

// Each size's cell and border: the grid and twice the margin fill the icon.
Layout LayoutFor(int size) {
    switch (size) {
    case 16: return {3, 2};
    case 24: return {5, 2};
    case 32: return {7, 2};
    case 48: return {11, 2};
    case 64: return {15, 2};
    case 128: return {30, 4};
    default: return {(size - size / 16) / 4, (size - 4 * ((size - size / 16) / 4)) / 2};
    }
}

QImage Tile(const TileStrips& strips, int number, int edge) {
    // A tile size that divides the cell: enlarge pixel for pixel, sharp.
    for (auto it = strips.rbegin(); it != strips.rend(); ++it) {
        const int tileSize = it->first;
        if (edge % tileSize == 0)
            return it->second.copy(number * tileSize, 0, tileSize, tileSize)
                .scaled(edge, edge, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }
    // Otherwise average the largest tile down to the cell.
    const auto& [tileSize, strip] = *strips.rbegin();
    return strip.copy(number * tileSize, 0, tileSize, tileSize)
        .scaled(edge, edge, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

QImage PaintIcon(const TileStrips& strips, int size) {
    QImage icon(size, size, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    const Layout layout = LayoutFor(size);

    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath well;
    const qreal radius = size / 8.0;
    well.addRoundedRect(QRectF(0, 0, size, size), radius, radius);
    painter.fillPath(well, Qt::black);
    painter.setRenderHint(QPainter::Antialiasing, false);

    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            if (Grid[row][col] >= 0)
                painter.drawImage(layout.margin + col * layout.cell, layout.margin + row * layout.cell,
                                  Tile(strips, Grid[row][col], layout.cell));
    return icon;
}

}  // namespace icongen
