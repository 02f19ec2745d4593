// Where the settings and highscore files go, seen from outside: an installed
// game, whose program folder the player cannot write, keeps them in the
// player's XDG folders; a portable copy keeps them beside the program.
//
// These scenarios need start-up to read and write the files (settings at
// start and exit, highscores at start). Until it does they are registered
// disabled; configure with -DKELMARO_E2E_USER_FILES=ON to run them.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "tests/e2e/GameSession.h"
#include "tests/e2e/InstalledGame.h"
#include "tests/e2e/ScreenReading.h"

#if KELMARO_E2E_USER_FILES
#define USER_FILES_SUITE(name) name
#else
#define USER_FILES_SUITE(name) DISABLED_##name
#endif

namespace e2e {
namespace {

constexpr int Scale = 15;
constexpr qint64 HighscoreFileSize = 480;
const QString SettingsName = QStringLiteral("Kelmaro.ini");
const QString HighscoreName = QStringLiteral("Highscores.dat");

// F1, then Space until "Game Over" shows (see GameOverTest.cpp for the band).
void PlayToGameOver(GameSession& game, const QString& shotName) {
    game.Press(QStringLiteral("F1"));
    ASSERT_TRUE(WaitUntil([&] { return !FilledCells(game.GrabPlayfield(Scale), Scale).empty(); }))
        << "no block appeared after F1";
    const QRect textBand(8, 6 * Scale + 8, 3 * Scale, 32);
    const bool over = WaitUntil(
        [&] {
            game.Press(QStringLiteral("space"));
            const QImage band = game.GrabClient(textBand);
            return CountWhitePixels(band, band.rect()) > 20;
        },
        30s, 50ms);
    SaveShot(game.GrabWindow(), shotName);
    ASSERT_TRUE(over) << "no \"Game Over\" after 30 s of dropping blocks";
}

void ExitByMenu(GameSession& game) {
    game.Press({QStringLiteral("alt+g"), QStringLiteral("x")});
    ASSERT_EQ(game.WaitForExit(), "exit code 0") << game.Output();
}

qint64 FileSize(const QString& path) { return QFileInfo(path).isFile() ? QFileInfo(path).size() : -1; }

TEST(USER_FILES_SUITE(InstalledGame), KeepsSettingsAndHighscoresInThePlayersFolders) {
    InstalledGame installed;
    PlayerFolders player;
    // A highscore table that the game cannot reach, so that no name entry
    // interrupts. Found there, it also proves where the program looks: read
    // from anywhere else, the table would be reset with a message box, and
    // Start() would fail on the second window.
    const QString dataFolder = player.DataHome() + QStringLiteral("/kelmaro");
    ASSERT_TRUE(QDir().mkpath(dataFolder));
    WriteHighscoreFile(dataFolder + '/' + HighscoreName, 1000000000);
    QFile::setPermissions(dataFolder, QFile::permissions(player.DataHome()));
    QFile::setPermissions(dataFolder + '/' + HighscoreName, QFile::permissions(player.DataHome()));
    const QStringList installedFiles = installed.ProgramFolderListing();

    GameSession game;
    game.Start(installed.ThroughLink(player));
    PlayToGameOver(game, QStringLiteral("installed-gameover.png"));
    ExitByMenu(game);

    // The config folder did not exist: the program made it at the first write.
    const QString settings = player.ConfigHome() + QStringLiteral("/kelmaro/") + SettingsName;
    ASSERT_TRUE(QFileInfo(settings).isFile()) << "no " << settings.toStdString();
    QFile file(settings);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("[MainForm]")) << "the exit's write is missing";
    EXPECT_EQ(FileSize(dataFolder + '/' + HighscoreName), HighscoreFileSize);
    EXPECT_EQ(installed.ProgramFolderListing(), installedFiles) << "something was written beside the program";
}

TEST(USER_FILES_SUITE(InstalledGame), FirstStartMakesTheDataFolderAndTheHighscoreFile) {
    InstalledGame installed;
    PlayerFolders player;
    GameSession game;
    // The first start resets the missing table and writes it before telling
    // the player in a message box; the file is what this scenario looks for.
    game.StartProcess(installed.ThroughLink(player));
    const QString highscores = player.DataHome() + QStringLiteral("/kelmaro/") + HighscoreName;
    EXPECT_TRUE(WaitUntil([&] { return FileSize(highscores) == HighscoreFileSize; }, 20s))
        << "no " << HighscoreFileSize << "-byte " << highscores.toStdString() << "; " << game.Output();
    EXPECT_TRUE(game.IsRunning()) << game.Output();
    EXPECT_FALSE(QFileInfo::exists(installed.ProgramFolder() + '/' + HighscoreName));
}

TEST(USER_FILES_SUITE(PortableCopy), KeepsSettingsAndHighscoresBesideTheProgram) {
    PlayerFolders player;
    GameSession game;  // a writable copy of the game folder, highscores beside the program
    game.Start({QString(), {}, player.Environment()});
    PlayToGameOver(game, QStringLiteral("portable-gameover.png"));
    ExitByMenu(game);

    QFile settings(game.Folder().FilePath(SettingsName));
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly)) << "no Kelmaro.ini beside the program";
    EXPECT_TRUE(settings.readAll().contains("[MainForm]"));
    EXPECT_EQ(FileSize(game.Folder().FilePath(HighscoreName)), HighscoreFileSize);
    for (const QString& name : player.Listing())
        EXPECT_FALSE(name.startsWith(QStringLiteral("config/")) || name.startsWith(QStringLiteral("data/")))
            << "written in the player's folders: " << name.toStdString();
}

}  // namespace
}  // namespace e2e
