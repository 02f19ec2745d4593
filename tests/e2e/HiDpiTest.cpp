// With QT_SCALE_FACTOR=2 the window is twice as large: every tile pixel
// becomes a 2 x 2 square of one colour (no blur), also of the landing
// preview, while the texts are drawn at the screen's full resolution. The
// screenshots hidpi.png and hidpi-landing-preview.png are for looking.
#include <gtest/gtest.h>

#include <QFile>

#include "tests/e2e/GameSession.h"
#include "tests/e2e/ScreenReading.h"

namespace e2e {
namespace {

constexpr int Scale = 15;
constexpr int Ratio = 2;
constexpr int ClientWidth = 11 * Scale + 132;  // layout pixels at block scale 15

// How many of the aligned 2 x 2 squares of the picture hold more than one colour.
int MixedSquares(const QImage& image) {
    int mixed = 0;
    for (int y = 0; y + 1 < image.height(); y += 2)
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb p = image.pixel(x, y);
            if (image.pixel(x + 1, y) != p || image.pixel(x, y + 1) != p || image.pixel(x + 1, y + 1) != p) ++mixed;
        }
    return mixed;
}

TEST(HiDpi, DoubleSizeWindowWithWholePixelTilesAndSharpTexts) {
    GameSession game;
    QProcessEnvironment env;
    env.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(Ratio));
    game.Start({QString(), {}, env, Ratio});
    EXPECT_EQ(game.WindowGeometry().width(), Ratio * ClientWidth);

    game.Press(QStringLiteral("F1"));
    // Let a few blocks land so that the well shows tiles of several shapes.
    ASSERT_TRUE(WaitUntil([&] { return !FilledCells(game.GrabPlayfield(Scale), Ratio * Scale).empty(); }))
        << "no block appeared after F1";
    for (int block = 0; block < 4; ++block) game.Press(QStringLiteral("space"));
    ASSERT_TRUE(WaitUntil([&] { return FilledCells(game.GrabPlayfield(Scale), Ratio * Scale).size() >= 12; }));
    const QImage playfield = game.GrabPlayfield(Scale);
    ASSERT_EQ(playfield.size(), QSize(Ratio * 11 * Scale, Ratio * 25 * Scale));
    EXPECT_EQ(MixedSquares(playfield), 0) << "tiles are not enlarged pixel for pixel";

    // Paused, the well shows its text too; the picture holds still for the shot.
    game.Press(QStringLiteral("p"));
    SaveShot(game.GrabWindow(), QStringLiteral("hidpi.png"));

    // The panel right of the well: score, lines and level with their captions.
    const QImage panel = game.GrabClient(QRect(11 * Scale + 16, 4 * Scale + 16, 116, 21 * Scale - 16));
    EXPECT_GT(MixedSquares(panel), 100) << "texts look enlarged from half resolution";
}

// The landing preview's dimmed tiles are enlarged pixel for pixel as well.
TEST(HiDpi, LandingPreviewInWholePixels) {
    GameSession game;
    {
        QFile ini(game.Folder().FilePath(QStringLiteral("Kelmaro.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[General]\r\nAutoPause=0\r\nLandingPreview=1\r\n");
    }
    QProcessEnvironment env;
    env.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(Ratio));
    game.Start({QString(), {}, env, Ratio});
    game.Press(QStringLiteral("F1"));
    QImage playfield;
    // The block at the top and its preview on the floor.
    ASSERT_TRUE(WaitUntil([&] {
        playfield = game.GrabPlayfield(Scale);
        const CellSet cells = FilledCells(playfield, Ratio * Scale);
        return cells.size() == 8 && TopRow(cells) == 0 && BottomRow(cells) == 24;
    })) << "no block with its landing preview after F1";
    EXPECT_EQ(MixedSquares(playfield), 0) << "the preview is not enlarged pixel for pixel";
    SaveShot(game.GrabWindow(), QStringLiteral("hidpi-landing-preview.png"));
}

}  // namespace
}  // namespace e2e
