#include "bench/SoakReferee.h"

#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <fstream>

#include "game/BlockShapes.h"
#include "game/Playfield.h"

namespace soak {

namespace {

using kelmaro::TBlockRec;

// The rules as the player reads them: points per level for 1 to 4 rows at
// once, rows per level, the top level, points per level for placing a block
// (a hard drop adds one per row fallen), the bonus per level for an empty
// well, and the 20-ms steps a block waits per row at levels 1 to 10.
constexpr std::int32_t RowPoints[5] = {0, 25, 75, 150, 250};
constexpr std::int32_t RowsPerLevel = 20;
constexpr std::int32_t TopLevel = 10;
constexpr std::int32_t PlacePoints = 5;
constexpr std::int32_t EmptyWellBonus = 25000;
constexpr int WaitSteps[TopLevel + 1] = {0, 60, 50, 40, 32, 25, 19, 14, 11, 8, 6};
// Every block comes upright with its box at column 5, row 1.
constexpr int SpawnX = 5, SpawnY = 1;
constexpr int Columns = 11, Rows = 25;

// The playfield cell under box cell (r, c): the box's top-left cell lies at
// column X, row Y - 1.
int ColumnOf(const TBlockRec& block, int c) { return block.X + c - 1; }
int RowOf(const TBlockRec& block, int r) { return block.Y + r - 2; }

template <typename Well>
bool Taken(const Well& well, int col, int row) {
    if (col < 1 || col > Columns || row >= Rows) return true;  // walls and floor
    return row >= 0 && well[col - 1][row] != 0;
}

// Whether any solid cell of the block, moved down by dy rows, lies on a
// wall, the floor or a settled cell of the well.
template <typename Well>
bool Covers(const Well& well, const TBlockRec& block, int dy) {
    for (int r = 1; r <= kelmaro::BoxSize; ++r)
        for (int c = 1; c <= kelmaro::BoxSize; ++c)
            if (kelmaro::IsSolidCell(block.Shape, block.Rotation, r, c) &&
                Taken(well, ColumnOf(block, c), RowOf(block, r) + dy))
                return true;
    return false;
}

// Removes the full rows, top to bottom, each letting the rows above it down
// one row; how many went.
template <typename Well>
int RemoveFullRows(Well& well) {
    int removed = 0;
    for (int row = 0; row < Rows; ++row) {
        bool full = true;
        for (int col = 0; col < Columns; ++col) full = full && well[col][row] != 0;
        if (!full) continue;
        for (int col = 0; col < Columns; ++col) {
            for (int r = row; r > 0; --r) well[col][r] = well[col][r - 1];
            well[col][0] = 0;
        }
        ++removed;
    }
    return removed;
}

template <typename Well>
bool Empty(const Well& well) {
    for (const auto& column : well)
        for (const std::uint8_t cell : column)
            if (cell != 0) return false;
    return true;
}

std::string Describe(const TBlockRec& b) {
    char text[96];
    std::snprintf(text, sizeof text, "shape %d rotation %d at X %d Y %d", b.Shape, b.Rotation, b.X, b.Y);
    return text;
}

std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
    return "(" + text + ")";
}

}  // namespace

void SoakReferee::Fault(const std::string& what) const { onFault_(what); }

SoakReferee::Well SoakReferee::Shown() const {
    Well well{};
    for (int col = 0; col < Columns; ++col)
        for (int row = 0; row < Rows; ++row) well[col][row] = game_->Playfield[col + 1][row];
    return well;
}

void SoakReferee::FieldCleared() {
    if (inGame_) {
        ++counts_.cutShort;  // a new game took over; its line check may be cut off
        EndOfGame();
    }
    ++counts_.games;
    inGame_ = true;
    settled_ = {};
    level_ = 1;
    lines_ = 0;
    score_ = 0;
    announcedShape_ = 0;
    checkOpen_ = false;
    sounds_.clear();
    eraseOpen_ = false;
    pairsSinceMark_ = 0;
    markWasStep_ = false;
}

void SoakReferee::GameEnded() {
    if (!inGame_) return;
    if (checkOpen_) JudgeLineCheck();
    CheckCounters();
    EndOfGame();
}

void SoakReferee::EndOfGame() {
    ++counts_.gamesByLevel[std::clamp(level_, 1, TopLevel)];
    inGame_ = false;
}

void SoakReferee::BlockErased(const TBlockRec& block) {
    erasedY_ = block.Y;
    eraseOpen_ = true;
}

void SoakReferee::BlockDrawn(const TBlockRec& block) {
    if (eraseOpen_) {  // a move, a turn or a fall
        eraseOpen_ = false;
        drawnY_ = block.Y;
        ++pairsSinceMark_;
        return;
    }
    // A drawing without an erase before it: a new block.
    if (checkOpen_) JudgeLineCheck();
    if (Shown() != settled_) Fault("when a block came, the well was not what the rules left");
    if (block.Rotation != 1 || block.X != SpawnX || block.Y != SpawnY)
        Fault("a block came elsewhere than upright at the top: " + Describe(block));
    if (announcedShape_ != 0 && block.Shape != announcedShape_)
        Fault("a block of shape " + std::to_string(block.Shape) + " came after shape " +
              std::to_string(announcedShape_) + " was announced as the next");
    announcedShape_ = block.NextShape;
    ++counts_.blocks;
    pairsSinceMark_ = 0;
    markWasStep_ = false;
}

void SoakReferee::SoundPlayed(std::string_view name) {
    if (name == "Place" || name == "Drop") {
        BlockLanded(name == "Drop");
    } else if (name == "Zap" || name == "Level" || name == "Clear") {
        if (!checkOpen_) Fault("\"" + std::string(name) + "\" without a block that landed");
        sounds_.emplace_back(name);
    }
}

void SoakReferee::BlockLanded(bool dropped) {
    const TBlockRec& block = game_->Block;
    if (checkOpen_) Fault("a block landed while the line check before it was open");
    score_ += static_cast<std::int64_t>(PlacePoints) * level_;
    if (dropped) {
        // The drop's own erase and draw are the last pair, unless the only
        // pair since the shown step was the gravity step (a drop of no rows).
        int rows = 0;
        const bool onlyGravity = markWasStep_ && gravityDue_ && pairsSinceMark_ == 1;
        if (pairsSinceMark_ > 0 && !onlyGravity) rows = drawnY_ - erasedY_;
        if (rows < 0) Fault("a hard drop moved the block up");
        score_ += static_cast<std::int64_t>(rows) * level_;
        ++counts_.hardDrops;
    } else {
        ++counts_.gravityLandings;
    }
    if (Covers(settled_, block, 0)) Fault("a block landed on settled cells or outside the well: " + Describe(block));
    if (!Covers(settled_, block, 1)) Fault("a block landed in the air: " + Describe(block));

    Well landed = settled_;
    for (int r = 1; r <= kelmaro::BoxSize; ++r)
        for (int c = 1; c <= kelmaro::BoxSize; ++c)
            if (kelmaro::IsSolidCell(block.Shape, block.Rotation, r, c) &&
                !Taken(landed, ColumnOf(block, c), RowOf(block, r)))
                landed[ColumnOf(block, c) - 1][RowOf(block, r)] = block.Shape;
    if (Shown() != landed) Fault("after a landing the well is not the settled cells and the block: " + Describe(block));
    fullRows_ = RemoveFullRows(landed);
    settled_ = landed;
    checkOpen_ = true;
    rowsScrolled_ = 0;
    sounds_.clear();
    eraseOpen_ = false;
    pairsSinceMark_ = 0;
}

void SoakReferee::JudgeLineCheck() {
    checkOpen_ = false;
    if (rowsScrolled_ != fullRows_)
        Fault("rows removed " + std::to_string(rowsScrolled_) + ", full rows " + std::to_string(fullRows_));
    if (Shown() != settled_) Fault("after the line check the well is not what removing its full rows leaves");
    std::vector<std::string> expected;
    if (fullRows_ > 0) {
        const int rows = std::min(fullRows_, 4);
        expected.emplace_back("Zap");
        score_ += static_cast<std::int64_t>(RowPoints[rows]) * level_;  // at the level before
        for (int i = 0; i < rows; ++i) {
            ++lines_;
            if (lines_ % RowsPerLevel == 0 && level_ < TopLevel) {
                ++level_;
                ++counts_.levelRises;
                expected.emplace_back("Level");
            }
        }
        if (Empty(settled_)) {
            expected.emplace_back("Clear");
            score_ += static_cast<std::int64_t>(EmptyWellBonus) * level_;  // at the level after
            ++counts_.bonuses;
        }
        ++counts_.removals[rows];
        counts_.rows += rows;
    }
    if (sounds_ != expected) Fault("the line check sounded " + Joined(sounds_) + ", the rules say " + Joined(expected));
}

void SoakReferee::RowScrolledAway() { ++rowsScrolled_; }

void SoakReferee::StepShown() {
    ++counts_.steps;
    CheckFallingBlock();
    CheckCounters();
    pairsSinceMark_ = 0;
    markWasStep_ = true;
    eraseOpen_ = false;
    // Past its last step the block's wait is over: the next pair is its fall by gravity.
    gravityDue_ = game_->Tick > WaitSteps[std::clamp(level_, 1, TopLevel)];
}

void SoakReferee::CheckFallingBlock() const {
    const TBlockRec& block = game_->Block;
    if (block.Shape < 1 || block.Shape > 7 || block.Rotation < 1 || block.Rotation > 4)
        return Fault("falling block out of range: " + Describe(block));
    if (block.Placed) return;  // a hard drop this step: it is part of the grid now
    for (int r = 1; r <= kelmaro::BoxSize; ++r)
        for (int c = 1; c <= kelmaro::BoxSize; ++c) {
            if (!kelmaro::IsSolidCell(block.Shape, block.Rotation, r, c)) continue;
            const int col = ColumnOf(block, c), row = RowOf(block, r);
            if (col < 1 || col > Columns || row < 0 || row >= Rows)
                return Fault("falling block left the well: " + Describe(block));
            if (settled_[col - 1][row] != 0) return Fault("falling block overlaps a settled cell: " + Describe(block));
        }
}

void SoakReferee::CheckCounters() const {
    const kelmaro::THighscoreRec& game = game_->CurrentGame;
    if (game.Lines != lines_) Fault("lines " + std::to_string(game.Lines) + ", rows removed " + std::to_string(lines_));
    if (game.Level != level_) Fault("level " + std::to_string(game.Level) + ", expected " + std::to_string(level_));
    if (game.Score != score_) Fault("score " + std::to_string(game.Score) + ", expected " + std::to_string(score_));
}

long ResidentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

}  // namespace soak
