/*
 * Tests Canvas drawing into a QImage, with the results read back from the same image. Fills and
 * copies work on half-open rectangles, left and top in, right and bottom out, and a line stops
 * short of its end point. The copy tests start from Rows(), where each row has its own level, so a
 * moved row can be traced to its source.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "platform/Canvas.h"

namespace platform = kelmaro::platform;

namespace {

using platform::Canvas;
using platform::TRect;

// A 6 x 8 bitmap whose row y is filled with grey level 10 * (y + 1).
QImage Rows() {
    QImage image(6, 8, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(10 * (y + 1), 0, 0));
    return image;
}

// Reads red, the one channel that Rows() varies, and column 0 only, as a row has one level
// throughout.
int RowLevel(const QImage& image, int y) { return qRed(image.pixel(0, y)); }

TEST(CanvasTest, FillRectExcludesRightAndBottomAndClips) {
    QImage image = Rows();
    Canvas canvas(image);
    canvas.SetBrushColor(Qt::black);
    canvas.FillRect({1, 1, 3, 2});
    EXPECT_EQ(image.pixel(1, 1), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(2, 1), qRgb(0, 0, 0));
    EXPECT_NE(image.pixel(3, 1), qRgb(0, 0, 0));
    EXPECT_NE(image.pixel(1, 2), qRgb(0, 0, 0));
    canvas.FillRect({-5, -5, 100, 100});  // clipped to the bitmap, no crash
    EXPECT_EQ(image.pixel(5, 7), qRgb(0, 0, 0));
}

// Moving a picture down over itself reads the source whole before writing,
// as the row removal relies on.
struct OverlapCase {
    const char* name;
    int shift;
};
class CanvasOverlapTest : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(CanvasOverlapTest, CopyDownOverItself) {
    const int s = GetParam().shift;
    QImage image = Rows();
    Canvas canvas(image);
    const int h = 6;  // copy rows 0..5 down by s
    canvas.CopyRect({0, s, 6, h + s}, {0, 0, 6, h});
    for (int y = 0; y < s; ++y) EXPECT_EQ(RowLevel(image, y), 10 * (y + 1)) << "untouched row " << y;
    // With s = 2, row 4 must be 30, the level of source row 2. A row-by-row copy from the top
    // would have put 10 into row 2 first and passed that on.
    for (int y = s; y < h + s; ++y) EXPECT_EQ(RowLevel(image, y), 10 * (y - s + 1)) << "moved row " << y;
}

INSTANTIATE_TEST_SUITE_P(Shifts, CanvasOverlapTest,
                         ::testing::Values(OverlapCase{"OnePixel", 1}, OverlapCase{"WholeCell", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CanvasTest, CopyOfEmptyRectangleChangesNothing) {
    QImage image = Rows();
    const QImage before = image;
    Canvas canvas(image);
    canvas.CopyRect({0, 2, 6, 2}, {0, 0, 6, 0});
    EXPECT_EQ(image, before);
}

TEST(CanvasTest, LineToLeavesOutTheEndPoint) {
    QImage image(10, 3, QImage::Format_RGB32);
    image.fill(Qt::white);
    Canvas canvas(image);
    canvas.SetPenColor(Qt::black);
    canvas.MoveTo(0, 1);
    // x = 10 lies just past the image, so the last drawn pixel is 9.
    canvas.LineTo(10, 1);
    for (int x = 0; x < 10; ++x) EXPECT_EQ(image.pixel(x, 1), qRgb(0, 0, 0)) << x;
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 255, 255));

    canvas.SetPenColor(Qt::red);
    canvas.MoveTo(2, 0);
    canvas.LineTo(5, 0);
    EXPECT_EQ(image.pixel(4, 0), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(5, 0), qRgb(255, 255, 255)) << "end point is not drawn";
}

}  // namespace
