// A new game shows its first block at the top and the next one in the
// preview; the arrows, Up and Space move, turn and drop the falling block.
#include <gtest/gtest.h>

#include "tests/e2e/GameSession.h"
#include "tests/e2e/PlayfieldWatch.h"
#include "tests/e2e/ScreenReading.h"

namespace e2e {
namespace {

constexpr int Scale = 15;  // the scale of a first start

bool ShowsAnything(const QImage& image) { return !IsAllBlack(image, image.rect()); }

TEST(FallingBlock, NewGameShowsABlockOfFourAtTheTopAndTheNextInThePreview) {
    GameSession game;
    game.Start();
    ASSERT_TRUE(FilledCells(game.GrabPlayfield(Scale), Scale).empty());
    ASSERT_FALSE(ShowsAnything(game.GrabPreview(Scale)));

    game.Press(QStringLiteral("F1"));
    // The first frame with any block cells: it must already be the whole block.
    const CellSet block =
        WaitForBlock(game, Scale, {}, [](const CellSet& cells) { return !cells.empty(); }, "a block after F1");
    EXPECT_TRUE(IsNewBlock(block)) << "four cells in rows 0-3 of columns 5-8 expected:\n" << Draw(block);
    EXPECT_TRUE(WaitUntil([&] { return ShowsAnything(game.GrabPreview(Scale)); })) << "the preview stayed black";
}

// The preview's cells, read as a 4 x 4 box, have the form and the colours of
// the block that comes next, block after block.
TEST(FallingBlock, EachNewBlockIsTheOneThePreviewShowed) {
    GameSession game;
    CellSet block = StartGameAndWaitForBlock(game, Scale);
    CellSet settled;
    // Four blocks stacked in the middle columns stay clear of the top.
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE("block " + std::to_string(i + 2));
        // The preview is drawn as soon as a block comes, before the field shows it.
        const QImage preview = game.GrabPreview(Scale);
        const CellSet announced = FilledCells(preview, Scale);
        ASSERT_EQ(announced.size(), 4u) << "the preview shows no block of four:\n" << Draw(announced);
        settled = DropAndWaitForNext(game, Scale, block, settled);
        block = WaitForBlock(game, Scale, settled, IsNewBlock, "the next block at the top");
        EXPECT_EQ(Form(block), Form(announced)) << "the preview showed\n"
                                                << Draw(announced) << "the block that came is\n"
                                                << Draw(block);
        const QImage field = game.GrabPlayfield(Scale);
        EXPECT_EQ(CellCentre(field, Scale, *block.begin()), CellCentre(preview, Scale, *announced.begin()))
            << "the block that came has another colour than the preview's";
    }
}

TEST(FallingBlock, ArrowsMoveAndTurnTheBlockAndSpaceDropsIt) {
    GameSession game;
    CellSet block = StartGameAndWaitForBlock(game, Scale);
    CellSet settled;

    // A turned square looks the same; drop squares until another form comes.
    const CellSet square{{0, 0}, {0, 1}, {1, 0}, {1, 1}};
    for (int tries = 0; tries < 8 && Form(block) == square; ++tries) {
        settled = DropAndWaitForNext(game, Scale, block, settled);
        block = WaitForBlock(game, Scale, settled, IsNewBlock, "a new block at the top");
    }
    ASSERT_NE(Form(block), square) << "only squares came";

    game.Press(QStringLiteral("Left"));
    block = WaitForBlock(
        game, Scale, settled, [&](const CellSet& cells) { return IsMovedBy(cells, block, -1); },
        "the block one column further left");

    game.Press(QStringLiteral("Right"));
    block = WaitForBlock(
        game, Scale, settled, [&](const CellSet& cells) { return IsMovedBy(cells, block, +1); },
        "the block one column further right");

    game.Press(QStringLiteral("Up"));
    const CellSet turned = WaitForBlock(
        game, Scale, settled, [&](const CellSet& cells) { return cells.size() == 4 && Form(cells) != Form(block); },
        "the block turned");
    EXPECT_TRUE(WithinColumns(turned, 5, 8)) << "a block in the middle turns inside its box:\n" << Draw(turned);

    // Space drops it onto the floor (or onto dropped squares) and the next
    // block follows at the top.
    settled = DropAndWaitForNext(game, Scale, turned, settled);
    WaitForBlock(game, Scale, settled, IsNewBlock, "the next block at the top after the drop");
}

}  // namespace
}  // namespace e2e
