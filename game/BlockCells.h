#pragma once
#include <array>
#include <cstdint>

#include "game/BlockRecord.h"
#include "game/Playfield.h"

// The playfield cells a block covers, and whether it fits at a place.
namespace kelmaro {

// One playfield cell: column 0..12, row 0..25.
struct WellCell {
    int Column = 0;
    int Row = 0;
    bool operator==(const WellCell&) const = default;
};

// A set of at most four cells, the most one block covers, kept in the order
// they were added (a block's own cells come in box order, row by row).
class BlockCells {
public:
    static constexpr int Capacity = 4;

    // Adds the cell unless it is already there or the set is full.
    void Add(WellCell cell);
    bool Contains(WellCell cell) const;
    int Size() const { return count_; }
    bool Empty() const { return count_ == 0; }
    const WellCell* begin() const { return cells_.data(); }
    const WellCell* end() const { return cells_.data() + count_; }

    // The same cells, in any order.
    bool operator==(const BlockCells& other) const;

private:
    std::array<WellCell, Capacity> cells_{};
    int count_ = 0;
};

// The playfield cells of the block's '*' cells at its place; none for a record
// that holds no block (shape or rotation out of range, as before the first game).
BlockCells SolidCells(const TBlockRec& block);

// The grid cell at (column, row); places outside the grid count as wall, since
// a box can reach one column past a wall or below the floor.
std::uint8_t CellAt(const TPlayfield& field, int column, int row);

// True when every solid cell of the block, moved by dx columns and dy rows,
// lies on an empty cell.
bool BlockFits(const TPlayfield& field, const TBlockRec& block, int dx, int dy);

}  // namespace kelmaro
