#include <gtest/gtest.h>

#include <QImage>
#include <QRegion>

#include "platform/ImageList.h"

namespace platform = kelmaro::platform;

namespace {

using platform::Canvas;
using platform::ImageList;

TEST(ImageListTest, BlackIsTransparentAndOtherPixelsPaint) {
    ImageList list(2, 2);
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.fill(Qt::black);
    picture.setPixel(1, 0, qRgb(1, 0, 0));  // nearly black still paints
    picture.setPixel(0, 1, qRgb(200, 100, 50));
    ASSERT_EQ(list.AddMasked(picture), 0);

    QImage target(4, 4, QImage::Format_RGB32);
    target.fill(qRgb(9, 9, 9));
    Canvas canvas(target);
    list.Draw(canvas, 1, 1, 0);
    EXPECT_EQ(target.pixel(1, 1), qRgb(9, 9, 9)) << "black left the target untouched";
    EXPECT_EQ(target.pixel(2, 1), qRgb(1, 0, 0));
    EXPECT_EQ(target.pixel(1, 2), qRgb(200, 100, 50));
    EXPECT_EQ(target.pixel(2, 2), qRgb(9, 9, 9));
}

TEST(ImageListTest, NumbersOutsideTheListDrawNothing) {
    ImageList list(2, 2);
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.fill(Qt::white);
    list.AddMasked(picture);
    QImage target(2, 2, QImage::Format_RGB32);
    target.fill(Qt::blue);
    const QImage before = target;
    Canvas canvas(target);
    for (int index : {-1, 1, 28, 1000}) list.Draw(canvas, 0, 0, index);
    EXPECT_EQ(target, before);
}

TEST(ImageListTest, DrawClipsAtTheEdgesAndResizeEmpties) {
    ImageList list(3, 3);
    QImage picture(3, 3, QImage::Format_RGB32);
    picture.fill(Qt::white);
    list.AddMasked(picture);
    QImage target(4, 4, QImage::Format_RGB32);
    target.fill(Qt::black);
    Canvas canvas(target);
    list.Draw(canvas, -2, 2, 0);  // only one column and two rows inside
    EXPECT_EQ(target.pixel(0, 2), qRgb(255, 255, 255));
    EXPECT_EQ(target.pixel(0, 3), qRgb(255, 255, 255));
    EXPECT_EQ(target.pixel(1, 2), qRgb(0, 0, 0));

    list.SetSize(5, 5);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Width(), 5);
}

// A drawing tells the screen to show anew only what it painted: for a block's
// picture its cells, not the black around them in its box, at the edge only
// what lies on the target.
TEST(ImageListTest, DrawReportsOnlyThePaintedPixelsAsChanged) {
    ImageList list(8, 8);
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::black);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 2; ++x) picture.setPixel(x + 2, y, qRgb(200, 0, 0));  // a bar at the top
    for (int y = 6; y < 8; ++y)
        for (int x = 0; x < 8; ++x) picture.setPixel(x, y, qRgb(0, 200, 0));  // a strip at the bottom
    list.AddMasked(picture);

    QImage target(12, 12, QImage::Format_RGB32);
    target.fill(Qt::black);
    Canvas canvas(target);
    QRegion reported;
    canvas.SetOnChange([&](const QRect& area) { reported += area; });
    list.Draw(canvas, 6, 1, 0);
    EXPECT_EQ(reported, QRegion(8, 1, 2, 4) + QRegion(6, 7, 6, 2));
}

TEST(ImageListTest, APictureAddedAgainSharesItsPixelsAndDrawsTheSame) {
    ImageList list(2, 2);
    EXPECT_EQ(list.AddSameAs(0), -1) << "nothing to add again in an empty list";
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.fill(Qt::black);
    picture.setPixel(1, 1, qRgb(10, 20, 30));
    list.AddMasked(picture);
    ASSERT_EQ(list.AddSameAs(0), 1);
    EXPECT_EQ(list.AddSameAs(5), -1);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Picture(1).constBits(), list.Picture(0).constBits()) << "one copy of the pixels";

    QImage target(2, 2, QImage::Format_RGB32);
    target.fill(qRgb(9, 9, 9));
    Canvas canvas(target);
    QRegion reported;
    canvas.SetOnChange([&](const QRect& area) { reported += area; });
    list.Draw(canvas, 0, 0, 1);
    EXPECT_EQ(target.pixel(1, 1), qRgb(10, 20, 30));
    EXPECT_EQ(target.pixel(0, 0), qRgb(9, 9, 9));
    EXPECT_EQ(reported, QRegion(1, 1, 1, 1));
}

}  // namespace
