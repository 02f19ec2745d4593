// Removing full rows after every landed block: the grid first, then the
// picture (smoothly, one pixel row at a time, or in one step), then the
// points, the level and the bonus for an empty well.
#include <QLabel>

#include "game/Delay.h"
#include "game/GameState.h"
#include "game/LineRules.h"
#include "game/Playfield.h"
#include "settings/Options.h"
#include "ui/MainForm.h"

namespace kelmaro {

namespace {
constexpr std::uint32_t AfterBlockMs = 50;
constexpr std::uint32_t SmoothStepMs = 2;
constexpr int RowsPerLevel = 20;
}

void TMainForm::MovePictureDown(int row) {
    const int s = Options.BlockScale;
    const int w = 11 * s;
    if (Options.Smooth) {
        const unsigned serial = gameSerial_;
        const unsigned repaint = repaintSerial_;
        for (int k = 1; k <= s; ++k) {
            // The part above the removed row, already k - 1 pixels down, moves one more.
            platform::Canvas& canvas = ImgPlayfield->GetCanvas();
            canvas.CopyRect({0, k, w, row * s + k}, {0, k - 1, w, row * s + k - 1});
            canvas.SetPenColor(Qt::black);
            canvas.MoveTo(0, k - 1);
            canvas.LineTo(w, k - 1);
            Delay(SmoothStepMs);
            if (!StillCurrent(serial)) return;
            // A full repaint in the wait (a change of block scale) drew the field
            // from the grid, which already lacks this row: scrolling on would
            // shift the fresh picture.
            if (repaintSerial_ != repaint) return;
        }
    } else {
        platform::Canvas& canvas = ImgPlayfield->GetCanvas();
        canvas.CopyRect({0, s, w, (row + 1) * s}, {0, 0, w, row * s});
        canvas.SetBrushColor(Qt::black);
        canvas.FillRect({0, 0, w, s});
    }
}

void TMainForm::LineCheck() {
    const unsigned serial = gameSerial_;
    std::uint8_t removed = 0;
    for (int row = 0; row <= LastInteriorRow; ++row) {
        if (!RowIsFull(row)) continue;
        RemoveRow(row);
        MovePictureDown(row);
        if (!StillCurrent(serial)) return;
        ++removed;
    }
    Delay(AfterBlockMs);
    if (!StillCurrent(serial) || removed == 0) return;

    PlaySoundEvent("Zap");
    CurrentGame.Score += PointsForRows(removed, CurrentGame.Level);
    for (int i = 0; i < removed; ++i) {
        ++CurrentGame.Lines;
        if (CurrentGame.Lines % RowsPerLevel == 0 && CurrentGame.Level < MaxLevel) NextLevel();
    }
    if (WellIsEmpty()) {
        PlaySoundEvent("Clear");
        CurrentGame.Score += EmptyWellBonusPerLevel * CurrentGame.Level;
    }
}

void TMainForm::UpdateScore() {
    LabelScoreVal->setText(QString::number(CurrentGame.Score));
    LabelLinesVal->setText(QString::number(CurrentGame.Lines));
}

void TMainForm::NextLevel() {
    ++CurrentGame.Level;
    if (CurrentGame.Level > 1) PlaySoundEvent("Level");
    const std::int32_t level = CurrentGame.Level;
    LabelLevelVal->setText(QString::number(level));
    // Placing a block, then one to four rows removed by one block.
    LabelScoringVal[0]->setText(QString::number(PlacePointsPerLevel * level));
    for (int rows = 1; rows <= 4; ++rows) LabelScoringVal[rows]->setText(QString::number(PointsForRows(rows, level)));
}

}  // namespace kelmaro
