// SIGTERM ends the real program as closing its window does, during a game,
// during a pause and with the Settings dialog open: the exit code is 0, and
// "Kelmaro.ini" holds the place the window was moved to and the scale chosen
// from the menu. A write error on the way out goes to the standard error.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <csignal>
#include <string>

#include "tests/e2e/DialogWindow.h"
#include "tests/e2e/GameSession.h"
#include "tests/e2e/ScreenReading.h"

namespace e2e {
namespace {

constexpr int MediumScale = 20;
const QSize MediumClient(11 * MediumScale + 132, 25 * MediumScale + 12);

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// "Paused" is white text across the well at rows 6 and 7; a block that has
// just appeared is still above it.
bool ShowsPaused(GameSession& game) {
    const QImage band = game.GrabClient(QRect(8, 6 * MediumScale + 8, 11 * MediumScale, 32));
    return CountWhitePixels(band, band.rect()) > 20;
}

struct SignalCase {
    const char* name;
    bool pause;
    bool settingsOpen;
};

void PrintTo(const SignalCase& c, std::ostream* out) { *out << c.name; }

class EndBySignal : public ::testing::TestWithParam<SignalCase> {};

TEST_P(EndBySignal, EndsTheProgramAsClosingItsWindowDoes) {
    const SignalCase& c = GetParam();
    GameSession game;
    game.Start();
    const QPoint place(30, 10);
    game.MoveWindowTo(place);
    game.Press({QStringLiteral("alt+o"), QStringLiteral("b"), QStringLiteral("m")});
    ASSERT_TRUE(WaitUntil([&] {
        return game.WindowGeometry().size() == MediumClient + QSize(0, game.MenuBarHeight());
    })) << "the Medium layout did not come";

    game.Press(QStringLiteral("F1"));
    ASSERT_TRUE(WaitUntil([&] { return !FilledCells(game.GrabPlayfield(MediumScale), MediumScale).empty(); }))
        << "no block appeared after F1";
    if (c.pause) {
        game.Press(QStringLiteral("p"));
        ASSERT_TRUE(WaitUntil([&] { return ShowsPaused(game); })) << "no \"Paused\" after P";
    }
    if (c.settingsOpen) {
        game.Press({QStringLiteral("alt+o"), QStringLiteral("s")});
        const DialogWindow settings(QStringLiteral("Settings"));
        SaveShot(settings.Grab(), QStringLiteral("signal-settings-open.png"));
    }
    SaveShot(game.GrabWindow(), QStringLiteral("signal-%1.png").arg(QLatin1String(c.name)));

    game.SendSignal(SIGTERM);
    ASSERT_EQ(game.WaitForExit(), "exit code 0") << game.Output();
    EXPECT_EQ(ReadFile(game.Folder().FilePath(QStringLiteral("Kelmaro.ini"))),
              QStringLiteral("[MainForm]\r\nLeft=%1\r\nTop=%2\r\n[General]\r\nBlockScale=%3\r\n"
                             "[Sound]\r\nSoundEnabled=1\r\nMusicEnabled=0\r\n")
                  .arg(place.x())
                  .arg(place.y())
                  .arg(MediumScale)
                  .toLatin1());
}

INSTANTIATE_TEST_SUITE_P(Sigterm, EndBySignal,
                         ::testing::Values(SignalCase{"DuringAGame", false, false},
                                           SignalCase{"DuringAPause", true, false},
                                           SignalCase{"WithTheSettingsDialogOpen", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// After the signal nobody is there to answer a box: a settings file that
// cannot be written (a folder stands in its place) is reported on the
// standard error instead, with the reason, and the program still ends with 0.
TEST(EndBySignalWithAFailedExitWrite, WritesTheErrorAndItsReasonToTheStandardError) {
    GameSession game;
    const QString settings = game.Folder().FilePath(QStringLiteral("Kelmaro.ini"));
    ASSERT_TRUE(QDir().mkdir(settings));
    game.Start();
    game.SendSignal(SIGTERM);
    ASSERT_EQ(game.WaitForExit(), "exit code 0") << game.Output();
    const std::string output = game.Output();
    EXPECT_NE(output.find("kelmaro: Unable to write to " + settings.toStdString() + ": Is a directory.\n"),
              std::string::npos)
        << output;
}

}  // namespace
}  // namespace e2e
