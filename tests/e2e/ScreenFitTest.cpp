// A small high-DPI screen: 1280 x 1024 at a factor of 2 is 640 x 512 logical
// pixels, where only the Small window fits. Started with Large saved, the
// game shows Small, the Block Scale menu greys Medium and Large (their keys
// do nothing), and the exit keeps Large in the file. The screenshot of the
// open menu is for looking at.
#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QScreen>

#include "tests/e2e/GameSession.h"
#include "tests/e2e/ScreenReading.h"
#include "tests/e2e/WindowManager.h"

namespace e2e {
namespace {

constexpr int Ratio = 2;
constexpr int SmallClientWidth = 11 * 15 + 132;

QString SettingsText(const GameSession& game) {
    QFile settings(game.Folder().FilePath(QStringLiteral("Kelmaro.ini")));
    return settings.open(QIODevice::ReadOnly) ? QString::fromLatin1(settings.readAll()) : QString();
}

TEST(ScreenFit, ASavedScaleThatDoesNotFitShowsTheLargestThatDoesAndIsKept) {
    WindowManager windowManager;
    GameSession game;
    game.Folder().WriteFile(QStringLiteral("Kelmaro.ini"), "[General]\r\nBlockScale=27\r\n");
    QProcessEnvironment env;
    env.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(Ratio));
    game.Start({QString(), {}, env, Ratio});
    EXPECT_EQ(game.WindowGeometry().width(), Ratio * SmallClientWidth);

    // Options > Block Scale, and the keys of Large and Medium in it.
    game.Press({QStringLiteral("alt+o"), QStringLiteral("b")});
    const QRect window = game.WindowGeometry();
    // The submenu reaches out past the window's right edge.
    const QRect pastTheWindow(window.right() + 1, window.top(), 40, 150 * Ratio);
    QImage menu;
    EXPECT_TRUE(WaitUntil([&] {
        menu = GrabScreenArea(QRect(window.topLeft(), QSize(window.width() + 200 * Ratio, 200 * Ratio)) &
                              QGuiApplication::primaryScreen()->geometry());
        return !IsAllBlack(GrabScreenArea(pastTheWindow), QRect(QPoint(0, 0), pastTheWindow.size()));
    })) << "the Block Scale menu did not open";
    SaveShot(menu, QStringLiteral("block-scale-menu-640x512.png"));
    xdotool::Press({QStringLiteral("l")});
    xdotool::Press({QStringLiteral("m")});
    xdotool::Press({QStringLiteral("Escape"), QStringLiteral("Escape"), QStringLiteral("Escape")});
    // Still Small: a change of scale would have come within this time.
    EXPECT_FALSE(WaitUntil([&] { return game.WindowGeometry().width() != Ratio * SmallClientWidth; }, 2s));

    game.RequestClose();
    ASSERT_EQ(game.WaitForExit(), "exit code 0") << game.Output();
    EXPECT_TRUE(SettingsText(game).contains(QStringLiteral("BlockScale=27\r\n"))) << SettingsText(game).toStdString();
}

}  // namespace
}  // namespace e2e
