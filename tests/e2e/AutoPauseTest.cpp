// The automatic pause with a real window manager: another program taking the
// focus pauses a running game, and coming back resumes it with the countdown;
// with "AutoPause=0" nothing happens; the game's own menu and dialogs, which
// keep the focus inside the program, never pause it.
#include <gtest/gtest.h>

#include <QElapsedTimer>

#include "tests/e2e/GameSession.h"
#include "tests/e2e/InfoLabel.h"
#include "tests/e2e/PlayfieldWatch.h"
#include "tests/e2e/ScreenReading.h"
#include "tests/e2e/WindowManager.h"

namespace e2e {
namespace {

constexpr int Scale = 15;
const QString OtherCaption = QStringLiteral("Another program");

// The filled cells above the label: a new block for its first three rows of fall.
CellSet CellsAboveLabel(GameSession& game) {
    CellSet cells;
    for (const Cell& cell : FilledCells(game.GrabPlayfield(Scale), Scale))
        if (cell.row < InfoLabelRow) cells.insert(cell);
    return cells;
}

// Drops the falling block to the floor, far below the label, and waits for
// the next one at the top: a fresh block takes over two seconds to reach
// the label.
void StartFreshBlock(GameSession& game) {
    const CellSet before = CellsAboveLabel(game);
    game.Press(QStringLiteral("space"));
    ASSERT_TRUE(WaitUntil([&] {
        const CellSet now = CellsAboveLabel(game);
        return now != before && !now.empty() && TopRow(now) <= 1;
    })) << "no new block after a drop";
}

void StartGame(GameSession& game) {
    game.Start();
    game.Press(QStringLiteral("F1"));
    // Any cells will do: on a busy machine the first look may come after the block's first row.
    ASSERT_TRUE(WaitUntil([&] { return !CellsAboveLabel(game).empty(); })) << "no block appeared after F1";
}

// The block falls on without the label showing: no pause, no countdown.
void ExpectGoesOnWithoutPause(GameSession& game, const std::string& after) {
    const CellSet before = CellsAboveLabel(game);
    bool labelShown = false;
    const bool moved = WaitUntil([&] {
        if (ReadInfoLabel(game) != InfoLabel::Hidden) labelShown = true;
        return CellsAboveLabel(game) != before;
    });
    EXPECT_TRUE(moved) << "the block stood still " << after;
    EXPECT_FALSE(labelShown) << "the info label showed " << after;
}

TEST(AutoPause, AnotherProgramPausesTheGameAndComingBackCountsDown) {
    WindowManager windowManager;
    GameSession game;
    ASSERT_NO_FATAL_FAILURE(StartGame(game));
    ASSERT_EQ(ReadInfoLabel(game), InfoLabel::Hidden);

    OtherProgram other(OtherCaption);
    xdotool::Activate(other.Window());
    ASSERT_TRUE(WaitUntil([&] { return ReadInfoLabel(game) == InfoLabel::Word; }))
        << "no \"Paused\" while another program has the focus";
    SaveShot(game.GrabWindow(), QStringLiteral("autopause-paused.png"));
    const CellSet held = CellsAboveLabel(game);
    // Longer than a row's wait at level 1 (1.2 s).
    EXPECT_FALSE(WaitUntil([&] { return CellsAboveLabel(game) != held; }, 1500ms, 100ms))
        << "the block moved during the pause";

    QElapsedTimer sinceBack;
    sinceBack.start();
    xdotool::Activate(game.Window());
    bool digitSeen = false;
    const bool ended = WaitUntil(
        [&] {
            const InfoLabel label = ReadInfoLabel(game);
            digitSeen = digitSeen || label == InfoLabel::Digit;
            return label == InfoLabel::Hidden;
        },
        DefaultTimeout, 10ms);
    EXPECT_TRUE(ended) << "the label stayed after coming back";
    EXPECT_TRUE(digitSeen) << "no countdown digit after coming back";
    // Three digits of half a second each: the label cannot go sooner.
    EXPECT_GE(sinceBack.elapsed(), 1500) << "the label went before a countdown could have ended";
    EXPECT_TRUE(WaitUntil([&] { return CellsAboveLabel(game) != held; })) << "the block did not go on falling";
}

TEST(AutoPause, WithTheSettingOffAnotherProgramDoesNotPause) {
    WindowManager windowManager;
    GameSession game;
    game.Folder().WriteFile(QStringLiteral("Kelmaro.ini"), "[General]\r\nAutoPause=0\r\n");
    ASSERT_NO_FATAL_FAILURE(StartGame(game));

    OtherProgram other(OtherCaption);
    xdotool::Activate(other.Window());
    ExpectGoesOnWithoutPause(game, "while another program has the focus");
}

TEST(AutoPause, TheGamesOwnMenuAndDialogDoNotPause) {
    WindowManager windowManager;
    GameSession game;
    ASSERT_NO_FATAL_FAILURE(StartGame(game));

    // The Game menu drops over the playfield's top-left corner, where no block is.
    const QRect corner(8, 8, 3 * Scale, 3 * Scale);
    auto menuShown = [&] {
        const QImage image = game.GrabClient(corner);
        return !IsAllBlack(image, image.rect());
    };
    game.Press(QStringLiteral("alt+g"));
    ASSERT_TRUE(WaitUntil(menuShown)) << "the Game menu did not open";
    xdotool::Press({QStringLiteral("Escape"), QStringLiteral("Escape")});
    ASSERT_TRUE(WaitUntil([&] { return !menuShown(); })) << "the Game menu did not close";
    ExpectGoesOnWithoutPause(game, "after the Game menu");

    ASSERT_NO_FATAL_FAILURE(StartFreshBlock(game));
    game.Press({QStringLiteral("alt+h"), QStringLiteral("a")});
    QList<xdotool::WindowId> about;
    ASSERT_TRUE(WaitUntil([&] { return !(about = xdotool::FindVisibleWindows(QStringLiteral("About"))).isEmpty(); }))
        << "the About dialog did not open";
    xdotool::Press({QStringLiteral("Return")});
    ASSERT_TRUE(WaitUntil([&] { return xdotool::FindVisibleWindows(QStringLiteral("About")).isEmpty(); }))
        << "the About dialog did not close";
    ExpectGoesOnWithoutPause(game, "after the About dialog");
}

}  // namespace
}  // namespace e2e
