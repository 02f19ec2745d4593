// Options > Block Scale lays the window out for 15, 20 and 27 pixels a cell:
// client area (11s + 132) x (25s + 12) below the menu bar, the black
// playfield 11s x 25s at (8, 8), the black preview 4s x 4s at (11s + 19, 8).
// The screenshots are kept in the build folder for a person to look at.
#include <gtest/gtest.h>

#include "tests/e2e/GameSession.h"
#include "tests/e2e/ScreenReading.h"

namespace e2e {
namespace {

struct ScaleCase {
    int scale;
    const char* menuKey;  // Options > Block Scale > &Small, &Medium, &Large
};

void PrintTo(const ScaleCase& c, std::ostream* out) { *out << "scale " << c.scale; }

class BlockScaleLayout : public ::testing::TestWithParam<ScaleCase> {};

// Rectangles found on a window screenshot, in client coordinates.
struct SeenLayout {
    QSize client;
    QRect playfield;
    QRect preview;
    bool playfieldAllBlack = false;
    bool previewAllBlack = false;
};

SeenLayout ReadLayout(const QImage& window, int menuBarHeight, int s) {
    SeenLayout seen;
    seen.client = QSize(window.width(), window.height() - menuBarHeight);
    const QPoint toClient(0, -menuBarHeight);
    // Seeds in the middle of where each picture belongs.
    const QRect playfield = BlackAreaAround(window, QPoint(8 + 11 * s / 2, menuBarHeight + 8 + 25 * s / 2));
    const QRect preview = BlackAreaAround(window, QPoint(11 * s + 19 + 2 * s, menuBarHeight + 8 + 2 * s));
    seen.playfield = playfield.translated(toClient);
    seen.preview = preview.translated(toClient);
    seen.playfieldAllBlack = playfield.isValid() && IsAllBlack(window, playfield);
    seen.previewAllBlack = preview.isValid() && IsAllBlack(window, preview);
    return seen;
}

TEST_P(BlockScaleLayout, WindowFollowsTheLayoutForTheScale) {
    const int s = GetParam().scale;
    const QSize client(11 * s + 132, 25 * s + 12);
    const QRect playfield(8, 8, 11 * s, 25 * s);
    const QRect preview(11 * s + 19, 8, 4 * s, 4 * s);

    GameSession game;
    game.Start();
    // The menu bar's height, measured at the first start's small scale, stays
    // the same at every scale.
    const int menuBar = game.MenuBarHeight();
    ASSERT_GT(menuBar, 0);
    // At its design place the large layout reaches below a 768-pixel screen.
    game.MoveWindowTo(QPoint(0, 0));

    game.Press({QStringLiteral("alt+o"), QStringLiteral("b"), QString::fromLatin1(GetParam().menuKey)});
    SeenLayout seen;
    QImage shot;
    WaitUntil([&] {
        shot = game.GrabWindow();
        seen = ReadLayout(shot, menuBar, s);
        return seen.client == client && seen.playfield == playfield && seen.preview == preview &&
               seen.playfieldAllBlack && seen.previewAllBlack;
    });
    SaveShot(shot, QStringLiteral("scale%1.png").arg(s));

    EXPECT_EQ(seen.client, client) << "window " << shot.width() << " x " << shot.height() << ", menu bar " << menuBar;
    EXPECT_EQ(seen.playfield, playfield);
    EXPECT_TRUE(seen.playfieldAllBlack);
    EXPECT_EQ(seen.preview, preview);
    EXPECT_TRUE(seen.previewAllBlack);
}

INSTANTIATE_TEST_SUITE_P(Scales, BlockScaleLayout,
                         ::testing::Values(ScaleCase{15, "s"}, ScaleCase{20, "m"}, ScaleCase{27, "l"}),
                         [](const auto& info) { return "Scale" + std::to_string(info.param.scale); });

}  // namespace
}  // namespace e2e
