// Dropping every block at once piles them up in the middle until a new block
// no longer fits: the game ends with "Game Over", and keys change nothing more.
#include <gtest/gtest.h>

#include "tests/e2e/GameSession.h"
#include "tests/e2e/ScreenReading.h"

namespace e2e {
namespace {

constexpr int Scale = 15;

TEST(GameOver, DroppingEveryBlockFillsTheWellAndShowsGameOver) {
    GameSession game;
    game.Start();
    game.Press(QStringLiteral("F1"));
    ASSERT_TRUE(WaitUntil([&] { return !FilledCells(game.GrabPlayfield(Scale), Scale).empty(); }))
        << "no block appeared after F1";

    // "Game Over" is white text over the playfield, centred in the label at
    // client y 6s + 8 to 6s + 40. Dropped blocks stay in columns 5 to 7, so
    // white in columns 1 to 3 of that band can only be the text.
    const QRect textBand(8, 6 * Scale + 8, 3 * Scale, 32);
    auto whiteInBand = [&] {
        const QImage band = game.GrabClient(textBand);
        return CountWhitePixels(band, band.rect());
    };
    ASSERT_EQ(whiteInBand(), 0);

    const bool over = WaitUntil(
        [&] {
            game.Press(QStringLiteral("space"));
            return whiteInBand() > 20;
        },
        30s, 50ms);
    const QImage atEnd = game.GrabWindow();
    SaveShot(atEnd, QStringLiteral("gameover.png"));
    ASSERT_TRUE(over) << "no \"Game Over\" after 30 s of dropping blocks";

    const CellSet cells = FilledCells(game.GrabPlayfield(Scale), Scale);
    EXPECT_LE(TopRow(cells), 3) << "the pile should reach the block's starting box:\n" << Draw(cells);

    // The game is over: Space neither drops nor spawns anything any more.
    const QRect client(0, 0, 11 * Scale + 132, 25 * Scale + 12);
    const QImage before = game.GrabClient(client);
    game.Press({QStringLiteral("space"), QStringLiteral("space"), QStringLiteral("Left"), QStringLiteral("space")});
    const bool changed = WaitUntil([&] { return game.GrabClient(client) != before; }, 2s, 100ms);
    EXPECT_FALSE(changed) << "the window changed after the game was over";
    EXPECT_TRUE(game.IsRunning());
}

}  // namespace
}  // namespace e2e
