/*
 * Checks the rules for full rows on a bare playfield, without an engine: when a row counts as
 * full, what removing it does to the rows above, and when the well counts as empty. The tests
 * share one field, which the fixture resets before each of them.
 */
#include "game/LineRules.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/Playfield.h"

namespace kelmaro {
namespace {

TPlayfield field;

// Column 0 is the wall and not visited by the loop, so the default leaves no gap. Each interior
// cell is written, which lets a test fill the same row again.
void FillRow(int row, std::uint8_t shape, int leaveEmptyColumn = 0) {
    for (int col = FirstInteriorColumn; col <= LastInteriorColumn; ++col)
        field[col][row] = col == leaveEmptyColumn ? EmptyCell : shape;
}

// The grid side of the window's line check: every full row, top to bottom.
std::vector<int> RemoveFullRows() {
    std::vector<int> removed;
    // Going down is what makes one pass enough: a removal moves only rows above it, which were
    // already found not full, and the rows still to come keep their numbers.
    for (int row = 0; row <= LastInteriorRow; ++row) {
        if (RowIsFull(field, row)) {
            RemoveRow(field, row);
            removed.push_back(row);
        }
    }
    return removed;
}

bool BorderIntact() {
    for (int row = 0; row < PlayfieldRows; ++row)
        if (field[0][row] != WallCell || field[12][row] != WallCell) return false;
    for (int col = 0; col < PlayfieldColumns; ++col)
        if (field[col][FloorRow] != WallCell) return false;
    return true;
}

class LineRulesTest : public ::testing::Test {
protected:
    void SetUp() override { ResetPlayfield(field); }
};

TEST_F(LineRulesTest, RowIsFullOnlyWhenEveryInteriorCellIsTaken) {
    const struct {
        const char* name;
        int emptyColumn;  // 0: none
        bool full;
    } cases[] = {
        {"all eleven taken", 0, true},
        {"leftmost missing", 1, false},
        {"rightmost missing", 11, false},
        {"middle missing", 6, false},
    };
    for (const auto& c : cases) {
        FillRow(10, 4, c.emptyColumn);
        EXPECT_EQ(RowIsFull(field, 10), c.full) << c.name;
    }
    EXPECT_FALSE(RowIsFull(field, 11)) << "empty row";
    // The floor has no empty cell, so looking at the cells alone would call it full.
    EXPECT_FALSE(RowIsFull(field, FloorRow)) << "the floor is no row of the well";
    EXPECT_FALSE(RowIsFull(field, -1));
}

TEST_F(LineRulesTest, FullRowsAreRemovedTopDownAndTheRowsBetweenMoveDown) {
    // Marks a row above both full ones, to show how far it sinks.
    field[3][19] = 5;
    FillRow(20, 1);
    FillRow(21, 2, /*leaveEmptyColumn=*/7);
    FillRow(22, 3);
    // Copied before the removal, walls included, because row 21 will have other contents
    // afterwards.
    const auto oldRow21 = [] {
        std::vector<std::uint8_t> cells;
        for (int col = 0; col < PlayfieldColumns; ++col) cells.push_back(field[col][21]);
        return cells;
    }();

    // Removing row 20 brings row 19 to 20; removing row 22 then brings row 21 to 22 and row 20 to
    // 21.
    EXPECT_EQ(RemoveFullRows(), (std::vector<int>{20, 22}));

    for (int col = 0; col < PlayfieldColumns; ++col) EXPECT_EQ(field[col][22], oldRow21[col]) << "column " << col;
    EXPECT_EQ(field[3][21], 5) << "row 19 moved down twice";
    EXPECT_FALSE(RowIsFull(field, 20));
    EXPECT_TRUE(BorderIntact());
    int taken = 0;
    for (int col = 1; col <= 11; ++col)
        for (int row = 0; row <= 24; ++row) taken += field[col][row] != EmptyCell;
    EXPECT_EQ(taken, 11) << "ten cells of old row 21 and the one of row 19";
}

TEST_F(LineRulesTest, FullTopRowIsSimplyEmptied) {
    FillRow(0, 6);
    // No row above can move into row 0, and this cell below it must stay where it is.
    field[4][1] = 2;

    EXPECT_EQ(RemoveFullRows(), std::vector<int>{0});

    for (int col = 1; col <= 11; ++col) EXPECT_EQ(field[col][0], EmptyCell);
    EXPECT_EQ(field[4][1], 2);
    EXPECT_TRUE(BorderIntact());
}

TEST_F(LineRulesTest, RemovingARowOutsideTheWellChangesNothing) {
    field[4][24] = 2;
    RemoveRow(field, FloorRow);
    RemoveRow(field, -1);
    EXPECT_EQ(field[4][24], 2);
    EXPECT_TRUE(BorderIntact());
}

TEST_F(LineRulesTest, WellIsEmptyIgnoresTheBorderButSeesEveryCorner) {
    EXPECT_TRUE(WellIsEmpty(field));
    // The four corners of the interior, tried one at a time on a fresh field so that a single cell
    // has to be noticed.
    for (auto [col, row] : {std::pair{1, 0}, {11, 0}, {1, 24}, {11, 24}}) {
        ResetPlayfield(field);
        field[col][row] = 7;
        EXPECT_FALSE(WellIsEmpty(field)) << col << "," << row;
    }
}

}  // namespace
}  // namespace kelmaro
