// The landing preview: where a drop would put the block, which cells show it,
// and which cells a change repaints.
#include "game/LandingPlace.h"

#include <algorithm>
#include <array>
#include <random>
#include <set>
#include <utility>

#include "EngineFixture.h"
#include "game/BlockShapes.h"

namespace kelmaro {
namespace {

using CellSet = std::set<std::pair<int, int>>;  // (column, row)

// The well's rows 14 to 24, with overhangs, a cavity under a roof and a
// chimney; '#' is a settled cell.
constexpr const char* OverhangRows[] = {
    "...........",  // 14
    "...##......",  // 15
    "..........#",  // 16
    "....###....",  // 17
    "....#.#....",  // 18
    "....#.....#",  // 19
    ".#.....##..",  // 20
    ".#......#..",  // 21
    "##..#...#..",  // 22
    "#...#......",  // 23
    "#.#.###.###",  // 24
};
constexpr int FirstPictureRow = 14;

void LayOverhangs(TPlayfield& field) {
    ResetPlayfield(field);
    for (int i = 0; i < 11; ++i)
        for (int col = 1; col <= 11; ++col)
            if (OverhangRows[i][col - 1] == '#') field[col][FirstPictureRow + i] = 3;
}

CellSet AsSet(const BlockCells& cells) {
    CellSet set;
    for (WellCell c : cells) set.insert({c.Column, c.Row});
    return set;
}

// The plain model: the block's cells read from the shape table, and the drop
// as the shortest run of empty cells below any of them in its own column.
CellSet ModelCells(int shape, int rotation, int x, int y) {
    CellSet cells;
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 4; ++c)
            if (BlockShapes[shape][rotation][r][c - 1] == '*') cells.insert({x + c - 1, y + r - 2});
    return cells;
}

bool ModelFree(const TPlayfield& field, int col, int row) {
    return col >= 1 && col <= 11 && row >= 0 && row <= 24 && field[col][row] == 0;
}

int ModelDrop(const TPlayfield& field, const CellSet& cells) {
    int drop = 99;
    for (auto [col, row] : cells) {
        int below = 0;
        while (ModelFree(field, col, row + below + 1)) ++below;
        drop = std::min(drop, below);
    }
    return drop;
}

TEST(LandingPlaceTest, EveryShapeRotationAndPlaceLandsWhereThePlainModelSays) {
    TPlayfield field;
    LayOverhangs(field);
    int placesChecked = 0, underARoof = 0;
    for (int shape = 1; shape <= 7; ++shape) {
        for (int rotation = 1; rotation <= 4; ++rotation) {
            for (int x = 0; x <= 10; ++x) {
                for (int y = 1; y <= 24; ++y) {
                    const TBlockRec block = MakeBlock(shape, rotation, x, y);
                    const CellSet cells = ModelCells(shape, rotation, x, y);
                    const bool fits = std::all_of(cells.begin(), cells.end(),
                                                  [&](auto c) { return ModelFree(field, c.first, c.second); });
                    if (!fits) continue;
                    ++placesChecked;
                    const int drop = ModelDrop(field, cells);
                    SCOPED_TRACE(Describe("from", block));

                    const TBlockRec landed = LandingPlace(field, block);
                    EXPECT_EQ(landed.Y, y + drop);
                    EXPECT_EQ(landed.X, x);
                    EXPECT_EQ(landed.Rotation, rotation);
                    EXPECT_EQ(landed.Shape, shape);

                    CellSet shown;
                    for (auto [col, row] : cells)
                        if (!cells.count({col, row + drop})) shown.insert({col, row + drop});
                    EXPECT_EQ(AsSet(LandingCells(field, block)), shown);
                    // A lower place where the block would fit too, which it cannot reach.
                    for (int lower = y + drop + 1; lower <= 24; ++lower) {
                        const CellSet there = ModelCells(shape, rotation, x, lower);
                        if (std::all_of(there.begin(), there.end(),
                                        [&](auto c) { return ModelFree(field, c.first, c.second); })) {
                            ++underARoof;
                            break;
                        }
                    }
                }
            }
        }
    }
    EXPECT_GT(placesChecked, 1000);
    EXPECT_GT(underARoof, 0) << "the field must hold overhangs that stop a block above free room";
}

TEST(LandingPlaceTest, ABlockThatCannotFallShowsNoPreviewAndNoBlockShowsNothing) {
    TPlayfield field;
    ResetPlayfield(field);
    const TBlockRec resting = MakeBlock(7, 1, 4, 24);  // the square on the floor
    EXPECT_EQ(LandingPlace(field, resting).Y, 24);
    EXPECT_TRUE(LandingCells(field, resting).Empty());

    const TBlockRec none;  // before the first game
    EXPECT_EQ(LandingPlace(field, none).Y, 0);
    EXPECT_TRUE(LandingCells(field, none).Empty());
}

// A counter-clockwise turn off the left wall can leave the block over a settled
// cell. A drop from there still falls while the row below is free; when it is
// not, the block stays, and the preview shows nothing.
TEST(LandingPlaceTest, ABlockStandingOverASettledCellFallsOnlyWhileTheRowBelowIsFree) {
    TPlayfield field;
    ResetPlayfield(field);
    field[2][10] = 4;
    const TBlockRec bar = MakeBlock(1, 2, 1, 10);  // lying bar on row 10, columns 1 to 4, over (2, 10)
    EXPECT_EQ(LandingPlace(field, bar).Y, 24);
    EXPECT_EQ(AsSet(LandingCells(field, bar)), (CellSet{{1, 24}, {2, 24}, {3, 24}, {4, 24}}));

    field[3][11] = 4;
    EXPECT_EQ(LandingPlace(field, bar).Y, 10);
    EXPECT_TRUE(LandingCells(field, bar).Empty());
}

TEST(LandingRedrawTest, OnlyTheCellsThatChangeAreNamed) {
    TPlayfield field;
    ResetPlayfield(field);
    field[6][20] = 2;
    const struct {
        const char* name;
        CellSet before, after;
        TBlockRec block;
        CellSet clear, draw;
    } cases[] = {
        {"the same cells: nothing", {{5, 24}, {6, 24}}, {{5, 24}, {6, 24}}, MakeBlock(7, 1, 4, 1), {}, {}},
        {"moved a column: old cells out, new ones in",
         {{5, 23}, {6, 23}, {5, 24}, {6, 24}},
         {{4, 23}, {5, 23}, {4, 24}, {5, 24}},
         MakeBlock(7, 1, 3, 1),
         {{6, 23}, {6, 24}},
         {{4, 23}, {4, 24}}},
        {"the block now covers a shown cell: its own picture stands there",
         {{2, 21}, {2, 22}},
         {{2, 22}},
         MakeBlock(1, 1, 1, 19),  // column 2, rows 18 to 21
         {},
         {}},
        {"a settled cell is never painted, in either list",
         {{6, 20}, {7, 20}},
         {{6, 20}},
         MakeBlock(7, 1, 1, 1),
         {{7, 20}},
         {}},
        {"the block rests: the preview goes", {{3, 24}}, {}, MakeBlock(7, 1, 8, 24), {{3, 24}}, {}},
    };
    for (const auto& c : cases) {
        BlockCells before, after;
        for (auto [col, row] : c.before) before.Add({col, row});
        for (auto [col, row] : c.after) after.Add({col, row});
        const LandingRedraw redraw = LandingRedrawFor(before, after, c.block, field);
        EXPECT_EQ(AsSet(redraw.Clear), c.clear) << c.name;
        EXPECT_EQ(AsSet(redraw.Draw), c.draw) << c.name;
    }
}

// A screen of the well's cells, painted as the window paints them: the block's
// erase and draw through the engine's hooks, and after each draw the preview's
// repaint. After every move the screen must show the block, the settled cells
// and the landing cells, and a repaint must only ever change a cell.
enum class Shows { Black, Block, Settled, Preview };

class ScreenHooks : public RecordingHooks {
public:
    explicit ScreenHooks(const TPlayfield& field) : field_(field) {}

    void Restart() {
        shown = {};
        for (int col = 1; col <= 11; ++col)
            for (int row = 0; row <= 24; ++row) At({col, row}) = field_[col][row] == 0 ? Shows::Black : Shows::Settled;
    }
    Shows& At(WellCell cell) { return screen[cell.Column][cell.Row]; }
    void EraseBlock(const TBlockRec& block) override {
        for (WellCell c : SolidCells(block)) At(c) = Shows::Black;
    }
    void DrawBlock(const TBlockRec& block) override {
        for (WellCell c : SolidCells(block)) At(c) = Shows::Block;
        const BlockCells after = LandingCells(field_, block);
        const LandingRedraw redraw = LandingRedrawFor(shown, after, block, field_);
        for (WellCell c : redraw.Clear) {
            EXPECT_EQ(At(c), Shows::Preview) << "cleared a cell the preview did not show";
            At(c) = Shows::Black;
        }
        for (WellCell c : redraw.Draw) {
            EXPECT_EQ(At(c), Shows::Black) << "drew over something, or again";
            At(c) = Shows::Preview;
        }
        shown = after;
        ++repaints;
    }

    std::array<std::array<Shows, WellRows>, PlayfieldColumns> screen{};
    BlockCells shown;
    int repaints = 0;

private:
    const TPlayfield& field_;
};

TEST(LandingRedrawTest, RandomPlayKeepsTheScreenRightWithOnlyTheChangedCellsRepainted) {
    GameState game;
    TOptionsRec options;
    options.BlockRotation = 2;  // clockwise turns never leave a block over a settled cell
    ScreenHooks hooks(game.Playfield);
    BlockEngine engine(game, options, hooks);
    game.CurrentGame.Level = 1;
    std::mt19937 chance(36);

    for (int blockNumber = 0; blockNumber < 300; ++blockNumber) {
        LayOverhangs(game.Playfield);
        hooks.Restart();
        hooks.randomValues = {static_cast<int>(chance() % 7), static_cast<int>(chance() % 7)};
        TBlockRec block;
        engine.NewBlock(block);
        for (int move = 0; move < 60 && !block.Placed; ++move) {
            switch (chance() % 9) {
            case 0:
            case 1: engine.MoveBlockLeft(block); break;
            case 2:
            case 3: engine.MoveBlockRight(block); break;
            case 4:
            case 5: engine.RotateBlock(block); break;
            case 6:
            case 7: engine.MoveBlockDown(block); break;
            default: engine.DropBlock(block); break;
            }
            if (block.Placed) break;
            const BlockCells blockCells = SolidCells(block);
            const BlockCells landing = LandingCells(game.Playfield, block);
            for (int col = 1; col <= 11; ++col) {
                for (int row = 0; row <= 24; ++row) {
                    const WellCell cell{col, row};
                    const Shows expected = blockCells.Contains(cell)       ? Shows::Block
                                           : game.Playfield[col][row] != 0 ? Shows::Settled
                                           : landing.Contains(cell)        ? Shows::Preview
                                                                           : Shows::Black;
                    ASSERT_EQ(hooks.At(cell), expected)
                        << "cell " << col << "," << row << " after move " << move << " of block " << blockNumber;
                }
            }
        }
    }
    EXPECT_GT(hooks.repaints, 1000) << "the play must move the blocks about";
}

}  // namespace
}  // namespace kelmaro
