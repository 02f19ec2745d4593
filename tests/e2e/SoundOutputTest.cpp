// Sound reaches the audio device: the real program writes its output through
// SDL's disk driver into a file, which stays silent until a hard drop plays
// the "Drop" effect.
#include <gtest/gtest.h>

#include <QFile>
#include <algorithm>

#include "tests/e2e/GameSession.h"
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
    // The device opens in the background; wait until it writes.
    ASSERT_TRUE(WaitUntil([&] { return QFile(output).size() > 0; })) << "the disk driver wrote nothing";
    EXPECT_EQ(LoudBytesFrom(output, 0), 0) << "sound before any block landed";

    game.Press(QStringLiteral("space"));
    EXPECT_TRUE(WaitUntil([&] { return LoudBytesFrom(output, 0) > 1000; })) << "the drop was not heard";
    game.RequestClose();
    EXPECT_EQ(game.WaitForExit(), "exit code 0") << game.Output();
}

}  // namespace
}  // namespace e2e
