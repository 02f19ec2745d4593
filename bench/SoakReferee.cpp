#include "bench/SoakReferee.h"

#include <unistd.h>
#include <cstdio>
#include <fstream>

#include "game/BlockShapes.h"
#include "game/GameState.h"
#include "game/Playfield.h"

namespace soak {

namespace {

using namespace kelmaro;

// The game the referee watches.
const GameState* watched = nullptr;

// The rules as the player reads them, written out here rather than taken
// from the game: points per level for 1 to 4 rows at once, rows per level,
// the top level, points per level for placing a block and per row of a hard
// drop, the bonus per level for an empty well.
constexpr std::int32_t RowPoints[5] = {0, 25, 75, 150, 250};
constexpr std::int32_t RowsPerLevel = 20;
constexpr std::int32_t TopLevel = 10;
constexpr std::int32_t PlacePoints = 5;
constexpr std::int32_t EmptyWellBonus = 25000;

// The playfield cell under box cell (r, c): the box's top-left cell lies at
// column X, row Y - 1.
int ColumnOf(const TBlockRec& block, int c) { return block.X + c - 1; }
int RowOf(const TBlockRec& block, int r) { return block.Y + r - 2; }

bool Settled(int col, int row) {
    if (col < FirstInteriorColumn || col > LastInteriorColumn || row > LastInteriorRow) return true;
    if (row < 0) return false;
    return watched->Playfield[col][row] != EmptyCell;
}

bool WellEmpty() {
    for (int col = FirstInteriorColumn; col <= LastInteriorColumn; ++col)
        for (int row = 0; row <= LastInteriorRow; ++row)
            if (watched->Playfield[col][row] != EmptyCell) return false;
    return true;
}

// Whether the block, moved down by dy rows, would cover a wall, the floor or a settled cell.
bool Collides(const TBlockRec& block, int dy) {
    for (int r = 1; r <= BoxSize; ++r)
        for (int c = 1; c <= BoxSize; ++c)
            if (IsSolidCell(block.Shape, block.Rotation, r, c) && Settled(ColumnOf(block, c), RowOf(block, r) + dy))
                return true;
    return false;
}

std::string Describe(const TBlockRec& b) {
    char text[96];
    std::snprintf(text, sizeof text, "shape %d rotation %d at X %d Y %d", b.Shape, b.Rotation, b.X, b.Y);
    return text;
}

}  // namespace

void SoakReferee::Fault(const std::string& what) const { onFault_(what); }

void SoakReferee::FieldCleared() {
    expectedScore_ = 0;
    rowsRemoved_ = 0;
    rowsSincePlace_ = 0;
    clearExpected_ = clearHeard_ = false;
    eraseOpen_ = false;
    pairsSinceMark_ = 0;
    markWasStep_ = false;
}

void SoakReferee::BlockErased(const TBlockRec& block) {
    erasedY_ = block.Y;
    eraseOpen_ = true;
}

void SoakReferee::BlockDrawn(const TBlockRec& block) {
    if (!eraseOpen_) {  // a drawing without an erase before it: a new block
        pairsSinceMark_ = 0;
        markWasStep_ = false;
        rowsSincePlace_ = 0;
        if (clearExpected_ != clearHeard_) Fault("the empty-well sound did not match the well");
        clearExpected_ = clearHeard_ = false;
        return;
    }
    eraseOpen_ = false;
    drawnY_ = block.Y;
    ++pairsSinceMark_;
}

void SoakReferee::SoundPlayed(std::string_view name) {
    const std::int32_t level = watched->CurrentGame.Level;
    if (name == "Place" || name == "Drop") {
        expectedScore_ += PlacePoints * level;
        if (name == "Drop") {
            // The drop's own erase and draw are the last pair, unless the only
            // pair since the shown step was the gravity step (a drop of no rows).
            int rows = 0;
            const bool onlyGravity = markWasStep_ && gravityDue_ && pairsSinceMark_ == 1;
            if (pairsSinceMark_ > 0 && !onlyGravity) rows = drawnY_ - erasedY_;
            if (rows < 0) Fault("a hard drop moved the block up");
            expectedScore_ += static_cast<std::int64_t>(rows) * level;
            if (!Collides(watched->Block, 1))
                Fault("a dropped block came to rest in the air: " + Describe(watched->Block));
        } else if (!Collides(watched->Block, 1)) {
            Fault("a block settled in the air: " + Describe(watched->Block));
        }
        rowsSincePlace_ = 0;
        eraseOpen_ = false;
        pairsSinceMark_ = 0;
    } else if (name == "Zap") {
        if (rowsSincePlace_ < 1 || rowsSincePlace_ > 4)
            Fault("rows removed at once: " + std::to_string(rowsSincePlace_));
        else
            expectedScore_ += static_cast<std::int64_t>(RowPoints[rowsSincePlace_]) * level;
        clearExpected_ = WellEmpty();
    } else if (name == "Clear") {
        clearHeard_ = true;
        expectedScore_ += static_cast<std::int64_t>(EmptyWellBonus) * level;
    }
}

void SoakReferee::RowScrolledAway() {
    ++rowsRemoved_;
    ++rowsSincePlace_;
}

void SoakReferee::StepShown() {
    ++steps_;
    CheckFallingBlock();
    CheckCounters();
    pairsSinceMark_ = 0;
    markWasStep_ = true;
    eraseOpen_ = false;
    // Past its last step the block's wait is over: the next pair is its fall by gravity.
    gravityDue_ = watched->Tick > LevelDelays[watched->CurrentGame.Level < 1          ? 1
                                              : watched->CurrentGame.Level > TopLevel ? TopLevel
                                                                                      : watched->CurrentGame.Level];
}

void SoakReferee::CheckFallingBlock() const {
    const TBlockRec& block = watched->Block;
    if (block.Shape < 1 || block.Shape > 7 || block.Rotation < 1 || block.Rotation > 4)
        return Fault("falling block out of range: " + Describe(block));
    if (block.Placed) return;  // a hard drop this step: it is part of the grid now
    for (int r = 1; r <= BoxSize; ++r)
        for (int c = 1; c <= BoxSize; ++c) {
            if (!IsSolidCell(block.Shape, block.Rotation, r, c)) continue;
            const int col = ColumnOf(block, c), row = RowOf(block, r);
            if (col < FirstInteriorColumn || col > LastInteriorColumn || row < 0 || row > LastInteriorRow)
                return Fault("falling block left the well: " + Describe(block));
            if (watched->Playfield[col][row] != EmptyCell)
                return Fault("falling block overlaps a settled cell: " + Describe(block));
        }
}

void SoakReferee::CheckCounters() const {
    const THighscoreRec& game = watched->CurrentGame;
    const std::int32_t level = std::min(TopLevel, 1 + rowsRemoved_ / RowsPerLevel);
    if (game.Lines != rowsRemoved_)
        Fault("lines " + std::to_string(game.Lines) + ", rows removed " + std::to_string(rowsRemoved_));
    if (game.Level != level) Fault("level " + std::to_string(game.Level) + ", expected " + std::to_string(level));
    if (game.Score != expectedScore_)
        Fault("score " + std::to_string(game.Score) + ", expected " + std::to_string(expectedScore_));
}

void SoakReferee::Watch(const GameState& game) { watched = &game; }

long ResidentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

}  // namespace soak
