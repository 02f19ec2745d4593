// Removing full rows after every landed block: the grid first, then the
// picture (smoothly, one pixel row at a time, or in one step), then the
// points, the level and the bonus for an empty well.
#include "game/Delay.h"
#include "game/GameLoop.h"
#include "game/GameState.h"
#include "game/GameWindow.h"
#include "game/LineRules.h"
#include "game/Scoring.h"
#include "settings/Options.h"

namespace kelmaro {

namespace {

constexpr std::uint32_t AfterBlockMs = 50;
constexpr std::uint32_t SmoothStepMs = 2;

void MovePictureDown(int row) {
    GameWindow& window = Window();
    if (!Options.Smooth) {
        window.ScrollFieldRow(row);
        return;
    }
    const unsigned serial = Game.Serial;
    const unsigned repaints = window.FieldRepaintCount();
    const int steps = Options.BlockScale;
    for (int k = 1; k <= steps; ++k) {
        window.ScrollFieldPixel(row, k);
        Delay(SmoothStepMs);
        if (serial != Game.Serial) return;
        // A full repaint in the wait (a change of block scale) drew the field
        // from the grid, which already lacks this row: scrolling on would
        // shift the fresh picture.
        if (window.FieldRepaintCount() != repaints) return;
    }
}

}  // namespace

void LineCheck() {
    const unsigned serial = Game.Serial;
    int removed = 0;
    for (int row = 0; row <= LastInteriorRow; ++row) {
        if (!RowIsFull(row)) continue;
        RemoveRow(row);
        MovePictureDown(row);
        if (serial != Game.Serial) return;
        ++removed;
    }
    Delay(AfterBlockMs);
    if (serial != Game.Serial || removed == 0) return;

    THighscoreRec& counters = Game.CurrentGame;
    const bool wellEmpty = WellIsEmpty();
    const RemovalScore score = ScoreRemoval(counters.Lines, counters.Level, removed, wellEmpty);
    Window().PlaySoundEvent(SoundEvent::Zap);
    counters.Score += score.rowPoints;
    counters.Lines += removed;
    for (int i = 0; i < score.levelRises; ++i) NextLevel();
    if (wellEmpty) {
        Window().PlaySoundEvent(SoundEvent::Clear);
        counters.Score += score.bonus;
    }
}

void UpdateScore() { Window().ShowScore(Game.CurrentGame.Score, Game.CurrentGame.Lines); }

void NextLevel() {
    ++Game.CurrentGame.Level;
    if (Game.CurrentGame.Level > 1) Window().PlaySoundEvent(SoundEvent::Level);
    const std::int32_t level = Game.CurrentGame.Level;
    std::int32_t rowPoints[4];
    for (int rows = 1; rows <= 4; ++rows) rowPoints[rows - 1] = PointsForRows(rows, level);
    Window().ShowLevel(level, PlacePointsPerLevel * level, rowPoints);
}

}  // namespace kelmaro
