#include "ui/window/FullScreenLayout.h"

#include <algorithm>
#include <cmath>

#include "game/BlockShapes.h"
#include "game/Playfield.h"

namespace kelmaro {

namespace {

// As in the window: the frames stand 7 pixels inside the client area, the
// preview's image 11 pixels right of the well's image, the score box 12
// below the preview and the scoring box 80 below the score box.
constexpr int Margin = 7;
constexpr int WellToPreview = 11;
constexpr int PreviewToGame = 12;
constexpr int GameToScoring = 80;
constexpr QSize GameBox(105, 73);
constexpr QSize ScoringBox(105, 105);
// The info text is 27 pixels high in a label 32 high over the small well's
// 15-pixel cells; in full screen it keeps that share of the well.
constexpr int DesignCell = 15;
constexpr int InfoFont = 27;
constexpr int InfoHeight = 32;

// A factor times a whole number of logical pixels can fall between device
// pixels (1.5 times 27); no factor that Qt takes needs more than this many
// logical pixels to come back onto one.
constexpr int LongestStep = 8;

bool WholeDevicePixels(int logical, qreal factor) {
    const qreal device = logical * factor;
    return std::abs(device - std::round(device)) < 1e-6;
}

// The smallest value from start on that lands on whole device pixels, going
// by step (+1 or -1); start itself where none does within the longest step.
int OnWholeDevicePixels(int start, int step, qreal factor) {
    for (int i = 0; i < LongestStep; ++i)
        if (WholeDevicePixels(start + i * step, factor)) return start + i * step;
    return start;
}

// The size of the well, the preview and the boxes together, frames included,
// for a cell and the distance between the well's and the preview's images.
QSize BlockSize(int cell, int wellToPreview) {
    const int width = 1 + WellColumns * cell + wellToPreview + std::max(BoxSize * cell + 1, GameBox.width());
    const int boxesBottom = 1 + BoxSize * cell + PreviewToGame + GameToScoring + ScoringBox.height();
    return {width, std::max(WellRows * cell + 2, boxesBottom)};
}

bool Fits(QSize block, QSize area) {
    return block.width() + 2 * Margin <= area.width() && block.height() + 2 * Margin <= area.height();
}

}  // namespace

FullScreenLayout LayoutForFullScreen(QSize screen, int menuBarHeight, qreal scaleFactor) {
    const QSize area(screen.width(), screen.height() - menuBarHeight);
    const int wellToPreview = OnWholeDevicePixels(WellToPreview, +1, scaleFactor);

    // The largest cell that fits and is whole in device pixels; where none is,
    // the largest that fits; on a screen too small for any, one pixel.
    const int tallest = std::max(1, (area.height() - 2 * Margin - 2) / WellRows);
    int cell = 0, anyFit = 0;
    for (int c = tallest; c >= 1 && cell == 0; --c) {
        if (!Fits(BlockSize(c, wellToPreview), area)) continue;
        if (anyFit == 0) anyFit = c;
        if (WholeDevicePixels(c, scaleFactor)) cell = c;
    }
    if (cell == 0) cell = std::max(anyFit, 1);

    // Centred below the menu bar, then moved up and left onto whole device
    // pixels of the screen (the area starts at the menu bar's height).
    const QSize block = BlockSize(cell, wellToPreview);
    const int left = OnWholeDevicePixels((area.width() - block.width()) / 2 + 1, -1, scaleFactor) - 1;
    const int top = OnWholeDevicePixels(menuBarHeight + (area.height() - block.height()) / 2 + 1, -1, scaleFactor) - 1 -
                    menuBarHeight;

    const int wellWidth = WellColumns * cell, wellHeight = WellRows * cell, box = BoxSize * cell;
    FullScreenLayout full;
    full.Cell = cell;
    full.TilePixels = qRound(cell * scaleFactor);
    MainLayout& l = full.Layout;
    l.ImgPlayfield = QRect(left + 1, top + 1, wellWidth, wellHeight);
    l.BevelPlayfield = l.ImgPlayfield.adjusted(-1, -1, 1, 1);
    l.ImgNext = QRect(l.ImgPlayfield.left() + wellWidth + wellToPreview, l.ImgPlayfield.top(), box, box);
    l.BevelNext = l.ImgNext.adjusted(-1, -1, 1, 1);
    // "Game Over" and "Paused" stand where they stand in the window: six
    // rows down the well.
    full.InfoFont = InfoFont * cell / DesignCell;
    l.LabelInfo =
        QRect(l.ImgPlayfield.left(), l.ImgPlayfield.top() + 6 * cell, wellWidth, InfoHeight * cell / DesignCell);
    l.GBoxGame = QRect(QPoint(l.ImgNext.left(), l.ImgNext.bottom() + 1 + PreviewToGame), GameBox);
    l.GBoxScoring = QRect(QPoint(l.ImgNext.left(), l.GBoxGame.top() + GameToScoring), ScoringBox);
    l.Client = area;
    return full;
}

}  // namespace kelmaro
