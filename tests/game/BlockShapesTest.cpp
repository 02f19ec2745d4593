/*
 * Checks the rules that the shape table has to keep for turning to work. CellsMarked reads the
 * cells with a given mark through ShapeCell, and the tests compare these sets between one rotation
 * and the next. All indexes count from 1, and the rotation after the last is the first again.
 */
#include "game/BlockShapes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <utility>

namespace kelmaro {
namespace {

using BoxCells = std::set<std::pair<int, int>>;  // (box row, box column)

// The mark is '*' for a solid cell or 'x' for one that the next rotation newly covers.
BoxCells CellsMarked(int shape, int rotation, char mark) {
    BoxCells cells;
    for (int r = 1; r <= BoxSize; ++r)
        for (int c = 1; c <= BoxSize; ++c)
            if (ShapeCell(shape, rotation, r, c) == mark) cells.insert({r, c});
    return cells;
}

int NextRotation(int rotation) { return rotation == RotationCount ? 1 : rotation + 1; }

// Moves the cells into the top-left corner, so shapes compare regardless of
// where they stand in the box.
BoxCells Normalized(const BoxCells& cells) {
    // Starts from the largest index so that the first cell lowers it; an empty set stays empty.
    int top = BoxSize, left = BoxSize;
    for (auto [r, c] : cells) {
        top = std::min(top, r);
        left = std::min(left, c);
    }
    BoxCells moved;
    for (auto [r, c] : cells) moved.insert({r - top, c - left});
    return moved;
}

// A quarter turn counter-clockwise as seen on screen (rows grow downward):
// what stood to the right of the centre ends up above it.
BoxCells TurnedCounterClockwise(const BoxCells& cells) {
    BoxCells turned;
    // The upright bar at rows 1 to 4 of column 2 becomes row -2, columns 1 to 4; Normalized then
    // brings the negative row back to 0.
    for (auto [r, c] : cells) turned.insert({-c, r});
    return Normalized(turned);
}

TEST(BlockShapesTest, EveryEntryIsFourCharactersWithFourSolidCells) {
    for (int shape = 1; shape <= ShapeCount; ++shape) {
        for (int rotation = 1; rotation <= RotationCount; ++rotation) {
            SCOPED_TRACE(testing::Message() << "shape " << shape << " rotation " << rotation);
            for (int row = 1; row <= BoxSize; ++row) {
                const char* text = BlockShapes[shape][rotation][row];
                // Stops here on a null entry, because strlen and strspn below would read through
                // it.
                ASSERT_NE(text, nullptr);
                EXPECT_EQ(std::strlen(text), 4u);
                // The span equals the length only if the text has no other character than these
                // three.
                EXPECT_EQ(std::strspn(text, "*x "), std::strlen(text)) << '"' << text << '"';
            }
            EXPECT_EQ(CellsMarked(shape, rotation, '*').size(), 4u);
        }
    }
}

TEST(BlockShapesTest, XMarksExactlyTheCellsTheNextRotationNewlyCovers) {
    for (int shape = 1; shape <= ShapeCount; ++shape) {
        for (int rotation = 1; rotation <= RotationCount; ++rotation) {
            SCOPED_TRACE(testing::Message() << "shape " << shape << " rotation " << rotation);
            const BoxCells solidNow = CellsMarked(shape, rotation, '*');
            BoxCells newlyCovered;
            // Keeps the next rotation's solid cells that are not solid now.
            for (auto cell : CellsMarked(shape, NextRotation(rotation), '*'))
                if (!solidNow.count(cell)) newlyCovered.insert(cell);
            EXPECT_EQ(CellsMarked(shape, rotation, 'x'), newlyCovered);
        }
    }
    // The square's next rotation covers the same cells, so nothing is left to mark.
    EXPECT_TRUE(CellsMarked(7, 1, 'x').empty());
}

TEST(BlockShapesTest, EachRotationIsThePreviousTurnedAQuarterCounterClockwise) {
    for (int shape = 1; shape <= ShapeCount; ++shape) {
        for (int rotation = 1; rotation <= RotationCount; ++rotation) {
            SCOPED_TRACE(testing::Message() << "shape " << shape << " rotation " << rotation);
            // Both sides are normalized because a turn may also shift the shape within its box.
            EXPECT_EQ(TurnedCounterClockwise(CellsMarked(shape, rotation, '*')),
                      Normalized(CellsMarked(shape, NextRotation(rotation), '*')));
        }
    }
}

TEST(BlockShapesTest, CellsOutsideTheTableAreBlank) {
    // Each entry puts just one index one step past its range: 0 or 8 for the shape, 0 or 5 for the
    // others.
    const int outside[][4] = {
        {0, 1, 1, 2}, {8, 1, 1, 2}, {1, 0, 1, 2}, {1, 5, 1, 2}, {1, 1, 0, 2}, {1, 1, 5, 2}, {1, 1, 1, 0}, {1, 1, 1, 5},
    };
    for (auto& [shape, rotation, row, col] : outside) {
        EXPECT_EQ(ShapeCell(shape, rotation, row, col), ' ') << shape << ' ' << rotation << ' ' << row << ' ' << col;
    }
}

}  // namespace
}  // namespace kelmaro
