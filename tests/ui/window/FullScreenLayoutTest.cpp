// The main window in full screen: the cell size and where the well, the
// preview and the boxes stand, on common screens at scale factors 1, 1.5 and
// 2; and for every one of them, that everything lies below the menu bar,
// centred, apart, and on whole device pixels.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "ui/window/FullScreenLayout.h"

namespace kelmaro {
namespace {

constexpr int MenuBar = 20;

struct FullCase {
    const char* name;
    QSize screen;  // logical pixels
    qreal factor;
    int cell;
    QRect well;      // ImgPlayfield
    QPoint preview;  // ImgNext's top-left
    QPoint gameBox;  // GBoxGame's top-left
};

void PrintTo(const FullCase& c, std::ostream* out) { *out << c.name; }

class FullScreens : public ::testing::TestWithParam<FullCase> {};

bool Whole(qreal value) { return std::abs(value - std::round(value)) < 1e-6; }

TEST_P(FullScreens, FillTheHeightCentredOnWholePixels) {
    const FullCase& c = GetParam();
    const FullScreenLayout full = LayoutForFullScreen(c.screen, MenuBar, c.factor);
    const MainLayout& l = full.Layout;
    EXPECT_EQ(full.Cell, c.cell);
    EXPECT_EQ(full.TilePixels, c.cell * c.factor);
    EXPECT_EQ(l.ImgPlayfield, c.well);
    EXPECT_EQ(l.ImgNext.topLeft(), c.preview);
    EXPECT_EQ(l.GBoxGame.topLeft(), c.gameBox);

    // The cells and frames of the design at this cell size.
    EXPECT_EQ(l.ImgPlayfield.size(), QSize(11 * c.cell, 25 * c.cell));
    EXPECT_EQ(l.ImgNext.size(), QSize(4 * c.cell, 4 * c.cell));
    EXPECT_EQ(l.BevelPlayfield, l.ImgPlayfield.adjusted(-1, -1, 1, 1));
    EXPECT_EQ(l.BevelNext, l.ImgNext.adjusted(-1, -1, 1, 1));
    // The info text keeps its share of the well: 27 pixels on 15-pixel cells.
    EXPECT_EQ(l.LabelInfo,
              QRect(l.ImgPlayfield.left(), l.ImgPlayfield.top() + 6 * c.cell, 11 * c.cell, 32 * c.cell / 15));
    EXPECT_EQ(full.InfoFont, 27 * c.cell / 15);
    EXPECT_EQ(l.GBoxScoring.topLeft(), l.GBoxGame.topLeft() + QPoint(0, 80));

    // Below the menu bar, the whole area; everything inside it, the preview
    // and the boxes right of the well.
    const QRect area(QPoint(0, 0), QSize(c.screen.width(), c.screen.height() - MenuBar));
    EXPECT_EQ(l.Client, area.size());
    for (const QRect& r : {l.BevelPlayfield, l.BevelNext, l.GBoxGame, l.GBoxScoring})
        EXPECT_TRUE(area.contains(r)) << c.name;
    EXPECT_GT(l.BevelNext.left(), l.BevelPlayfield.right());
    EXPECT_GT(l.GBoxGame.top(), l.BevelNext.bottom());

    // Centred: the space left and right of it, above and below, alike (up to
    // the few pixels that bring it onto whole device pixels).
    const int right = std::max(l.BevelNext.right(), l.GBoxScoring.right());
    const int bottom = std::max(l.BevelPlayfield.bottom(), l.GBoxScoring.bottom());
    const int slack = Whole(c.factor) ? 1 : 4;
    EXPECT_LE(std::abs(l.BevelPlayfield.left() - (area.right() - right)), slack);
    EXPECT_LE(std::abs(l.BevelPlayfield.top() - (area.bottom() - bottom)), slack);

    // The images start on whole device pixels of the screen.
    for (const QRect& image : {l.ImgPlayfield, l.ImgNext}) {
        EXPECT_TRUE(Whole(image.left() * c.factor)) << image.left();
        EXPECT_TRUE(Whole((MenuBar + image.top()) * c.factor)) << image.top();
    }
}

INSTANTIATE_TEST_SUITE_P(
    FullScreenLayout, FullScreens,
    ::testing::Values(
        FullCase{"Screen1280x1024", {1280, 1024}, 1, 39, {342, 14, 429, 975}, {782, 14}, {782, 182}},
        FullCase{"Screen1920x1080", {1920, 1080}, 1, 41, {647, 17, 451, 1025}, {1109, 17}, {1109, 193}},
        // Doubled: half the logical pixels, tiles of twice the cell.
        FullCase{"Screen1280x1024AtFactor2", {640, 512}, 2, 19, {158, 8, 209, 475}, {378, 8}, {378, 96}},
        FullCase{"Screen1920x1080AtFactor2", {960, 540}, 2, 20, {312, 10, 220, 500}, {543, 10}, {543, 102}},
        // At 1.5 only an even cell is whole in device pixels: 24, not 25.
        FullCase{"Screen1280x1024AtFactor1_5", {853, 683}, 1.5, 24, {236, 30, 264, 600}, {512, 30}, {512, 138}},
        // Standing on end, the screen's width decides.
        FullCase{"Portrait1080x1920", {1080, 1920}, 1, 70, {9, 75, 770, 1750}, {790, 75}, {790, 367}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kelmaro
