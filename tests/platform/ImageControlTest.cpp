#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QRegion>
#include <functional>

#include "platform/Canvas.h"
#include "platform/ImageControl.h"

namespace platform = kelmaro::platform;

namespace {

using platform::Canvas;

// The screen is repainted only where the canvas says it changed: every pixel
// an operation alters must lie in the area it reports, or the old pixel stays
// on screen.
struct ChangeCase {
    const char* name;
    std::function<void(Canvas&)> draw;
};

class CanvasChangeTest : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(CanvasChangeTest, ReportedAreaCoversEveryChangedPixel) {
    QImage image(40, 30, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(x * 6, y * 8, 100));
    const QImage before = image.copy();
    Canvas canvas(image);
    QRegion reported;
    canvas.SetOnChange([&](const QRect& area) { reported += area; });

    GetParam().draw(canvas);

    int changed = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != before.pixel(x, y)) {
                ++changed;
                EXPECT_TRUE(reported.contains(QPoint(x, y))) << "pixel " << x << "," << y << " changed unreported";
            }
    EXPECT_GT(changed, 0);
    EXPECT_TRUE(QRegion(image.rect()).contains(reported.boundingRect())) << "an area outside the bitmap";
}

QImage Opaque(int w, int h) {
    QImage picture(w, h, QImage::Format_ARGB32);
    picture.fill(qRgba(255, 255, 255, 255));
    return picture;
}

INSTANTIATE_TEST_SUITE_P(
    Operations, CanvasChangeTest,
    ::testing::Values(ChangeCase{"FillRectClipped",
                                 [](Canvas& c) {
                                     c.SetBrushColor(Qt::black);
                                     c.FillRect({30, 20, 60, 50});
                                 }},
                      ChangeCase{"CopyRectDown", [](Canvas& c) { c.CopyRect({0, 5, 40, 25}, {0, 0, 40, 20}); }},
                      ChangeCase{"LineUpLeft",
                                 [](Canvas& c) {
                                     c.SetPenColor(Qt::white);
                                     c.MoveTo(35, 25);
                                     c.LineTo(3, 2);
                                 }},
                      ChangeCase{"PictureOverTheLeftEdge", [](Canvas& c) { c.DrawImage(-10, 4, Opaque(16, 16)); }}),
    [](const auto& info) { return std::string(info.param.name); });

// A small drawing repaints its own area, not the whole control, and Refresh
// with nothing drawn repaints nothing.
class PaintAreas : public QObject {
public:
    QRegion painted;
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
            painted += static_cast<QPaintEvent*>(event)->region();
        }
        return false;
    }
};

TEST(ImageControlTest, RefreshRepaintsWhatWasDrawnAndNothingElse) {
    platform::ImageControl control;
    control.resize(165, 375);
    control.show();
    control.GetCanvas();  // the black bitmap
    QApplication::processEvents();

    PaintAreas areas;
    control.installEventFilter(&areas);
    control.GetCanvas().SetBrushColor(Qt::red);
    control.GetCanvas().FillRect({15, 30, 30, 45});
    control.GetCanvas().FillRect({90, 300, 105, 315});
    control.Refresh();
    EXPECT_EQ(areas.paints, 1);
    EXPECT_TRUE(areas.painted.contains(QRect(15, 30, 15, 15)));
    EXPECT_TRUE(areas.painted.contains(QRect(90, 300, 15, 15)));
    EXPECT_FALSE(areas.painted.contains(QPoint(60, 150))) << "the whole control was repainted";

    control.Refresh();
    QApplication::processEvents();
    EXPECT_EQ(areas.paints, 1) << "an unchanged bitmap was repainted";
}

// With the screen's factor as its pixel ratio, the control has a bitmap in
// the screen's pixels: a drawing repaints the control's pixels that show it,
// and the control shows every bitmap pixel as one pixel of the screen.
TEST(ImageControlTest, APixelRatioGivesTheBitmapTheScreensPixels) {
    platform::ImageControl control;
    control.resize(40, 30);
    control.SetPixelRatio(2);
    control.show();
    ASSERT_EQ(control.GetCanvas().Bitmap().size(), QSize(80, 60));
    QApplication::processEvents();

    PaintAreas areas;
    control.installEventFilter(&areas);
    Canvas& canvas = control.GetCanvas();
    canvas.SetBrushColor(Qt::red);
    canvas.FillRect({38, 20, 76, 58});  // 19 x 19 of the control at (19, 10)
    for (int x = 0; x < 80; ++x) canvas.Bitmap().setPixel(x, 59, qRgb(x * 3, 0, x));  // no two alike
    canvas.FillRect({0, 0, 1, 1});
    control.Refresh();
    EXPECT_EQ(areas.painted, QRegion(19, 10, 19, 19) + QRegion(0, 0, 1, 1));

    QImage shown(80, 60, QImage::Format_RGB32);
    shown.setDevicePixelRatio(2);
    control.render(&shown);
    shown.setDevicePixelRatio(1);
    EXPECT_EQ(shown, canvas.Bitmap());
}

}  // namespace
