// What the desktop learns of the program's windows: every title exactly as
// designed (the name a window manager shows, _NET_WM_NAME), with nothing
// added behind it, and the window class that the launcher names, so that a
// dock ties the running window to the launcher.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include "tests/e2e/DialogWindow.h"
#include "tests/e2e/GameSession.h"
#include "tests/e2e/WindowType.h"

namespace e2e {
namespace {

struct DialogCase {
    const char* title;
    QStringList keys;  // in the main window, to open it
};

TEST(DesktopNames, EveryWindowCarriesItsDesignedTitleOnly) {
    GameSession game;
    game.Start();
    EXPECT_EQ(xdotool::WindowName(game.Window()), MainWindowCaption);

    const DialogCase dialogs[] = {
        {"Settings", {QStringLiteral("alt+o"), QStringLiteral("s")}},
        {"Highscores", {QStringLiteral("alt+g"), QStringLiteral("h")}},
        {"About", {QStringLiteral("alt+h"), QStringLiteral("a")}},
    };
    for (const DialogCase& d : dialogs) {
        SCOPED_TRACE(d.title);
        game.Press(d.keys);
        const DialogWindow dialog{QLatin1String(d.title)};
        EXPECT_EQ(xdotool::WindowName(dialog.Id()), QLatin1String(d.title));
        dialog.RequestClose();
        ASSERT_TRUE(dialog.WaitUntilClosed());
    }
    game.RequestClose();
    EXPECT_EQ(game.WaitForExit(), "exit code 0") << game.Output();
}

// The launcher's StartupWMClass line.
QString LauncherWindowClass() {
    QFile launcher(QStringLiteral(KELMARO_LAUNCHER));
    if (!launcher.open(QIODevice::ReadOnly)) return QStringLiteral("(no launcher at " KELMARO_LAUNCHER ")");
    const QRegularExpressionMatch line =
        QRegularExpression(QStringLiteral("^StartupWMClass=(.*)$"), QRegularExpression::MultilineOption)
            .match(QString::fromUtf8(launcher.readAll()));
    return line.hasMatch() ? line.captured(1) : QStringLiteral("(no StartupWMClass in the launcher)");
}

TEST(DesktopNames, TheWindowClassIsTheOneTheLauncherNamesWhateverTheProgramFileIsCalled) {
    GameSession game;
    const QString renamed = game.Folder().FilePath(QStringLiteral("KelmaroCopy"));
    ASSERT_TRUE(QFile::copy(game.Folder().ProgramFile(), renamed));
    game.Start({renamed, {}, {}});
    const QStringList names = WindowClass(game.Window());
    ASSERT_EQ(names.size(), 2) << names.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(names[1], LauncherWindowClass());
    game.RequestClose();
    EXPECT_EQ(game.WaitForExit(), "exit code 0") << game.Output();
}

}  // namespace
}  // namespace e2e
