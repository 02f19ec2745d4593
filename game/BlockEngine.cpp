#include "game/BlockEngine.h"

#include <cstdlib>

#include "game/BlockCells.h"
#include "game/BlockShapes.h"
#include "game/LandingPlace.h"
#include "game/Playfield.h"
#include "game/Scoring.h"

namespace kelmaro {

namespace {

constexpr std::uint8_t SpawnX = 5;
constexpr std::uint8_t SpawnY = 1;
// A wall shift moves the box toward this column.
constexpr int MiddleColumn = 5;

int ColumnOfBoxColumn(int x, int boxCol) { return x + boxCol - 1; }
int RowOfBoxRow(int y, int boxRow) { return y + boxRow - 2; }

bool IsSettled(std::uint8_t cell) { return cell != EmptyCell && cell != WallCell; }

}  // namespace

int SilentHooks::RandomInt(int n) { return n > 0 ? std::rand() % n : 0; }

std::uint8_t BlockEngine::CellAt(int col, int row) const { return kelmaro::CellAt(game_.Playfield, col, row); }

// Only 1 turns counter-clockwise; every other value turns clockwise, in the
// tests as in the turn itself, so an odd value from the settings file cannot
// let a block through a wall.
std::uint8_t BlockEngine::TurnedRotation(std::uint8_t rotation) const {
    if (TurnsCounterClockwise()) {
        return rotation >= RotationCount ? 1 : rotation + 1;
    }
    return rotation <= 1 ? RotationCount : rotation - 1;
}

// True when test(col, row) holds for some examined cell of a turn: the 'x'
// cells of the current rotation when turning counter-clockwise, all '*' cells
// of the rotation after the turn when turning clockwise.
template <typename CellTest>
bool BlockEngine::AnyExaminedCell(const TBlockRec& block, CellTest test) const {
    const bool counterClockwise = TurnsCounterClockwise();
    const int rotation = counterClockwise ? block.Rotation : TurnedRotation(block.Rotation);
    const char mark = counterClockwise ? 'x' : '*';
    for (int r = 1; r <= BoxSize; ++r) {
        for (int c = 1; c <= BoxSize; ++c) {
            if (ShapeCell(block.Shape, rotation, r, c) == mark &&
                test(ColumnOfBoxColumn(block.X, c), RowOfBoxRow(block.Y, r))) {
                return true;
            }
        }
    }
    return false;
}

// After a wall shift the 'x' marks no longer name every cell the turned block
// covers, so its solid cells are checked against the stack as a whole.
bool BlockEngine::TurnedBlockCoversStack(const TBlockRec& block, std::uint8_t rotation, std::uint8_t x) const {
    for (int r = 1; r <= BoxSize; ++r) {
        for (int c = 1; c <= BoxSize; ++c) {
            if (IsSolidCell(block.Shape, rotation, r, c) &&
                IsSettled(CellAt(ColumnOfBoxColumn(x, c), RowOfBoxRow(block.Y, r)))) {
                return true;
            }
        }
    }
    return false;
}

void BlockEngine::AddPoints(std::int32_t perLevel) { game_.CurrentGame.Score += perLevel * game_.CurrentGame.Level; }

std::uint8_t BlockEngine::RandomShape() { return static_cast<std::uint8_t>(hooks_.RandomInt(ShapeCount) + 1); }

bool BlockEngine::NewBlock(TBlockRec& block) {
    if (block.NextShape == 0) {
        block.NextShape = RandomShape();
    }
    block.Placed = false;
    block.Dropped = false;
    block.X = SpawnX;
    block.Y = SpawnY;
    block.Shape = block.NextShape;
    block.Rotation = 1;
    block.NextShape = RandomShape();
    if (!BlockFits(block, 0, 0)) return false;
    hooks_.DrawBlock(block);
    return true;
}

bool BlockEngine::BlockFits(const TBlockRec& block, std::int8_t dx, std::int8_t dy) const {
    return kelmaro::BlockFits(game_.Playfield, block, dx, dy);
}

void BlockEngine::MoveBlockLeft(TBlockRec& block) {
    if (!BlockFits(block, -1, 0)) return;
    hooks_.EraseBlock(block);
    --block.X;
    hooks_.DrawBlock(block);
}

void BlockEngine::MoveBlockRight(TBlockRec& block) {
    if (!BlockFits(block, +1, 0)) return;
    hooks_.EraseBlock(block);
    ++block.X;
    hooks_.DrawBlock(block);
}

void BlockEngine::MoveBlockDown(TBlockRec& block) {
    if (BlockFits(block, 0, +1)) {
        hooks_.EraseBlock(block);
        ++block.Y;
        hooks_.DrawBlock(block);
        block.Dropped = false;
    } else {
        PlaceBlock(block);
    }
}

void BlockEngine::DropBlock(TBlockRec& block) {
    // The landing preview shows the same place (LandingPlace).
    const std::uint8_t landingY = LandingPlace(game_.Playfield, block).Y;
    const auto rowsFallen = static_cast<std::uint8_t>(landingY - block.Y);
    if (rowsFallen > 0) {
        hooks_.EraseBlock(block);
        block.Y = landingY;
        hooks_.DrawBlock(block);
    }
    block.Dropped = true;
    PlaceBlock(block);
    AddPoints(rowsFallen);
}

void BlockEngine::PlaceBlock(TBlockRec& block) {
    for (int r = 1; r <= BoxSize; ++r) {
        for (int c = 1; c <= BoxSize; ++c) {
            const int col = ColumnOfBoxColumn(block.X, c);
            const int row = RowOfBoxRow(block.Y, r);
            // A block always stands in the interior; the check only keeps a
            // broken record from writing outside the grid.
            if (IsSolidCell(block.Shape, block.Rotation, r, c) && col >= 0 && col < PlayfieldColumns && row >= 0 &&
                row < PlayfieldRows) {
                game_.Playfield[col][row] = block.Shape;
            }
        }
    }
    AddPoints(PlacePointsPerLevel);
    block.Placed = true;
    hooks_.PlaySoundEvent(block.Dropped ? SoundEvent::Drop : SoundEvent::Place);
}

bool BlockEngine::RotationFree(const TBlockRec& block) const {
    return !AnyExaminedCell(block, [this](int col, int row) { return IsSettled(CellAt(col, row)); });
}

bool BlockEngine::RotationHitsWall(const TBlockRec& block) const {
    return AnyExaminedCell(block, [this](int col, int row) {
        return (col == 0 || col == PlayfieldColumns - 1) && row <= LastInteriorRow && CellAt(col, row) == WallCell;
    });
}

bool BlockEngine::RotationHitsFloor(const TBlockRec& block) const {
    return AnyExaminedCell(block, [this](int col, int row) { return row == FloorRow && CellAt(col, row) == WallCell; });
}

void BlockEngine::RotateBlock(TBlockRec& block) {
    if (RotationHitsFloor(block)) return;

    const std::uint8_t oldX = block.X;
    while (RotationHitsWall(block)) {
        block.X = block.X < MiddleColumn ? block.X + 1 : block.X - 1;
    }
    const std::uint8_t newX = block.X;
    const std::uint8_t newRotation = TurnedRotation(block.Rotation);
    const bool refused = !RotationFree(block) || (newX != oldX && TurnedBlockCoversStack(block, newRotation, newX));
    block.X = oldX;
    if (refused) return;

    hooks_.EraseBlock(block);
    block.Rotation = newRotation;
    block.X = newX;
    hooks_.PlaySoundEvent(SoundEvent::Rotate);
    hooks_.DrawBlock(block);
}

}  // namespace kelmaro
