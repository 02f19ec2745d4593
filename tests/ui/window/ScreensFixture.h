#pragma once
// The main window on a desk of three screens (Screens.json, which the test
// program's offscreen platform reads): a large one, one of 800 x 600, and a
// doubled one of 640 x 512 logical pixels, that is 1280 x 1024 at a factor of
// 2, as a small high-DPI laptop has.
#include <QApplication>
#include <QRect>
#include <QScreen>
#include <QWindow>
#include <string>

#include "game/BlockShapes.h"
#include "tests/ui/window/MainFormFixture.h"

// Readable geometry in failure messages.
inline void PrintTo(const QRect& r, std::ostream* out) {
    *out << r.width() << " x " << r.height() << " at (" << r.x() << ", " << r.y() << ')';
}
inline void PrintTo(const QSize& s, std::ostream* out) { *out << s.width() << " x " << s.height(); }
inline void PrintTo(const QPoint& p, std::ostream* out) { *out << '(' << p.x() << ", " << p.y() << ')'; }

namespace kelmaro::testing_support {

inline const QRect BigScreen(0, 0, 1280, 1024);
inline const QRect MediumScreen(1280, 0, 800, 600);
inline const QRect DoubledScreen(2080, 0, 640, 512);

// Settings that start the window on a screen at a block scale.
inline std::string StartOn(const QRect& screen, int blockScale, bool autoPause = false) {
    return "[MainForm]\r\nLeft=" + std::to_string(screen.left() + 20) + "\r\nTop=" + std::to_string(screen.top() + 20) +
           "\r\n[General]\r\nAutoPause=" + std::to_string(int(autoPause)) +
           "\r\nBlockScale=" + std::to_string(blockScale) + "\r\n";
}

// Whether the falling block shows on the playfield picture with cells of
// `cell` pixels: the middle of each of its solid cells in the well is not black.
inline bool BlockShows(const QImage& field, const TBlockRec& block, int cell) {
    int seen = 0;
    for (int row = 1; row <= BoxSize; ++row)
        for (int col = 1; col <= BoxSize; ++col) {
            if (!IsSolidCell(block.Shape, block.Rotation, row, col)) continue;
            const QPoint middle((block.X + col - 2) * cell + cell / 2, (block.Y + row - 2) * cell + cell / 2);
            if (!field.rect().contains(middle)) continue;
            if ((field.pixel(middle) & 0xFFFFFF) == 0) return false;
            ++seen;
        }
    return seen > 0;
}

class ScreensFixture : public MainFormFixture {
public:
    explicit ScreensFixture(const std::string& settings) : MainFormFixture(settings) {}

    void SetUp() override {
        ASSERT_EQ(QGuiApplication::screens().size(), 3) << "the offscreen platform did not read Screens.json";
        MainFormFixture::SetUp();
        QApplication::processEvents();
    }

    // The screen the window is on, as Qt sees it.
    QRect WindowScreen() const { return form->windowHandle()->screen()->geometry(); }

    // Moves the window onto a screen as the player drags it there, and lets
    // the window hear of it.
    void MoveTo(const QRect& screen) {
        form->move(screen.topLeft() + QPoint(20, 20));
        for (int i = 0; i < 50 && WindowScreen() != screen; ++i) QApplication::processEvents();
        QApplication::processEvents();
        ASSERT_EQ(WindowScreen(), screen);
    }
};

}  // namespace kelmaro::testing_support
