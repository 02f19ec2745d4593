#pragma once
// The shape table: seven shapes, four rotations each, as a 4 x 4 box of
// characters. '*' is a solid cell, 'x' a cell the block newly covers when it
// turns a quarter counter-clockwise into the next rotation, ' ' anything else.
// Shapes, rotations and box rows/columns count from 1, as everywhere in the game.

namespace kelmaro {

constexpr int ShapeCount = 7;
constexpr int RotationCount = 4;
constexpr int BoxSize = 4;

// BlockShapes[shape][rotation][row] is a text of four characters (box columns
// 1 to 4). Index 0 of each dimension is unused so that the game's 1-based
// numbers index the table directly.
extern const char* const BlockShapes[ShapeCount + 1][RotationCount + 1][BoxSize + 1];

// The character of box cell (row, col) of a shape in a rotation, all 1-based.
char ShapeCell(int shape, int rotation, int row, int col);
inline bool IsSolidCell(int shape, int rotation, int row, int col) {
    return ShapeCell(shape, rotation, row, col) == '*';
}

}  // namespace kelmaro
