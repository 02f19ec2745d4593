#include "bench/SoakBot.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "game/BlockCells.h"
#include "game/BlockShapes.h"
#include "game/Playfield.h"
#include "platform/VirtualKeys.h"

namespace soak {

namespace {

namespace platform = kelmaro::platform;
using kelmaro::TBlockRec;
using kelmaro::TPlayfield;

constexpr int BarShape = 1;
constexpr int BarsPerRound = 11;  // four rows of eleven cells
// Up presses that may go out for one block before the bot gives up turning
// it and steers it as it is.
constexpr int MostTurns = 6;

// Whether two rotations of a shape cover the same cells of the box.
bool SameCells(int shape, int a, int b) {
    for (int r = 1; r <= kelmaro::BoxSize; ++r)
        for (int c = 1; c <= kelmaro::BoxSize; ++c)
            if (kelmaro::IsSolidCell(shape, a, r, c) != kelmaro::IsSolidCell(shape, b, r, c)) return false;
    return true;
}

bool RowFull(const TPlayfield& field, int row) {
    for (int col = kelmaro::FirstInteriorColumn; col <= kelmaro::LastInteriorColumn; ++col)
        if (field[col][row] == kelmaro::EmptyCell) return false;
    return true;
}

// Writes the block into the field and removes the full rows; how many went.
int LandAndRemove(TPlayfield& field, const TBlockRec& block) {
    for (const kelmaro::WellCell cell : kelmaro::SolidCells(block)) field[cell.Column][cell.Row] = block.Shape;
    int removed = 0;
    for (int row = 0; row <= kelmaro::LastInteriorRow; ++row) {
        if (!RowFull(field, row)) continue;
        for (int col = kelmaro::FirstInteriorColumn; col <= kelmaro::LastInteriorColumn; ++col) {
            for (int r = row; r > 0; --r) field[col][r] = field[col][r - 1];
            field[col][0] = kelmaro::EmptyCell;
        }
        ++removed;
    }
    return removed;
}

}  // namespace

void SoakBot::StartGame() {
    barRounds_ = 0;
    keepRightColumnFree_ = false;
    pushDownPercent_ = 10;
    interruptAtBlock_ = 0;
    careless_ = false;
    switch (gamesStarted_++ % 6) {
    case 0:
        barRounds_ = 1 + Roll(5);  // five rounds reach 20 rows: the last bonus comes with a rise
        rowsToPlay_ = 4 * barRounds_ + Roll(60);
        break;
    case 1: rowsToPlay_ = 180 + Roll(40); break;  // level 10 at 180 rows
    case 2:
        keepRightColumnFree_ = true;
        rowsToPlay_ = 20 + Roll(80);
        break;
    case 3:
        rowsToPlay_ = Roll(40);
        pushDownPercent_ = 60;
        break;
    case 4: careless_ = true; break;
    default:
        rowsToPlay_ = std::numeric_limits<int>::max();
        interruptAtBlock_ = 5 + Roll(80);
        interruptWithNew_ = Roll(2) == 1;
        break;
    }
    bars_.clear();
    for (int round = 0; round < barRounds_; ++round) {
        const std::vector<BarPlace> places = BarRound();
        bars_.insert(bars_.end(), places.begin(), places.end());
    }
    barsDealt_ = 0;
    blockOfGame_ = 0;
    planned_ = false;
}

// Eleven columns as lying stretches of four and upright single columns, in a
// random order; the bars of the round come in a random order too. However
// they come, every column takes four cells and no bar leaves a hole, so the
// round ends with an empty well (the rows may go one at a time on the way).
std::vector<SoakBot::BarPlace> SoakBot::BarRound() {
    const int lying = Roll(3);  // 0, 1 or 2 stretches of four
    std::vector<bool> parts(BarsPerRound - 4 * lying, false);
    parts.insert(parts.end(), lying, true);
    std::shuffle(parts.begin(), parts.end(), random_);
    std::vector<BarPlace> places;
    int column = kelmaro::FirstInteriorColumn;
    for (const bool stretch : parts) {
        if (stretch) {
            for (int i = 0; i < 4; ++i) places.push_back({false, column});
            column += 4;
        } else {
            places.push_back({true, column});
            ++column;
        }
    }
    std::shuffle(places.begin(), places.end(), random_);
    return places;
}

int SoakBot::DealShape() {
    if (barsDealt_ < static_cast<int>(bars_.size())) {
        ++barsDealt_;
        return BarShape;
    }
    return 1 + Roll(kelmaro::ShapeCount);
}

Turn SoakBot::Next(const kelmaro::GameState& game, bool paused, std::uint64_t blocks) {
    if (blocks != blocksSeen_) {
        blocksSeen_ = blocks;
        ++blockOfGame_;
        planned_ = false;
    }
    if (paused) return Roll(100000) < 30000 ? Turn{Move::Resume} : Turn{};
    const int roll = Roll(100000);
    if (roll < 200) return {Move::Pause};
    static constexpr int scales[] = {15, 20, 27};
    if (roll < 300) return {Move::Scale, 0, scales[Roll(3)]};
    if (roll < 350) return {Move::Smooth};
    if (roll < 400) return {Move::Turning};
    if (roll < 425) return {Move::Switch};
    if (interruptAtBlock_ != 0 && blockOfGame_ >= interruptAtBlock_) {
        interruptAtBlock_ = 0;
        if (!interruptWithNew_) return {Move::End};
        StartGame();
        return {Move::NewGame};
    }
    if (!careless_ && game.CurrentGame.Lines >= rowsToPlay_ && blockOfGame_ > static_cast<int>(bars_.size()))
        careless_ = true;
    if (careless_) return CarelessKey();
    // One key at a time: the game keeps only the last key of a step.
    if (game.Block.Placed || game.PendingKey != 0) return {};
    if (!planned_) {
        target_ = Plan(game);
        planned_ = true;
        turnsPressed_ = 0;
        stepFromX_ = -1;
        stuck_ = false;
    }
    return Steer(game);
}

// Random keys, about every third turn, without waiting for the last one to
// act: Left, Right and Up most, then Down and the hard drop.
Turn SoakBot::CarelessKey() {
    if (Roll(100) >= 35) return {};
    static constexpr std::uint16_t keys[] = {platform::VK_LEFT,  platform::VK_LEFT, platform::VK_RIGHT,
                                             platform::VK_RIGHT, platform::VK_UP,   platform::VK_UP,
                                             platform::VK_DOWN,  platform::VK_SPACE};
    return {Move::Key, keys[Roll(8)]};
}

// Turns the block to the planned cells, then steps it to the planned column,
// then lands it. A turn the game refuses, or a step that does not move the
// block, leaves it as it is.
Turn SoakBot::Steer(const kelmaro::GameState& game) {
    const TBlockRec& block = game.Block;
    if (stepFromX_ >= 0) {
        stuck_ = stuck_ || block.X == stepFromX_;
        stepFromX_ = -1;
    }
    if (!SameCells(block.Shape, block.Rotation, target_.rotation) && turnsPressed_ < MostTurns) {
        ++turnsPressed_;
        return {Move::Key, platform::VK_UP};
    }
    if (block.X != target_.x && !stuck_) {
        stepFromX_ = block.X;
        return {Move::Key, block.X < target_.x ? platform::VK_RIGHT : platform::VK_LEFT};
    }
    return {Move::Key, target_.pushDown ? platform::VK_DOWN : platform::VK_SPACE};
}

SoakBot::Target SoakBot::BarTarget(const BarPlace& place) const {
    for (std::uint8_t rotation = 1; rotation <= kelmaro::RotationCount; ++rotation) {
        int firstRow = 0, firstCol = 0, rows = 0, cols = 0;
        for (int r = kelmaro::BoxSize; r >= 1; --r)
            for (int c = kelmaro::BoxSize; c >= 1; --c)
                if (kelmaro::IsSolidCell(BarShape, rotation, r, c)) {
                    firstRow = r;
                    firstCol = c;
                }
        for (int i = 0; i < kelmaro::BoxSize; ++i) {
            rows += kelmaro::IsSolidCell(BarShape, rotation, firstRow, 1 + i);
            cols += kelmaro::IsSolidCell(BarShape, rotation, 1 + i, firstCol);
        }
        if ((place.upright && cols == 4) || (!place.upright && rows == 4))
            return {rotation, place.column - firstCol + 1, false};
    }
    return {};
}

// Every rotation and column the block can reach from where it stands (turned
// where it is, then stepped sideways at its row), weighed by the well it
// leaves once dropped; the best wins. The rounds of bars go where the round
// has them.
SoakBot::Target SoakBot::Plan(const kelmaro::GameState& game) {
    const TBlockRec& block = game.Block;
    if (blockOfGame_ <= static_cast<int>(bars_.size()) && block.Shape == BarShape)
        return BarTarget(bars_[blockOfGame_ - 1]);

    const bool pushDown = Roll(100) < pushDownPercent_;
    // Near the top the free column goes: staying alive comes first.
    bool keepFree = keepRightColumnFree_;
    for (int col = kelmaro::FirstInteriorColumn; col <= kelmaro::LastInteriorColumn; ++col)
        for (int row = 0; row < 10; ++row)
            if (game.Playfield[col][row] != kelmaro::EmptyCell) keepFree = false;

    Target best{block.Rotation, block.X, pushDown};
    double bestWeight = -std::numeric_limits<double>::infinity();
    for (std::uint8_t rotation = 1; rotation <= kelmaro::RotationCount; ++rotation) {
        bool seen = false;
        for (std::uint8_t earlier = 1; earlier < rotation; ++earlier)
            seen = seen || SameCells(block.Shape, earlier, rotation);
        if (seen) continue;
        TBlockRec turned = block;
        turned.Rotation = rotation;
        if (!kelmaro::BlockFits(game.Playfield, turned, 0, 0)) continue;
        for (const int direction : {-1, +1}) {
            for (int dx = direction == -1 ? 0 : 1;; dx += direction) {
                if (!kelmaro::BlockFits(game.Playfield, turned, dx, 0)) break;
                TBlockRec landed = turned;
                landed.X = static_cast<std::uint8_t>(turned.X + dx);
                while (kelmaro::BlockFits(game.Playfield, landed, 0, 1)) ++landed.Y;
                TPlayfield field = game.Playfield;
                const int removed = LandAndRemove(field, landed);
                const double weight = Weigh(field, removed, keepFree);
                if (weight > bestWeight) {
                    bestWeight = weight;
                    best = {rotation, landed.X, pushDown};
                }
            }
        }
    }
    return best;
}

// A careful player's eye on the well: low, flat, without holes, and rows
// removed. Keeping the right-hand column free, only four rows at once count,
// and every cell in that column costs.
double SoakBot::Weigh(const TPlayfield& field, int rowsRemoved, bool keepRightColumnFree) const {
    const int lastCol = keepRightColumnFree ? kelmaro::LastInteriorColumn - 1 : kelmaro::LastInteriorColumn;
    int heights = 0, holes = 0, bumps = 0, previous = -1, rightColumnCells = 0;
    for (int col = kelmaro::FirstInteriorColumn; col <= kelmaro::LastInteriorColumn; ++col) {
        int height = 0;
        for (int row = 0; row <= kelmaro::LastInteriorRow; ++row) {
            if (field[col][row] == kelmaro::EmptyCell) {
                if (height > 0) ++holes;
            } else {
                if (height == 0) height = kelmaro::LastInteriorRow + 1 - row;
                if (col == kelmaro::LastInteriorColumn) ++rightColumnCells;
            }
        }
        if (col > lastCol) continue;
        heights += height;
        if (previous >= 0) bumps += std::abs(height - previous);
        previous = height;
    }
    double weight = -0.51 * heights - 0.36 * holes - 0.18 * bumps;
    if (!keepRightColumnFree) return weight + 0.76 * rowsRemoved;
    return weight - 1.5 * rightColumnCells + (rowsRemoved == 4 ? 8.0 : -0.3 * rowsRemoved);
}

}  // namespace soak
