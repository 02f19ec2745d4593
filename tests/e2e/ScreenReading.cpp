#include "tests/e2e/ScreenReading.h"

#include <algorithm>
#include <climits>
#include <iterator>

namespace e2e {

namespace {
constexpr int Columns = 11;
constexpr int Rows = 25;
// Tiles and text are drawn in full colours; the screen has 24 bits, so black
// stays exactly black, but allow a little for any dithering.
constexpr int BlackLimit = 16;
constexpr int WhiteLimit = 240;
}  // namespace

bool IsBlack(QRgb pixel) { return qRed(pixel) < BlackLimit && qGreen(pixel) < BlackLimit && qBlue(pixel) < BlackLimit; }

bool IsWhite(QRgb pixel) {
    return qRed(pixel) >= WhiteLimit && qGreen(pixel) >= WhiteLimit && qBlue(pixel) >= WhiteLimit;
}

QRgb CellCentre(const QImage& playfield, int scale, Cell cell) {
    return playfield.pixel((cell.col - 1) * scale + scale / 2, cell.row * scale + scale / 2);
}

CellSet FilledCells(const QImage& picture, int scale) {
    CellSet cells;
    const int rows = std::min(Rows, picture.height() / scale), columns = std::min(Columns, picture.width() / scale);
    for (int row = 0; row < rows; ++row)
        for (int col = 1; col <= columns; ++col)
            if (!IsBlack(CellCentre(picture, scale, {col, row}))) cells.insert({col, row});
    return cells;
}

CellSet Shifted(const CellSet& cells, int columns, int rows) {
    CellSet moved;
    for (const Cell& c : cells) moved.insert({c.col + columns, c.row + rows});
    return moved;
}

CellSet Form(const CellSet& cells) {
    if (cells.empty()) return cells;
    int left = INT_MAX;
    for (const Cell& c : cells) left = std::min(left, c.col);
    return Shifted(cells, -left, -TopRow(cells));
}

CellSet Without(const CellSet& cells, const CellSet& removed) {
    CellSet rest;
    std::set_difference(cells.begin(), cells.end(), removed.begin(), removed.end(), std::inserter(rest, rest.end()));
    return rest;
}

int TopRow(const CellSet& cells) {
    int top = INT_MAX;
    for (const Cell& c : cells) top = std::min(top, c.row);
    return top;
}

int BottomRow(const CellSet& cells) {
    int bottom = INT_MIN;
    for (const Cell& c : cells) bottom = std::max(bottom, c.row);
    return bottom;
}

bool WithinColumns(const CellSet& cells, int first, int last) {
    return std::all_of(cells.begin(), cells.end(), [&](const Cell& c) { return c.col >= first && c.col <= last; });
}

CellSet Landed(const CellSet& block, const CellSet& settled) {
    auto fits = [&](const CellSet& cells) {
        return std::all_of(cells.begin(), cells.end(),
                           [&](const Cell& c) { return c.row < Rows && !settled.count(c); });
    };
    CellSet at = block;
    for (CellSet below = Shifted(at, 0, 1); fits(below); below = Shifted(at, 0, 1)) at = below;
    return at;
}

std::string Draw(const CellSet& cells) {
    std::string picture;
    for (int row = 0; row < Rows; ++row) {
        for (int col = 1; col <= Columns; ++col) picture += cells.count({col, row}) ? '#' : '.';
        picture += '\n';
    }
    return picture;
}

QRect BlackAreaAround(const QImage& image, QPoint seed) {
    auto black = [&](int x, int y) { return image.valid(x, y) && IsBlack(image.pixel(x, y)); };
    if (!black(seed.x(), seed.y())) return {};
    int left = seed.x(), right = seed.x(), top = seed.y(), bottom = seed.y();
    while (black(left - 1, seed.y())) --left;
    while (black(right + 1, seed.y())) ++right;
    while (black(seed.x(), top - 1)) --top;
    while (black(seed.x(), bottom + 1)) ++bottom;
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

bool IsAllBlack(const QImage& image, const QRect& area) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (!image.valid(x, y) || !IsBlack(image.pixel(x, y))) return false;
    return true;
}

int CountWhitePixels(const QImage& image, const QRect& area) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.valid(x, y) && IsWhite(image.pixel(x, y))) ++count;
    return count;
}

}  // namespace e2e
