#include "ui/MainLayout.h"

namespace kelmaro {

MainLayout LayoutForScale(int s) {
    MainLayout l;
    l.BevelPlayfield = QRect(7, 7, 11 * s + 2, 25 * s + 2);
    l.ImgPlayfield = QRect(8, 8, 11 * s, 25 * s);
    l.BevelNext = QRect(11 * s + 18, 7, 4 * s + 2, 4 * s + 2);
    l.ImgNext = QRect(11 * s + 19, 8, 4 * s, 4 * s);
    l.LabelInfo = QRect(8, 6 * s + 8, 11 * s, 32);
    l.GBoxGame = QRect(11 * s + 19, 4 * s + 20, 105, 73);
    l.GBoxScoring = QRect(11 * s + 19, 4 * s + 100, 105, 105);
    l.Client = QSize(11 * s + 132, l.ImgPlayfield.height() + 12);
    return l;
}

}  // namespace kelmaro
