#include "game/RowRemoval.h"

#include "game/LineRules.h"
#include "game/Scoring.h"

namespace kelmaro {

namespace {
constexpr std::uint32_t AfterBlockMs = 50;
constexpr std::uint32_t SmoothStepMs = 2;
}  // namespace

std::uint32_t RowRemoval::LineCheck(std::uint32_t now) {
    removed_ = 0;
    ScanRows(0, now);
    return deadline_;
}

// Removes the full rows from `from` down; a smooth removal stops at the
// first such row for its frames.
void RowRemoval::ScanRows(int from, std::uint32_t now) {
    for (int row = from; row <= LastInteriorRow; ++row) {
        if (!RowIsFull(game_.Playfield, row)) continue;
        RemoveRow(game_.Playfield, row);
        ++removed_;
        if (!options_.Smooth) {
            window_.ScrollFieldRow(row);
            continue;
        }
        scrollRow_ = row;
        scrollFrames_ = options_.BlockScale;
        repaintsAtRowStart_ = window_.FieldRepaintCount();
        nextFrame_ = 1;
        ScrollFrame(now);
        return;
    }
    scrolling_ = false;
    deadline_ = now + AfterBlockMs;
}

void RowRemoval::ScrollFrame(std::uint32_t now) {
    scrolling_ = true;
    window_.ScrollFieldPixel(scrollRow_, nextFrame_++);
    deadline_ = now + SmoothStepMs;
}

std::optional<std::uint32_t> RowRemoval::Continue(std::uint32_t now) {
    if (!scrolling_) {
        ScoreRows();
        return std::nullopt;
    }
    // A full repaint since the row began (a change of block scale) drew the
    // field from the grid, which already lacks this row: scrolling on would
    // shift the fresh picture.
    if (nextFrame_ > scrollFrames_ || window_.FieldRepaintCount() != repaintsAtRowStart_)
        ScanRows(scrollRow_ + 1, now);
    else
        ScrollFrame(now);
    return deadline_;
}

void RowRemoval::ScoreRows() {
    if (removed_ > 0) {
        THighscoreRec& counters = game_.CurrentGame;
        const bool wellEmpty = WellIsEmpty(game_.Playfield);
        // From level 1 this is the design's rule; from a higher start level the
        // level stays there until the rows give more.
        const RemovalScore score =
            ScoreRemovalFromStart(game_.StartLevel, counters.Lines, counters.Level, removed_, wellEmpty);
        sound_.PlaySoundEvent(SoundEvent::Zap);
        counters.Score += score.rowPoints;
        counters.Lines += removed_;
        for (int i = 0; i < score.levelRises; ++i) NextLevel();
        if (wellEmpty) {
            sound_.PlaySoundEvent(SoundEvent::Clear);
            counters.Score += score.bonus;
        }
        removed_ = 0;
    }
    UpdateScore();
}

void RowRemoval::UpdateScore() { window_.ShowScore(game_.CurrentGame.Score, game_.CurrentGame.Lines); }

void RowRemoval::NextLevel(LevelSound sound) {
    ++game_.CurrentGame.Level;
    if (sound == LevelSound::FromLevelTwo && game_.CurrentGame.Level > 1) sound_.PlaySoundEvent(SoundEvent::Level);
    const std::int32_t level = game_.CurrentGame.Level;
    std::int32_t rowPoints[4];
    for (int rows = 1; rows <= 4; ++rows) rowPoints[rows - 1] = PointsForRows(rows, level);
    window_.ShowLevel(level, PlacePointsPerLevel * level, rowPoints);
}

}  // namespace kelmaro
