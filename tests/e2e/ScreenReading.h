#pragma once
#include <QImage>
#include <QPoint>
#include <QRect>
#include <ostream>
#include <set>
#include <string>

// Reading the game off screenshots: which playfield cells hold a block, where
// a black area lies, whether white text is shown.
namespace e2e {

// A playfield cell as the game counts it: columns 1 to 11 from the left, rows
// 0 to 24 from the top.
struct Cell {
    int col;
    int row;
    auto operator<=>(const Cell&) const = default;
};
using CellSet = std::set<Cell>;

bool IsBlack(QRgb pixel);
bool IsWhite(QRgb pixel);

// Cell (col, row) covers the square at ((col - 1) * scale, row * scale) of the
// playfield picture; a cell counts as filled when its centre pixel is not black.
// The preview's picture reads the same way, as columns 1 to 4 and rows 0 to 3.
QRgb CellCentre(const QImage& playfield, int scale, Cell cell);
CellSet FilledCells(const QImage& picture, int scale);

CellSet Shifted(const CellSet& cells, int columns, int rows);
// The cells moved so that the topmost row and the leftmost column are 0: the
// block's form, wherever it stands.
CellSet Form(const CellSet& cells);
CellSet Without(const CellSet& cells, const CellSet& removed);
int TopRow(const CellSet& cells);
int BottomRow(const CellSet& cells);
bool WithinColumns(const CellSet& cells, int first, int last);

// Where a block with these cells lands when it drops straight down onto the
// settled cells (or the floor below row 24).
CellSet Landed(const CellSet& block, const CellSet& settled);

// A picture of the cells for failure messages: '#' filled, '.' empty.
std::string Draw(const CellSet& cells);

// The black rectangle that contains the seed point: from the seed, as far as
// black pixels go left, right, up and down. Empty when the seed is not black.
QRect BlackAreaAround(const QImage& image, QPoint seed);
bool IsAllBlack(const QImage& image, const QRect& area);

int CountWhitePixels(const QImage& image, const QRect& area);

inline void PrintTo(const Cell& cell, std::ostream* out) { *out << '(' << cell.col << ", " << cell.row << ')'; }

}  // namespace e2e

// Readable geometry in failure messages.
inline void PrintTo(const QRect& r, std::ostream* out) {
    *out << r.width() << " x " << r.height() << " at (" << r.x() << ", " << r.y() << ')';
}
inline void PrintTo(const QSize& s, std::ostream* out) { *out << s.width() << " x " << s.height(); }
