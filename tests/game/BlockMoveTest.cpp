#include <set>
#include <utility>

#include "EngineFixture.h"

namespace kelmaro {
namespace {

using Strings = std::vector<std::string>;
using GridCells = std::set<std::pair<int, int>>;  // (column, row)

GridCells OccupiedInterior() {
    GridCells cells;
    for (int col = FirstInteriorColumn; col <= LastInteriorColumn; ++col)
        for (int row = 0; row <= LastInteriorRow; ++row)
            if (Game.Playfield[col][row] != EmptyCell) cells.insert({col, row});
    return cells;
}

using SpawnTest = EngineTest;

TEST_F(SpawnTest, NextShapeStartsAtTheTopAndANewNextShapeIsDealt) {
    TBlockRec block = MakeBlock(5, 3, 2, 17);
    block.Placed = block.Dropped = true;
    block.NextShape = 3;
    hooks.randomValues = {5};

    NewBlock(block);

    EXPECT_EQ(Describe("Block", block), "Block shape 3 rot 1 at 5,1");
    EXPECT_FALSE(block.Placed);
    EXPECT_FALSE(block.Dropped);
    EXPECT_EQ(block.NextShape, 6);
    EXPECT_EQ(hooks.randomRanges, std::vector<int>{7});
    EXPECT_EQ(hooks.events, Strings{"Draw shape 3 rot 1 at 5,1"});
    EXPECT_FALSE(Game.GameOver);
}

TEST_F(SpawnTest, FirstBlockOfARunDealsItsOwnShapeFirst) {
    TBlockRec block;
    hooks.randomValues = {1, 4};
    NewBlock(block);
    EXPECT_EQ(block.Shape, 2);
    EXPECT_EQ(block.NextShape, 5);
}

TEST_F(SpawnTest, NoRoomAtTheTopEndsTheGameWithoutDrawing) {
    Settle(6, 3);  // under the new upright bar's lowest cell
    TBlockRec block;
    block.NextShape = 1;
    hooks.randomValues = {6};

    NewBlock(block);

    EXPECT_TRUE(Game.GameOver);
    EXPECT_TRUE(hooks.events.empty());
    EXPECT_EQ(block.NextShape, 7);
}

TEST_F(SpawnTest, NewBlockCoversTheExpectedCellsWhenPlacedAtOnce) {
    const struct {
        int shape;
        GridCells cells;
    } cases[] = {
        {1, {{6, 0}, {6, 1}, {6, 2}, {6, 3}}},
        {7, {{6, 0}, {7, 0}, {6, 1}, {7, 1}}},
    };
    for (const auto& c : cases) {
        ResetPlayfield(Game.Playfield);
        TBlockRec block;
        block.NextShape = static_cast<std::uint8_t>(c.shape);
        NewBlock(block);
        PlaceBlock(block);
        EXPECT_EQ(OccupiedInterior(), c.cells) << "shape " << c.shape;
        for (auto [col, row] : c.cells) EXPECT_EQ(Game.Playfield[col][row], c.shape);
    }
}

using MoveTest = EngineTest;

TEST_F(MoveTest, SidewaysMovesGoOnlyWhereTheBlockFits) {
    // The upright bar stands in box column 2: X = 0 puts it in column 1.
    const struct {
        const char* name;
        void (*move)(TBlockRec&);
        int x;
        int settledColumn;  // 0 for none
        int expectedX;
    } cases[] = {
        {"left, free", MoveBlockLeft, 4, 0, 3},
        {"right, free", MoveBlockRight, 4, 0, 5},
        {"left, against the wall", MoveBlockLeft, 0, 0, 0},
        {"right, against the wall", MoveBlockRight, 10, 0, 10},
        {"left, against the stack", MoveBlockLeft, 4, 4, 4},
        {"right, against the stack", MoveBlockRight, 4, 6, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetPlayfield(Game.Playfield);
        hooks.events.clear();
        if (c.settledColumn != 0) Settle(c.settledColumn, 12);
        TBlockRec block = MakeBlock(1, 1, c.x, 12);  // rows 11 to 14

        c.move(block);

        EXPECT_EQ(block.X, c.expectedX);
        EXPECT_EQ(block.Y, 12);
        if (c.expectedX == c.x) {
            EXPECT_TRUE(hooks.events.empty());
        } else {
            const TBlockRec moved = block;
            TBlockRec before = block;
            before.X = static_cast<std::uint8_t>(c.x);
            EXPECT_EQ(hooks.events, (Strings{Describe("Erase", before), Describe("Draw", moved)}));
        }
    }
}

TEST_F(MoveTest, StepDownMovesOneRowAndClearsDropped) {
    TBlockRec block = MakeBlock(6, 2, 4, 10);
    block.Dropped = true;
    MoveBlockDown(block);
    EXPECT_EQ(block.Y, 11);
    EXPECT_FALSE(block.Dropped);
    EXPECT_FALSE(block.Placed);
    EXPECT_EQ(hooks.events, (Strings{"Erase shape 6 rot 2 at 4,10", "Draw shape 6 rot 2 at 4,11"}));
}

TEST_F(MoveTest, StepDownThatCannotFallPlacesWithPlaceSound) {
    Game.CurrentGame.Level = 4;
    Game.CurrentGame.Score = 100;
    TBlockRec block = MakeBlock(7, 1, 4, 24);  // square on rows 23 and 24

    MoveBlockDown(block);

    EXPECT_TRUE(block.Placed);
    EXPECT_EQ(Game.CurrentGame.Score, 120);
    EXPECT_EQ(hooks.events, Strings{"Sound Place"});
    EXPECT_EQ(OccupiedInterior(), (GridCells{{5, 23}, {6, 23}, {5, 24}, {6, 24}}));
    EXPECT_EQ(Game.Playfield[5][23], 7);
}

using DropTest = EngineTest;

TEST_F(DropTest, DropOverTenRowsAtLevelThreeScoresFortyFive) {
    Game.CurrentGame.Level = 3;
    Settle(5, 14);
    TBlockRec block = MakeBlock(1, 1, 4, 1);  // column 5, rows 0 to 3

    DropBlock(block);

    EXPECT_EQ(block.Y, 11);  // rows 10 to 13, on the settled cell
    EXPECT_EQ(Game.CurrentGame.Score, 45);
    EXPECT_TRUE(block.Dropped);
    EXPECT_TRUE(block.Placed);
    EXPECT_EQ(hooks.events, (Strings{"Erase shape 1 rot 1 at 4,1", "Draw shape 1 rot 1 at 4,11", "Sound Drop"}));
    for (int row = 10; row <= 13; ++row) EXPECT_EQ(Game.Playfield[5][row], 1) << row;
}

TEST_F(DropTest, DropThatCannotFallOnlyPlacesAndScoresThePlacing) {
    Game.CurrentGame.Level = 3;
    Settle(5, 4);
    TBlockRec block = MakeBlock(1, 1, 4, 1);

    DropBlock(block);

    EXPECT_EQ(block.Y, 1);
    EXPECT_EQ(Game.CurrentGame.Score, 15);
    EXPECT_TRUE(block.Dropped);
    EXPECT_TRUE(block.Placed);
    EXPECT_EQ(hooks.events, Strings{"Sound Drop"});
}

TEST(DefaultHooksTest, DealShapesOneToSevenAndDrawNothing) {
    SetBlockEngineHooks(nullptr);
    std::set<int> dealt;
    for (int i = 0; i < 500; ++i) dealt.insert(RandomShape());
    EXPECT_EQ(dealt, (std::set<int>{1, 2, 3, 4, 5, 6, 7}));

    ResetPlayfield(Game.Playfield);
    TBlockRec block;
    NewBlock(block);  // must not need a window
    EXPECT_GE(block.Shape, 1);
}

}  // namespace
}  // namespace kelmaro
