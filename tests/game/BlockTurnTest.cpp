/*
 * Checks RotateBlock in both directions: the new rotation, the shift off a side wall, and the
 * refusal at the floor or on settled cells. TurnedRotation, ColumnAfterTurn and TurnReachesFloor
 * state the expected result apart from the engine, and the tests compare it with what the engine
 * did from many starting places. BlockFits both picks the legal starts and checks the turned
 * block. A refused turn must leave the block's place and rotation alone and cause no event, while
 * an accepted one must erase, play the sound and draw, in this order.
 */
#include "game/BlockShapes.h"

#include "EngineFixture.h"

namespace kelmaro {
namespace {

using Strings = std::vector<std::string>;

// Both constants are values for options.BlockRotation, which the engine consults at each turn, so
// tests may change it between turns.
constexpr int CounterClockwise = 1;
constexpr int Clockwise = 2;

// Counter-clockwise counts the rotation up and clockwise counts it down, wrapping between 4 and 1.
int TurnedRotation(int rotation, int direction) {
    if (direction == CounterClockwise) return rotation == 4 ? 1 : rotation + 1;
    return rotation == 1 ? 4 : rotation - 1;
}

// The places where a turn moves the block off a side wall; the same in both
// directions and on every row.
int ColumnAfterTurn(int shape, int rotation, int x) {
    // A box column c stands in field column x + c - 1, so at x 0 the first box column lies on the
    // left wall. A bar lying down there would cover columns 0 to 3; at x 1 it covers 1 to 4.
    if (x == 0 && ((rotation == 1 && shape <= 6) || (rotation == 3 && shape <= 5))) return 1;
    const bool uprightBar = shape == 1 && (rotation == 1 || rotation == 3);
    // A lying bar needs four columns, and x 8 is the last place that gives them, columns 8 to 11.
    // The shift is therefore one column from x 9 and two from x 10.
    if (uprightBar && (x == 9 || x == 10)) return 8;
    // At x 10 the third box column falls on the right wall, column 12; at x 9 it is column 11, the
    // last free one.
    if (shape == 6 && rotation == 3 && x == 10) return 9;
    return x;
}

// The places where the turned block would reach the floor row.
bool TurnReachesFloor(int shape, int rotation, int y) {
    const bool lying = rotation == 2 || rotation == 4;
    // Box row r stands in field row y + r - 2. The upright bar reaches box row 4, so y 23 already
    // puts its lowest cell on row 25, the floor.
    if (shape == 1 && lying) return y == 23 || y == 24;
    if (shape >= 2 && shape <= 5 && lying) return y == 24;
    // Rotation 4 is not listed because this shape then has a solid cell in box row 3, which would
    // be on the floor at y 24, so it cannot stand there to begin with.
    return shape == 6 && rotation == 2 && y == 24;
}

class TurnTest : public EngineTest {
protected:
    // Checks that a turn was refused: record unchanged, nothing drawn or played.
    void ExpectRefused(const TBlockRec& before, const TBlockRec& after) {
        // Describe covers shape, rotation and place only; the other members of the record are not
        // compared.
        EXPECT_EQ(Describe("Block", after), Describe("Block", before));
        // The message is built only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(hooks.events.empty()) << hooks.events.front();
    }
};

TEST_F(TurnTest, OnAnOpenFieldTurnsShiftOffWallsAndStopAtTheFloorExactlyWhereExpected) {
    for (int direction : {CounterClockwise, Clockwise}) {
        options.BlockRotation = static_cast<std::uint8_t>(direction);
        for (int shape = 1; shape <= ShapeCount; ++shape) {
            for (int rotation = 1; rotation <= RotationCount; ++rotation) {
                for (int x = 0; x <= 10; ++x) {
                    for (int y = 1; y <= LastInteriorRow; ++y) {
                        const TBlockRec before = MakeBlock(shape, rotation, x, y);
                        // The loops also produce places where the block would overlap a wall or
                        // the floor; a turn from there has no expected result.
                        if (!engine.BlockFits(before, 0, 0)) continue;
                        SCOPED_TRACE(testing::Message()
                                     << "direction " << direction << ", " << Describe("turning", before));
                        // The hooks live through the whole sweep, so events of the previous start
                        // must go.
                        hooks.events.clear();
                        TBlockRec block = before;

                        engine.RotateBlock(block);

                        // The floor decides before any wall shift: a turn refused here must leave
                        // X alone as well.
                        if (TurnReachesFloor(shape, rotation, y)) {
                            ExpectRefused(before, block);
                            continue;
                        }
                        TBlockRec expected = before;
                        expected.Rotation = static_cast<std::uint8_t>(TurnedRotation(rotation, direction));
                        expected.X = static_cast<std::uint8_t>(ColumnAfterTurn(shape, rotation, x));
                        // Ends the whole sweep at the first wrong block instead of reporting
                        // thousands of them.
                        ASSERT_EQ(Describe("Block", block), Describe("Block", expected));
                        EXPECT_TRUE(engine.BlockFits(block, 0, 0)) << "turned block left the well";
                        // The erase must describe the block before the turn and the draw the block
                        // after it, including any shift.
                        EXPECT_EQ(hooks.events,
                                  (Strings{Describe("Erase", before), "Sound Rotate", Describe("Draw", expected)}));
                    }
                }
            }
        }
    }
}

// Each case puts one settled cell on a box cell (row, col) of the block as it
// would stand after the turn, at the column after any wall shift.
struct BlockedTurn {
    // The rotation and x are those before the turn, while cellRow and cellCol count from 1 within
    // the box after it.
    int direction;
    int shape, rotation, x;
    int cellRow, cellCol;
};

TEST_F(TurnTest, TurnsOntoTheStackAreRefused) {
    const BlockedTurn cases[] = {
        // Counter-clockwise after a wall shift: the 'x' marks leave these cells
        // of the turned block unexamined, yet it would stand on them.
        {CounterClockwise, 1, 1, 0, 2, 2},
        {CounterClockwise, 1, 3, 0, 2, 2},
        {CounterClockwise, 1, 1, 9, 2, 2},
        {CounterClockwise, 1, 3, 9, 2, 2},
        {CounterClockwise, 1, 1, 10, 2, 2},
        {CounterClockwise, 1, 3, 10, 2, 2},
        {CounterClockwise, 2, 1, 0, 2, 2},
        {CounterClockwise, 2, 3, 0, 1, 3},
        {CounterClockwise, 2, 3, 0, 2, 3},
        {CounterClockwise, 3, 1, 0, 1, 2},
        {CounterClockwise, 3, 1, 0, 1, 3},
        {CounterClockwise, 3, 3, 0, 2, 2},
        {CounterClockwise, 4, 1, 0, 1, 2},
        {CounterClockwise, 4, 1, 0, 2, 2},
        {CounterClockwise, 4, 3, 0, 1, 2},
        {CounterClockwise, 4, 3, 0, 2, 2},
        {CounterClockwise, 5, 1, 0, 2, 2},
        {CounterClockwise, 5, 1, 0, 2, 3},
        {CounterClockwise, 5, 3, 0, 2, 2},
        {CounterClockwise, 5, 3, 0, 2, 3},
        {CounterClockwise, 6, 1, 0, 1, 2},
        {CounterClockwise, 6, 1, 0, 2, 2},
        {CounterClockwise, 6, 1, 0, 2, 3},
        {CounterClockwise, 6, 3, 10, 2, 1},
        {CounterClockwise, 6, 3, 10, 2, 2},
        {CounterClockwise, 6, 3, 10, 3, 2},
        // Examined cells: an 'x' cell after a shift, and without one.
        {CounterClockwise, 1, 1, 0, 2, 4},
        {CounterClockwise, 6, 1, 4, 2, 1},
        // Clockwise every cell of the turned block is examined.
        {Clockwise, 1, 1, 0, 2, 3},
        {Clockwise, 1, 3, 10, 2, 1},
        {Clockwise, 3, 1, 0, 2, 1},
        {Clockwise, 6, 3, 10, 2, 1},
        {Clockwise, 6, 1, 4, 2, 1},
    };
    // Far enough from the top and the floor that only the settled cell can stop the turn.
    constexpr int y = 12;
    for (const auto& c : cases) {
        options.BlockRotation = static_cast<std::uint8_t>(c.direction);
        const TBlockRec before = MakeBlock(c.shape, c.rotation, c.x, y);
        const int newX = ColumnAfterTurn(c.shape, c.rotation, c.x);
        // Turns the box cell into a field cell. For the first case newX is 1, so box cell 2,2
        // gives column 1 + 2 - 1 = 2 and row 12 + 2 - 2 = 12.
        const int col = newX + c.cellCol - 1;
        const int row = y + c.cellRow - 2;
        SCOPED_TRACE(testing::Message() << "direction " << c.direction << ", " << Describe("turning", before)
                                        << ", settled " << col << "," << row);
        ResetPlayfield(game.Playfield);
        // These two checks guard the table itself: the start must be legal on the empty field, and
        // the chosen cell must really belong to the turned block. Otherwise a refusal would prove
        // nothing.
        ASSERT_TRUE(engine.BlockFits(before, 0, 0));
        ASSERT_TRUE(IsSolidCell(c.shape, TurnedRotation(c.rotation, c.direction), c.cellRow, c.cellCol));
        Settle(col, row);
        hooks.events.clear();
        TBlockRec block = before;

        engine.RotateBlock(block);

        ExpectRefused(before, block);
    }
}

TEST_F(TurnTest, SettledCellsBesideTheTurnedBlockDoNotStopIt) {
    for (int direction : {CounterClockwise, Clockwise}) {
        options.BlockRotation = static_cast<std::uint8_t>(direction);
        // The upright bar in column 1 lies down on columns 1 to 4 of its row;
        // a cell in column 5 there, and cells just above and below, are free.
        ResetPlayfield(game.Playfield);
        Settle(5, 12);
        // This cell and the one at 3,13 lie inside the turned block's box but not on the bar, so a
        // turn that wanted the whole box free would be refused.
        Settle(2, 11);
        Settle(3, 13);
        TBlockRec block = MakeBlock(1, 1, 0, 12);
        engine.RotateBlock(block);
        EXPECT_EQ(Describe("Block", block), Describe("Block", MakeBlock(1, TurnedRotation(1, direction), 1, 12)))
            << "direction " << direction;
    }
}

TEST_F(TurnTest, SquareTurnsInPlaceEvenWhenHemmedIn) {
    for (int direction : {CounterClockwise, Clockwise}) {
        options.BlockRotation = static_cast<std::uint8_t>(direction);
        ResetPlayfield(game.Playfield);
        // Walls in the square on both sides; the cells on row 22 close it from above and the floor
        // from below.
        for (int row = 20; row <= 24; ++row) {
            Settle(4, row);
            Settle(7, row);
        }
        Settle(5, 22);
        Settle(6, 22);
        hooks.events.clear();
        TBlockRec block = MakeBlock(7, 1, 4, 24);  // columns 5 and 6, rows 23 and 24

        engine.RotateBlock(block);

        // Only the rotation number changes, yet the square is still erased and drawn again with
        // the sound.
        const TBlockRec expected = MakeBlock(7, TurnedRotation(1, direction), 4, 24);
        EXPECT_EQ(hooks.events, (Strings{"Erase shape 7 rot 1 at 4,24", "Sound Rotate", Describe("Draw", expected)}));
    }
}

// A stack with holes and ledges, so that the examined cells matter.
void BuildRaggedStack(GameState& game) {
    // Columns start at row 14, 15 or 16, and within them each cell whose column and row add up to
    // a multiple of 4 stays open. Column 3, for example, starts at row 14 and has holes at rows 17
    // and 21.
    ResetPlayfield(game.Playfield);
    for (int col = FirstInteriorColumn; col <= LastInteriorColumn; ++col)
        for (int row = 14 + col % 3; row <= LastInteriorRow; ++row)
            if ((col + row) % 4 != 0) game.Playfield[col][row] = 3;
}

// Calls visit(start) for every place a block fits on the ragged stack.
template <typename Visit>
void ForEveryPlaceOnTheStack(const BlockEngine& engine, Visit visit) {
    for (int shape = 1; shape <= ShapeCount; ++shape)
        for (int rotation = 1; rotation <= RotationCount; ++rotation)
            for (int x = 0; x <= 10; ++x)
                for (int y = 1; y <= LastInteriorRow; ++y) {
                    const TBlockRec start = MakeBlock(shape, rotation, x, y);
                    // Starts that already overlap something are left out, so a later misfit can
                    // only come from the turn.
                    if (engine.BlockFits(start, 0, 0)) visit(start);
                }
}

TEST_F(TurnTest, NoTurnEverPutsTheBlockOverTheStack) {
    BuildRaggedStack(game);
    for (int direction : {CounterClockwise, Clockwise}) {
        options.BlockRotation = static_cast<std::uint8_t>(direction);
        ForEveryPlaceOnTheStack(engine, [&](const TBlockRec& start) {
            TBlockRec block = start;
            engine.RotateBlock(block);
            // Holds for refused turns too, since the unchanged block still fits. Inside the lambda
            // a failed ASSERT leaves only this visit, and the loop goes on with the next start.
            ASSERT_TRUE(engine.BlockFits(block, 0, 0))
                << "direction " << direction << ", " << Describe("from", start) << " to " << Describe("", block);
        });
    }
}

TEST_F(TurnTest, AnyRotationSettingOtherThanOneTurnsClockwise) {
    BuildRaggedStack(game);
    // The lowest and highest values of the byte, and the first one past the two named directions.
    for (int setting : {0, 3, 255}) {
        ForEveryPlaceOnTheStack(engine, [&](const TBlockRec& start) {
            TBlockRec clockwise = start;
            // The setting is switched before each of the two turns, because both go through the
            // same engine.
            options.BlockRotation = Clockwise;
            engine.RotateBlock(clockwise);
            TBlockRec odd = start;
            options.BlockRotation = static_cast<std::uint8_t>(setting);
            engine.RotateBlock(odd);
            ASSERT_EQ(Describe("Block", odd), Describe("Block", clockwise))
                << "setting " << setting << ", " << Describe("from", start);
        });
    }
}

}  // namespace
}  // namespace kelmaro
