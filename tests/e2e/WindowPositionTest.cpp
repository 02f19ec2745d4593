// The saved window position under a window manager that frames the window:
// "Left" and "Top" are the frame's top-left corner, both where a start puts
// the window and what the exit writes, so a restart brings it back exactly.
// A place out of reach comes onto the screen, and a window that grows at the
// screen's edge moves back onto it.
#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>

#include "tests/e2e/GameSession.h"
#include "tests/e2e/WindowManager.h"

namespace e2e {
namespace {

void WriteSettings(const GameSession& game, QPoint corner) {
    game.Folder().WriteFile(
        QStringLiteral("Kelmaro.ini"),
        QStringLiteral("[MainForm]\r\nLeft=%1\r\nTop=%2\r\n").arg(corner.x()).arg(corner.y()).toLatin1());
}

// "Left" and "Top" of the settings file; (-1, -1) where one is missing.
QPoint SavedCorner(const GameSession& game) {
    QFile settings(game.Folder().FilePath(QStringLiteral("Kelmaro.ini")));
    if (!settings.open(QIODevice::ReadOnly)) return {-1, -1};
    const QString text = QString::fromLatin1(settings.readAll());
    auto value = [&](const char* key) {
        const QRegularExpressionMatch match =
            QRegularExpression(QStringLiteral("^%1=(-?\\d+)\\r$").arg(QLatin1String(key)),
                               QRegularExpression::MultilineOption)
                .match(text);
        return match.hasMatch() ? match.captured(1).toInt() : -1;
    };
    return {value("Left"), value("Top")};
}

// Waits until the window manager has framed the window (the frame is larger
// than the client window) and the frame stands at corner.
::testing::AssertionResult FrameStandsAt(const GameSession& game, QPoint corner) {
    QRect frame;
    const bool there = WaitUntil([&] {
        frame = FrameGeometry(game.Window());
        return frame.size() != game.WindowGeometry().size() && frame.topLeft() == corner;
    });
    if (there) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the frame stands at (" << frame.x() << ", " << frame.y() << ") "
                                         << frame.width() << " x " << frame.height() << ", not at (" << corner.x()
                                         << ", " << corner.y() << ")";
}

TEST(WindowPosition, UnderAWindowManagerTheFrameComesBackWhereItWasLeft) {
    WindowManager windowManager;
    GameSession game;
    const QPoint saved(100, 80);
    ASSERT_NO_FATAL_FAILURE(WriteSettings(game, saved));

    // Started and left where it was put: the frame's corner both ways.
    game.Start();
    EXPECT_TRUE(FrameStandsAt(game, saved)) << "the first start";
    game.RequestClose();
    ASSERT_EQ(game.WaitForExit(), "exit code 0") << game.Output();
    EXPECT_EQ(SavedCorner(game), saved) << "the exit of a window that was not moved";

    // Moved by the window manager, as the player drags it.
    game.Start();
    EXPECT_TRUE(FrameStandsAt(game, saved)) << "the restart";
    const QPoint moved(230, 150);
    MoveFrameTo(game.Window(), moved);
    game.RequestClose();
    ASSERT_EQ(game.WaitForExit(), "exit code 0") << game.Output();
    EXPECT_EQ(SavedCorner(game), moved) << "the exit after a move";

    game.Start();
    EXPECT_TRUE(FrameStandsAt(game, moved)) << "the restart after the move";
    game.RequestClose();
    EXPECT_EQ(game.WaitForExit(), "exit code 0") << game.Output();
}

QRect ScreenArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// A saved place far off the screen (a hand-edited file): the window comes
// onto the screen, at the edges nearest to that place, whole with its frame.
TEST(WindowPosition, AWildPlaceComesBackOntoTheScreenWithItsFrame) {
    WindowManager windowManager;
    GameSession game;
    ASSERT_NO_FATAL_FAILURE(WriteSettings(game, QPoint(-3000, 99999)));
    game.Start();
    const QRect frame = SettledFrame(game.Window());
    const QRect screen = ScreenArea();
    EXPECT_EQ(frame.topLeft(), QPoint(screen.left(), screen.bottom() + 1 - frame.height()))
        << "the frame: (" << frame.x() << ", " << frame.y() << ") " << frame.width() << " x " << frame.height();
    game.RequestClose();
    ASSERT_EQ(game.WaitForExit(), "exit code 0") << game.Output();
    EXPECT_EQ(SavedCorner(game), frame.topLeft()) << "the exit keeps the place on the screen";
}

// Near the bottom edge, the large block scale would reach below the screen:
// the window moves up just enough, and not sideways.
TEST(WindowPosition, GrowingAtTheBottomEdgeMovesTheWindowUpJustEnough) {
    WindowManager windowManager;
    GameSession game;
    const QRect screen = ScreenArea();
    const QPoint saved(100, screen.bottom() + 1 - 450);
    ASSERT_NO_FATAL_FAILURE(WriteSettings(game, saved));
    game.Start();
    ASSERT_TRUE(FrameStandsAt(game, saved));
    const QRect small = SettledFrame(game.Window());
    ASSERT_LE(small.bottom(), screen.bottom()) << "the small window fits where it was saved";

    game.Press({QStringLiteral("alt+o"), QStringLiteral("b"), QStringLiteral("l")});
    QRect large;
    const bool grown = WaitUntil([&] {
        large = FrameGeometry(game.Window());
        return large.height() > small.height() + 200 && large.bottom() == screen.bottom();
    });
    EXPECT_TRUE(grown) << "the frame: (" << large.x() << ", " << large.y() << ") " << large.width() << " x "
                       << large.height();
    EXPECT_EQ(large.left(), saved.x());
    SaveShot(GrabScreenArea(screen), QStringLiteral("grown-at-the-bottom.png"));
    game.RequestClose();
    EXPECT_EQ(game.WaitForExit(), "exit code 0") << game.Output();
}

}  // namespace
}  // namespace e2e
