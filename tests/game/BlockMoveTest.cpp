#include <set>
#include <utility>

#include "EngineFixture.h"

namespace kelmaro {
namespace {

using Strings = std::vector<std::string>;
using GridCells = std::set<std::pair<int, int>>;  // (column, row)

GridCells OccupiedInterior(const TPlayfield& field) {
    GridCells cells;
    for (int col = FirstInteriorColumn; col <= LastInteriorColumn; ++col)
        for (int row = 0; row <= LastInteriorRow; ++row)
            if (field[col][row] != EmptyCell) cells.insert({col, row});
    return cells;
}

using SpawnTest = EngineTest;

TEST_F(SpawnTest, NextShapeStartsAtTheTopAndANewNextShapeIsDealt) {
    TBlockRec block = MakeBlock(5, 3, 2, 17);
    block.Placed = block.Dropped = true;
    block.NextShape = 3;
    hooks.randomValues = {5};

    const bool fits = engine.NewBlock(block);

    EXPECT_EQ(Describe("Block", block), "Block shape 3 rot 1 at 5,1");
    EXPECT_FALSE(block.Placed);
    EXPECT_FALSE(block.Dropped);
    EXPECT_EQ(block.NextShape, 6);
    EXPECT_EQ(hooks.randomRanges, std::vector<int>{7});
    EXPECT_EQ(hooks.events, Strings{"Draw shape 3 rot 1 at 5,1"});
    EXPECT_TRUE(fits);
}

TEST_F(SpawnTest, FirstBlockOfARunDealsItsOwnShapeFirst) {
    TBlockRec block;
    hooks.randomValues = {1, 4};
    engine.NewBlock(block);
    EXPECT_EQ(block.Shape, 2);
    EXPECT_EQ(block.NextShape, 5);
}

TEST_F(SpawnTest, NoRoomAtTheTopEndsTheGameWithoutDrawing) {
    Settle(6, 3);  // under the new upright bar's lowest cell
    TBlockRec block;
    block.NextShape = 1;
    hooks.randomValues = {6};

    const bool fits = engine.NewBlock(block);

    EXPECT_FALSE(fits);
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
        ResetPlayfield(game.Playfield);
        TBlockRec block;
        block.NextShape = static_cast<std::uint8_t>(c.shape);
        engine.NewBlock(block);
        engine.PlaceBlock(block);
        EXPECT_EQ(OccupiedInterior(game.Playfield), c.cells) << "shape " << c.shape;
        for (auto [col, row] : c.cells) EXPECT_EQ(game.Playfield[col][row], c.shape);
    }
}

using MoveTest = EngineTest;

TEST_F(MoveTest, SidewaysMovesGoOnlyWhereTheBlockFits) {
    // The upright bar stands in box column 2: X = 0 puts it in column 1.
    const struct {
        const char* name;
        void (BlockEngine::*move)(TBlockRec&);
        int x;
        int settledColumn;  // 0 for none
        int expectedX;
    } cases[] = {
        {"left, free", &BlockEngine::MoveBlockLeft, 4, 0, 3},
        {"right, free", &BlockEngine::MoveBlockRight, 4, 0, 5},
        {"left, against the wall", &BlockEngine::MoveBlockLeft, 0, 0, 0},
        {"right, against the wall", &BlockEngine::MoveBlockRight, 10, 0, 10},
        {"left, against the stack", &BlockEngine::MoveBlockLeft, 4, 4, 4},
        {"right, against the stack", &BlockEngine::MoveBlockRight, 4, 6, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetPlayfield(game.Playfield);
        hooks.events.clear();
        if (c.settledColumn != 0) Settle(c.settledColumn, 12);
        TBlockRec block = MakeBlock(1, 1, c.x, 12);  // rows 11 to 14

        (engine.*c.move)(block);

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
    engine.MoveBlockDown(block);
    EXPECT_EQ(block.Y, 11);
    EXPECT_FALSE(block.Dropped);
    EXPECT_FALSE(block.Placed);
    EXPECT_EQ(hooks.events, (Strings{"Erase shape 6 rot 2 at 4,10", "Draw shape 6 rot 2 at 4,11"}));
}

TEST_F(MoveTest, StepDownThatCannotFallPlacesWithPlaceSound) {
    game.CurrentGame.Level = 4;
    game.CurrentGame.Score = 100;
    TBlockRec block = MakeBlock(7, 1, 4, 24);  // square on rows 23 and 24

    engine.MoveBlockDown(block);

    EXPECT_TRUE(block.Placed);
    EXPECT_EQ(game.CurrentGame.Score, 120);
    EXPECT_EQ(hooks.events, Strings{"Sound Place"});
    EXPECT_EQ(OccupiedInterior(game.Playfield), (GridCells{{5, 23}, {6, 23}, {5, 24}, {6, 24}}));
    EXPECT_EQ(game.Playfield[5][23], 7);
}

using DropTest = EngineTest;

TEST_F(DropTest, DropOverTenRowsAtLevelThreeScoresFortyFive) {
    game.CurrentGame.Level = 3;
    Settle(5, 14);
    TBlockRec block = MakeBlock(1, 1, 4, 1);  // column 5, rows 0 to 3

    engine.DropBlock(block);

    EXPECT_EQ(block.Y, 11);  // rows 10 to 13, on the settled cell
    EXPECT_EQ(game.CurrentGame.Score, 45);
    EXPECT_TRUE(block.Dropped);
    EXPECT_TRUE(block.Placed);
    EXPECT_EQ(hooks.events, (Strings{"Erase shape 1 rot 1 at 4,1", "Draw shape 1 rot 1 at 4,11", "Sound Drop"}));
    for (int row = 10; row <= 13; ++row) EXPECT_EQ(game.Playfield[5][row], 1) << row;
}

TEST_F(DropTest, DropThatCannotFallOnlyPlacesAndScoresThePlacing) {
    game.CurrentGame.Level = 3;
    Settle(5, 4);
    TBlockRec block = MakeBlock(1, 1, 4, 1);

    engine.DropBlock(block);

    EXPECT_EQ(block.Y, 1);
    EXPECT_EQ(game.CurrentGame.Score, 15);
    EXPECT_TRUE(block.Dropped);
    EXPECT_TRUE(block.Placed);
    EXPECT_EQ(hooks.events, Strings{"Sound Drop"});
}

TEST(SilentHooksTest, DealShapesOneToSevenAndDrawNothing) {
    GameState game;
    TOptionsRec options;
    SilentHooks silent;
    BlockEngine engine{game, options, silent};
    std::set<int> dealt;
    for (int i = 0; i < 500; ++i) dealt.insert(engine.RandomShape());
    EXPECT_EQ(dealt, (std::set<int>{1, 2, 3, 4, 5, 6, 7}));

    // A new block needs no window: the announced shape comes, upright at the top.
    ResetPlayfield(game.Playfield);
    TBlockRec block;
    block.NextShape = 4;
    ASSERT_TRUE(engine.NewBlock(block));
    EXPECT_EQ(block.Shape, 4);
    EXPECT_EQ(block.Rotation, 1);
    EXPECT_EQ(block.X, 5);
    EXPECT_EQ(block.Y, 1);
    EXPECT_TRUE(dealt.count(block.NextShape)) << "the next shape is one of the seven";
}

}  // namespace
}  // namespace kelmaro
