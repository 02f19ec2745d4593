// Sound reaches the audio device: the real program writes its output through
// SDL's disk driver into a file. It stays silent until a hard drop plays the
// "Drop" effect, or until the player switches the music on.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <algorithm>
#include <chrono>
#include <thread>

#include "tests/e2e/GameSession.h"
#include "tests/e2e/InstalledGame.h"
#include "tests/e2e/ScreenReading.h"

namespace e2e {
namespace {

constexpr int Scale = 15;

// Bytes of the output from `from` on that are not silence (signed 16-bit
// samples, silence is 0).
qint64 LoudBytesFrom(const QString& path, qint64 from) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(from)) return 0;
    const QByteArray bytes = file.readAll();
    return std::count_if(bytes.begin(), bytes.end(), [](char b) { return b != 0; });
}

TEST(SoundOutput, AHardDropPutsSoundIntoTheDiskDriversOutput) {
    GameSession game;
    const QString output = game.Folder().FilePath(QStringLiteral("audio.raw"));
    game.SetEnvironment(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("disk"));
    game.SetEnvironment(QStringLiteral("SDL_DISKAUDIOFILE"), output);
    game.Start();
    game.Press(QStringLiteral("F1"));
    ASSERT_TRUE(WaitUntil([&] { return !FilledCells(game.GrabPlayfield(Scale), Scale).empty(); }));
    // Nothing can sound before the first block lands: the device stays
    // closed, and the disk driver writes nothing, not even silence.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_EQ(QFile(output).size(), 0) << "the audio device was open with nothing to play";

    game.Press(QStringLiteral("space"));
    EXPECT_TRUE(WaitUntil([&] { return LoudBytesFrom(output, 0) > 1000; })) << "the drop was not heard";
    game.RequestClose();
    EXPECT_EQ(game.WaitForExit(), "exit code 0") << game.Output();
}

// The installed game as a new player meets it: Options > Music plays the
// theme at once, with no game running; the switch is kept, and the next
// start plays the theme by itself.
TEST(SoundOutput, MusicSwitchedOnFromTheMenuPlaysAndPlaysAgainAfterARestart) {
    InstalledGame installed;
    PlayerFolders player;
    // A highscore table in the player's data folder, so that the first start
    // shows no message about a new one.
    const QString dataFolder = player.DataHome() + QStringLiteral("/kelmaro");
    ASSERT_TRUE(QDir().mkpath(dataFolder));
    WriteHighscoreFile(dataFolder + QStringLiteral("/Highscores.dat"), 1000000000);
    QFile::setPermissions(dataFolder, QFile::permissions(player.DataHome()));
    QFile::setPermissions(dataFolder + QStringLiteral("/Highscores.dat"), QFile::permissions(player.DataHome()));
    const QString output = player.Home() + QStringLiteral("/audio.raw");
    const QString settings = player.ConfigHome() + QStringLiteral("/kelmaro/Kelmaro.ini");

    GameSession game;
    game.SetEnvironment(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("disk"));
    game.SetEnvironment(QStringLiteral("SDL_DISKAUDIOFILE"), output);
    const Launch launch = installed.ThroughLink(player);
    game.Start(launch);
    game.Press({QStringLiteral("alt+o"), QStringLiteral("m")});
    EXPECT_TRUE(WaitUntil([&] { return LoudBytesFrom(output, 0) > 1000; })) << "no music after Options > Music";
    game.RequestClose();
    ASSERT_EQ(game.WaitForExit(), "exit code 0") << game.Output();

    QFile file(settings);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "no " << settings.toStdString();
    EXPECT_TRUE(file.readAll().contains("MusicEnabled=1"));

    QFile::remove(output);
    game.Start(launch);
    EXPECT_TRUE(WaitUntil([&] { return LoudBytesFrom(output, 0) > 1000; })) << "no music after the restart";
    game.RequestClose();
    EXPECT_EQ(game.WaitForExit(), "exit code 0") << game.Output();
}

}  // namespace
}  // namespace e2e
