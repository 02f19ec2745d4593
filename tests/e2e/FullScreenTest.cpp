// Full screen under a window manager, on the screen the scenario's X server
// has (1280 x 1024 and 1920 x 1080): F11 takes the window there, with the
// menu bar at the top and its keys working; the well fills the height,
// centred, and every tile on it is our painter's tile at the cell's size,
// pixel for pixel (no enlarged Large tiles); F11 and Escape bring the window
// back where it was, at its size. The screenshots are for looking at.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include "tests/e2e/GameSession.h"
#include "tests/e2e/ScreenReading.h"
#include "tests/e2e/WindowManager.h"
#include "tools/tilegen/TilePainter.h"

namespace e2e {
namespace {

QRect Screen() { return QGuiApplication::primaryScreen()->geometry(); }

QString ScreenName() { return QStringLiteral("%1x%2").arg(Screen().width()).arg(Screen().height()); }

bool CoversTheScreen(const GameSession& game) {
    return FrameGeometry(game.Window()) == Screen() && game.WindowGeometry() == Screen();
}

// The first pixel from `from` along `step` that is not black; (-1, -1) if none.
QPoint FirstLit(const QImage& image, QPoint from, QPoint step) {
    for (QPoint p = from; image.rect().contains(p); p += step)
        if (!IsBlack(image.pixel(p))) return p;
    return {-1, -1};
}

// The well's and the preview's frames on a full-screen shot with nothing in
// the well: grey lines on black, found from the middle of the screen.
struct SeenFrames {
    QRect well;  // the frame's outer rectangle
    int previewRight = -1;
    int menuBottom = -1;  // the last row of the menu bar and the line under it
};

SeenFrames ReadFrames(const QImage& shot) {
    SeenFrames seen;
    const int w = shot.width(), h = shot.height();
    // The menu bar and its line: lit down from the top at the right edge.
    int y = 0;
    while (y < h && !IsBlack(shot.pixel(w - 2, y))) ++y;
    seen.menuBottom = y - 1;
    const int left = FirstLit(shot, {0, h / 2}, {1, 0}).x();
    const int right = FirstLit(shot, {left + 1, h / 2}, {1, 0}).x();
    const int middle = (left + right) / 2;
    const int top = FirstLit(shot, {middle, seen.menuBottom + 1}, {0, 1}).y();
    const int bottom = FirstLit(shot, {middle, h - 1}, {0, -1}).y();
    seen.well = QRect(QPoint(left, top), QPoint(right, bottom));
    // The preview's frame: lit from the screen's right edge, at the preview's height.
    seen.previewRight = FirstLit(shot, {w - 1, top + 10}, {-1, 0}).x();
    return seen;
}

// Whether the square of the shot at corner is one of our painter's seven
// tiles at that size, pixel for pixel.
bool IsPaintedTile(const QImage& shot, QPoint corner, int size) {
    const QImage square = shot.copy(QRect(corner, QSize(size, size)));
    for (int tile = 0; tile < 7; ++tile)
        if (square == tilegen::PaintTile(tilegen::TileLook::Classic, tile, size).convertToFormat(QImage::Format_RGB32))
            return true;
    return false;
}

TEST(FullScreen, FillsTheHeightWithCrispTilesAndComesBackWhereTheWindowWas) {
    WindowManager windowManager;
    GameSession game;
    game.Start();
    const QRect windowed = SettledFrame(game.Window());

    // In full screen before a game: the frames of the black well and preview.
    game.Press(QStringLiteral("F11"));
    ASSERT_TRUE(WaitUntil([&] { return CoversTheScreen(game); }))
        << "the frame: " << FrameGeometry(game.Window()).width() << " x " << FrameGeometry(game.Window()).height();
    SeenFrames seen;
    QImage shot;
    WaitUntil([&] {
        shot = GrabScreenArea(Screen());
        seen = ReadFrames(shot);
        return seen.well.width() > 300;
    });
    SaveShot(shot, QStringLiteral("full-screen-%1-empty.png").arg(ScreenName()));

    // 11 x 25 cells inside the frame, the largest cell that fits the height
    // below the menu bar with 7 pixels to spare above and below, centred.
    const QRect well = seen.well.adjusted(1, 1, -1, -1);
    ASSERT_EQ(well.width() % 11, 0) << well.width();
    const int cell = well.width() / 11;
    EXPECT_EQ(well.height(), 25 * cell);
    const int room = Screen().height() - (seen.menuBottom + 1);
    EXPECT_GE(room, 25 * cell + 2 + 2 * 7);
    EXPECT_LT(room, 25 * (cell + 1) + 2 + 2 * 7) << "a larger cell would fit";
    // (The line under the menu bar, 2 pixels, lies in the area the well is
    // centred in.)
    const int above = seen.well.top() - (seen.menuBottom + 1), below = Screen().height() - 1 - seen.well.bottom();
    EXPECT_LE(std::abs(above + 2 - below), 1) << above << " above, " << below << " below";
    const int leftOf = seen.well.left(), rightOf = Screen().width() - 1 - seen.previewRight;
    EXPECT_LE(std::abs(leftOf - rightOf), 1) << leftOf << " left, " << rightOf << " right";

    // A few blocks, paused for the shot: every filled cell is a painted tile.
    game.Press({QStringLiteral("F1"), QStringLiteral("space")});
    game.Press({QStringLiteral("Left"), QStringLiteral("Left"), QStringLiteral("Left"), QStringLiteral("space")});
    game.Press({QStringLiteral("Right"), QStringLiteral("Right"), QStringLiteral("Right"), QStringLiteral("space")});
    CellSet filled;
    WaitUntil([&] {
        shot = GrabScreenArea(Screen());
        filled = FilledCells(shot.copy(well), cell);
        return filled.size() >= 12;
    });
    game.Press(QStringLiteral("p"));
    WaitUntil([&] {
        shot = GrabScreenArea(Screen());
        return CountWhitePixels(shot, well) > 100;  // "Paused"
    });
    SaveShot(shot, QStringLiteral("full-screen-%1.png").arg(ScreenName()));
    SaveShot(shot.copy(QRect(well.left(), well.bottom() - 3 * cell, 8 * cell, 3 * cell + 1))
                 .scaled(8 * cell * 6, (3 * cell + 1) * 6),
             QStringLiteral("full-screen-%1-zoom.png").arg(ScreenName()));
    filled = FilledCells(shot.copy(well), cell);
    int tiles = 0;
    for (const Cell& c : filled)
        if (c.row >= 12) {
            EXPECT_TRUE(IsPaintedTile(shot, well.topLeft() + QPoint((c.col - 1) * cell, c.row * cell), cell))
                << "cell " << c.col << ", " << c.row;
            ++tiles;
        }
    EXPECT_GE(tiles, 8);

    // The menu bar is at the top and its keys open it; Escape then closes
    // the menu, not full screen.
    const QRect menuArea(0, seen.menuBottom + 1, 150, 100);
    game.Press(QStringLiteral("alt+g"));
    EXPECT_TRUE(WaitUntil([&] { return !IsAllBlack(GrabScreenArea(Screen()), menuArea); })) << "no Game menu";
    SaveShot(GrabScreenArea(Screen()), QStringLiteral("full-screen-%1-menu.png").arg(ScreenName()));
    xdotool::Press({QStringLiteral("Escape")});
    EXPECT_TRUE(WaitUntil([&] { return IsAllBlack(GrabScreenArea(Screen()), menuArea); }));
    EXPECT_TRUE(CoversTheScreen(game));

    // F11 back: the window where it was, at its size.
    game.Press(QStringLiteral("F11"));
    QRect frame;
    EXPECT_TRUE(WaitUntil([&] { return (frame = FrameGeometry(game.Window())) == windowed; }))
        << "the frame came back " << frame.width() << " x " << frame.height() << " at (" << frame.x() << ", "
        << frame.y() << "), not " << windowed.width() << " x " << windowed.height() << " at (" << windowed.x() << ", "
        << windowed.y() << ")";
    SaveShot(GrabScreenArea(Screen()), QStringLiteral("full-screen-%1-back.png").arg(ScreenName()));

    // Escape leaves full screen as F11 does.
    game.Press(QStringLiteral("F11"));
    ASSERT_TRUE(WaitUntil([&] { return CoversTheScreen(game); }));
    game.Press(QStringLiteral("Escape"));
    EXPECT_TRUE(WaitUntil([&] { return (frame = FrameGeometry(game.Window())) == windowed; }))
        << "after Escape " << frame.width() << " x " << frame.height() << " at (" << frame.x() << ", " << frame.y()
        << ")";

    game.RequestClose();
    EXPECT_EQ(game.WaitForExit(), "exit code 0") << game.Output();
}

}  // namespace
}  // namespace e2e
