#include "ui/window/MainLayout.h"

#include "game/BlockShapes.h"
#include "game/Playfield.h"

namespace kelmaro {

MainLayout LayoutForScale(int s) {
    // The well's picture and the preview of one block's box, each framed by a
    // one-pixel bevel; the group boxes stand to the right of the well.
    const int wellWidth = WellColumns * s;
    const int wellHeight = WellRows * s;
    const int box = BoxSize * s;
    MainLayout l;
    l.BevelPlayfield = QRect(7, 7, wellWidth + 2, wellHeight + 2);
    l.ImgPlayfield = QRect(8, 8, wellWidth, wellHeight);
    l.BevelNext = QRect(wellWidth + 18, 7, box + 2, box + 2);
    l.ImgNext = QRect(wellWidth + 19, 8, box, box);
    l.LabelInfo = QRect(8, 6 * s + 8, wellWidth, 32);
    l.GBoxGame = QRect(wellWidth + 19, box + 20, 105, 73);
    l.GBoxScoring = QRect(wellWidth + 19, box + 100, 105, 105);
    l.Client = QSize(wellWidth + 132, l.ImgPlayfield.height() + 12);
    return l;
}

}  // namespace kelmaro
