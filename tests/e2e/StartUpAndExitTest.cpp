// Start-up and exit of the real program: a first start centres the window and
// the exit writes the five keys of "Kelmaro.ini"; the next start comes back at
// the saved place and scale; the messages of missing files show before the
// main window does.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "tests/e2e/GameSession.h"
#include "tests/e2e/ScreenReading.h"
#include "tests/e2e/StartupMessages.h"

namespace e2e {
namespace {

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray ShutdownKeys(QPoint position, int scale) {
    return QStringLiteral(
               "[MainForm]\r\nLeft=%1\r\nTop=%2\r\n[General]\r\nBlockScale=%3\r\n"
               "[Sound]\r\nSoundEnabled=1\r\nMusicEnabled=0\r\n")
        .arg(position.x())
        .arg(position.y())
        .arg(scale)
        .toLatin1();
}

TEST(StartUpAndExit, FirstStartIsCentredAndTheExitWritesTheFiveKeys) {
    GameSession game;
    const QString settings = game.Folder().FilePath(QStringLiteral("Kelmaro.ini"));
    ASSERT_FALSE(QFile::exists(settings));
    game.Start();

    // No frame under bare Xvfb: the window's outer size is the designed one,
    // the menu bar over the small layout, on a 1024 x 768 screen.
    const QRect window = game.WindowGeometry();
    EXPECT_EQ(window.size(), QSize(297, 387 + game.MenuBarHeight()));
    EXPECT_EQ(window.topLeft(), QPoint((1024 - window.width()) / 2, (768 - window.height()) / 2));

    game.RequestClose();
    ASSERT_EQ(game.WaitForExit(), "exit code 0") << game.Output();
    EXPECT_EQ(ReadFile(settings), ShutdownKeys(window.topLeft(), 15));
}

TEST(StartUpAndExit, ARestartComesBackAtTheSavedPlaceAndScale) {
    GameSession game;
    game.Start();
    const QPoint place(40, 20);  // the large layout fits the screen from here
    game.MoveWindowTo(place);
    game.Press({QStringLiteral("alt+o"), QStringLiteral("b"), QStringLiteral("l")});
    const QSize large(429, 687 + game.MenuBarHeight());
    ASSERT_TRUE(WaitUntil([&] { return game.WindowGeometry().size() == large; }));
    game.Press({QStringLiteral("alt+g"), QStringLiteral("x")});
    ASSERT_EQ(game.WaitForExit(), "exit code 0") << game.Output();
    EXPECT_EQ(ReadFile(game.Folder().FilePath(QStringLiteral("Kelmaro.ini"))), ShutdownKeys(place, 27));

    game.Start();
    EXPECT_EQ(game.WindowGeometry(), QRect(place, large));
    const QImage shot = game.GrabWindow();
    SaveShot(shot, QStringLiteral("restart-large.png"));
    EXPECT_EQ(BlackAreaAround(shot, QPoint(8 + 11 * 27 / 2, game.MenuBarHeight() + 8 + 25 * 27 / 2)),
              QRect(8, game.MenuBarHeight() + 8, 11 * 27, 25 * 27))
        << "the large playfield";
    game.RequestClose();
    EXPECT_EQ(game.WaitForExit(), "exit code 0");
}

struct MissingFilesCase {
    const char* name;
    bool withoutSounds;
    int messages;
};

void PrintTo(const MissingFilesCase& c, std::ostream* out) { *out << c.name; }

class MissingFilesAtStart : public ::testing::TestWithParam<MissingFilesCase> {};

// Each message box is answered; the main window maps only after the last.
TEST_P(MissingFilesAtStart, AreReportedBeforeTheMainWindowShows) {
    GameSession game;
    ASSERT_TRUE(QFile::remove(game.Folder().FilePath(QStringLiteral("Highscores.dat"))));
    if (GetParam().withoutSounds) {
        ASSERT_TRUE(QDir(game.Folder().FilePath(QStringLiteral("Sound"))).removeRecursively());
    }

    game.StartProcess();
    const StartupMessages seen = DismissStartupMessages(game);
    game.AttachMainWindow();

    EXPECT_EQ(seen.count, GetParam().messages);
    EXPECT_FALSE(seen.mainWindowSeenEarly);
    EXPECT_EQ(ReadFile(game.Folder().FilePath(QStringLiteral("Highscores.dat"))).size(), 480);
    game.RequestClose();
    EXPECT_EQ(game.WaitForExit(), "exit code 0") << game.Output();
}

INSTANTIATE_TEST_SUITE_P(StartUpAndExit, MissingFilesAtStart,
                         ::testing::Values(
                             // The build's game folder holds the Default scheme: only the reset
                             // of the table is reported.
                             MissingFilesCase{"BuildFolderWithoutHighscores", false, 1},
                             // Six sound files, then the table.
                             MissingFilesCase{"NoSoundsAndNoHighscores", true, 7}),
                         [](const auto& info) { return std::string(info.param.name); });

// The settings file cannot be written at exit (a folder stands in its place):
// an error box shows (its text: the window tests), and once it is answered
// the program ends normally.
TEST(StartUpAndExit, ASettingsFileThatCannotBeWrittenIsReportedAndTheProgramEnds) {
    GameSession game;
    const QString settings = game.Folder().FilePath(QStringLiteral("Kelmaro.ini"));
    ASSERT_TRUE(QDir().mkdir(settings));
    game.Start();
    game.RequestClose();

    xdotool::WindowId box = 0;
    ASSERT_TRUE(WaitUntil([&] {
        const auto windows = xdotool::FindVisibleWindows(MainWindowCaption);
        box = windows.size() == 1 && windows.front() != game.Window() ? windows.front() : 0;
        return box != 0;
    })) << "no error box at exit";
    EXPECT_TRUE(game.IsRunning());
    AnswerMessageBox(box);
    EXPECT_EQ(game.WaitForExit(), "exit code 0") << game.Output();
}

}  // namespace
}  // namespace e2e
