#pragma once
#include <QRect>
#include <QSize>

// Where everything of the main window stands for a block scale s (pixels per
// cell). Everything else keeps its design place.
namespace kelmaro {

struct MainLayout {
    QRect BevelPlayfield;
    QRect ImgPlayfield;
    QRect BevelNext;
    QRect ImgNext;
    QRect LabelInfo;
    QRect GBoxGame;
    QRect GBoxScoring;
    QSize Client;  // the area below the menu bar
};

MainLayout LayoutForScale(int s);

}  // namespace kelmaro
