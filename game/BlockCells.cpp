#include "game/BlockCells.h"

#include <algorithm>

#include "game/BlockShapes.h"

namespace kelmaro {

void BlockCells::Add(WellCell cell) {
    if (count_ < Capacity && !Contains(cell)) cells_[count_++] = cell;
}

bool BlockCells::Contains(WellCell cell) const { return std::find(begin(), end(), cell) != end(); }

bool BlockCells::operator==(const BlockCells& other) const {
    return count_ == other.count_ && std::all_of(begin(), end(), [&](WellCell c) { return other.Contains(c); });
}

BlockCells SolidCells(const TBlockRec& block) {
    BlockCells cells;
    // Box cell (r, c) of a block at (X, Y) is playfield cell (X + c - 1, Y + r - 2).
    for (int r = 1; r <= BoxSize; ++r)
        for (int c = 1; c <= BoxSize; ++c)
            if (IsSolidCell(block.Shape, block.Rotation, r, c)) cells.Add({block.X + c - 1, block.Y + r - 2});
    return cells;
}

std::uint8_t CellAt(const TPlayfield& field, int column, int row) {
    if (column < 0 || column >= PlayfieldColumns || row < 0 || row >= PlayfieldRows) return WallCell;
    return field[column][row];
}

bool BlockFits(const TPlayfield& field, const TBlockRec& block, int dx, int dy) {
    const BlockCells cells = SolidCells(block);
    return std::all_of(cells.begin(), cells.end(),
                       [&](WellCell c) { return CellAt(field, c.Column + dx, c.Row + dy) == EmptyCell; });
}

}  // namespace kelmaro
