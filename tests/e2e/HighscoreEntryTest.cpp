// A game that reaches the highscore table: "You have a highscore!" asks for
// the name, the table dialog shows it in a highlighted row, the file holds it
// byte for byte, and Game > View Highscores shows the same table afterwards,
// with nothing highlighted.
#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QtEndian>
#include <cstdint>

#include "tests/e2e/GameSession.h"
#include "tests/e2e/ScreenReading.h"

namespace e2e {
namespace {

constexpr int Scale = 15;
constexpr int RecordSize = 48;
const QString PromptCaption = QStringLiteral("You have a highscore!");
const QString TableCaption = QStringLiteral("Highscores");
// Typed at the prompt, and also the name of every entry the test seeds, so
// that the new entry's name cell must look like the seeded ones below it.
constexpr char TypedName[] = "Kel Tester 7";

xdotool::WindowId WaitForWindow(const QString& caption) {
    QList<xdotool::WindowId> found;
    WaitUntil([&] { return !(found = xdotool::FindVisibleWindows(caption)).isEmpty(); });
    return found.isEmpty() ? 0 : found.front();
}

QImage Grab(xdotool::WindowId window) {
    const QRect area = xdotool::WindowGeometry(window);
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The inside of the name cell of table row `row` (1 to 10; row 0 holds the
// headings): the grid lies at (8, 8) behind a one-pixel frame, rows are 17
// pixels high with a grid line below each, the name column is 128 wide.
QImage NameCell(const QImage& dialog, int row) { return dialog.copy(12, 9 + 18 * row + 3, 118, 11); }

// The dialog from table row `row + 1` down.
QImage BelowRow(const QImage& dialog, int row) {
    return dialog.copy(0, 9 + 18 * (row + 1), dialog.width(), 18 * (10 - row));
}

bool HasPixels(const QImage& image, bool (*wanted)(QRgb)) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (wanted(image.pixel(x, y))) return true;
    return false;
}
bool HasDarkPixels(const QImage& image) {
    return HasPixels(image, [](QRgb p) { return qGray(p) < 100; });
}
bool HasLightPixels(const QImage& image) {
    return HasPixels(image, [](QRgb p) { return qGray(p) > 200; });
}

// A name cell's background: at its right end, past the names of the test.
QRgb BackgroundOf(const QImage& cell) { return cell.pixel(cell.width() - 1, cell.height() / 2); }

std::int32_t Int32At(const QByteArray& bytes, int offset) {
    return qFromLittleEndian<std::int32_t>(bytes.constData() + offset);
}

TEST(HighscoreEntry, AQualifyingGameAsksForTheNameAndTheTableAndFileShowIt) {
    GameSession game;
    const QString file = game.Folder().FilePath(QStringLiteral("Highscores.dat"));
    WriteHighscoreFile(file, 0, TypedName);  // any finished game reaches it
    QFile seeded(file);
    ASSERT_TRUE(seeded.open(QIODevice::ReadOnly));
    const QByteArray before = seeded.readAll();
    seeded.close();

    game.Start();
    game.Press(QStringLiteral("F1"));
    ASSERT_TRUE(WaitUntil([&] { return !FilledCells(game.GrabPlayfield(Scale), Scale).empty(); }));
    // Drop blocks until the game is over and the name prompt shows.
    const xdotool::WindowId prompt = game.DropBlocksUntil(PromptCaption);
    ASSERT_NE(prompt, 0u) << "no \"You have a highscore!\" prompt";

    EXPECT_EQ(xdotool::WindowName(prompt), PromptCaption) << "the title as the window manager shows it";
    SaveShot(Grab(prompt), QStringLiteral("highscore-prompt.png"));
    xdotool::Run({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(prompt),
                  QStringLiteral("key"), QStringLiteral("ctrl+a"), QStringLiteral("type"), QStringLiteral("--delay"),
                  QStringLiteral("30"), QString::fromLatin1(TypedName)});
    xdotool::FocusAndPress(prompt, {QStringLiteral("Return")});

    const xdotool::WindowId table = WaitForWindow(TableCaption);
    ASSERT_NE(table, 0u) << "no highscore dialog after the name entry";
    EXPECT_EQ(xdotool::WindowName(table), TableCaption);
    const QImage afterEntry = Grab(table);
    SaveShot(afterEntry, QStringLiteral("highscore-entry.png"));
    // The new entry, row 1, stands out in the selection's colours; the rows
    // below look alike.
    EXPECT_NE(BackgroundOf(NameCell(afterEntry, 1)), BackgroundOf(NameCell(afterEntry, 2)));
    EXPECT_TRUE(HasLightPixels(NameCell(afterEntry, 1))) << "the name in the highlighted row";
    EXPECT_TRUE(HasDarkPixels(NameCell(afterEntry, 2)));
    EXPECT_EQ(NameCell(afterEntry, 2), NameCell(afterEntry, 3));

    // The file: the game as entry 1 with the name as typed, the seeded
    // entries one place down, the last one gone.
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray after = saved.readAll();
    ASSERT_EQ(after.size(), 10 * RecordSize);
    const QByteArray name(TypedName);
    EXPECT_EQ(after.mid(0, 1 + name.size()), char(name.size()) + name);
    EXPECT_GT(Int32At(after, 24), 0) << "the game's score";
    EXPECT_EQ(after.mid(36, 9), QByteArray("\x08XX:XX:XX"));
    EXPECT_EQ(after.mid(RecordSize), before.left(9 * RecordSize));

    xdotool::FocusAndPress(table, {QStringLiteral("Return")});
    ASSERT_TRUE(WaitUntil([&] { return xdotool::FindVisibleWindows(TableCaption).isEmpty(); }));

    game.Press({QStringLiteral("alt+g"), QStringLiteral("h")});
    const xdotool::WindowId viewed = WaitForWindow(TableCaption);
    ASSERT_NE(viewed, 0u) << "Game > View Highscores showed nothing";
    const QImage fromMenu = Grab(viewed);
    EXPECT_EQ(NameCell(fromMenu, 1), NameCell(fromMenu, 2)) << "row 1 shows the typed name, not highlighted";
    EXPECT_EQ(BelowRow(fromMenu, 1), BelowRow(afterEntry, 1));
    xdotool::FocusAndPress(viewed, {QStringLiteral("Return")});
    game.RequestClose();
    EXPECT_EQ(game.WaitForExit(), "exit code 0") << game.Output();
}

}  // namespace
}  // namespace e2e
