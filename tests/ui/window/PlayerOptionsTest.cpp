// The game's additions as the main window plays them, in simulated time: the
// player's keys and the Pause item's shortcut, the landing preview at every
// scale and in both looks of the tiles, and the look changed during a game.
// (Their rules are in tests/game and tests/settings; the dialog's part in
// tests/ui/dialogs.)
#include <QKeySequence>
#include <QTest>
#include <algorithm>
#include <string>

#include "game/LandingPlace.h"
#include "tests/support/CaseNames.h"
#include "tests/ui/window/MainFormFixture.h"

namespace kelmaro {
namespace {

using testing_support::Item;
using testing_support::Picture;

using testing_support::CaseName;
using testing_support::operator<<;

// Left on A, Pause on Q, the other four the game's own.
const std::string ChosenKeys = "[General]\r\nAutoPause=0\r\n[Controls]\r\nKeyLeft=65\r\nKeyPause=81\r\n";

struct KeyPress {
    std::uint32_t at;
    int qtKey;
};
struct ChosenKeyCase {
    const char* name;
    std::vector<KeyPress> presses;
    Drawn firstMove;  // the block's first drawing after its spawn
    bool paused;      // at 500
};

class ChosenKeysTest : public MainFormFixture, public ::testing::WithParamInterface<ChosenKeyCase> {
protected:
    ChosenKeysTest() : MainFormFixture(ChosenKeys) {}
};

TEST_P(ChosenKeysTest, TheKeysActAsTheirActionsAndTheArrowsTheyReplacedAsNoKey) {
    const ChosenKeyCase& c = GetParam();
    EXPECT_EQ(Item(*form, "MainMenuGamePause")->shortcut(), QKeySequence(Qt::Key_Q));
    for (const KeyPress& press : c.presses) time.KeyAt(press.at, form, press.qtKey);
    bool paused = false;
    time.At(500, [&] { paused = form->PauseChecked(); });
    time.At(600, [&] {
        if (form->PauseChecked()) time.KeyAt(600, form, Qt::Key_Q);
    });
    EndAt(c.firstMove.at + 10);
    PlayNewGame();

    EXPECT_EQ(paused, c.paused);
    ASSERT_GE(form->draws.size(), 2u);
    EXPECT_EQ(form->draws[1], c.firstMove);
}

INSTANTIATE_TEST_SUITE_P(
    Window, ChosenKeysTest,
    ::testing::Values(
        ChosenKeyCase{"AMovesLeft", {{30, Qt::Key_A}}, {40, 4, 1, 1}, false},
        ChosenKeyCase{"TheLeftArrowIsNoKeyNow", {{30, Qt::Key_Left}}, {1200, 5, 2, 1}, false},
        // As any other key, it takes the one slot of the step from A.
        ChosenKeyCase{"TheLeftArrowStillTakesTheSlot", {{25, Qt::Key_A}, {30, Qt::Key_Left}}, {1200, 5, 2, 1}, false},
        ChosenKeyCase{"TheRightArrowIsStillRight", {{30, Qt::Key_Right}}, {40, 6, 1, 1}, false},
        // Paused at 30 in step 2, resumed at 600 with the countdown until 2100: 58 steps remain.
        ChosenKeyCase{"QPauses", {{30, Qt::Key_Q}}, {2100 + 58 * 20, 5, 2, 1}, true},
        ChosenKeyCase{"PIsNoKeyNow", {{30, Qt::Key_P}}, {1200, 5, 2, 1}, false}),
    CaseName{});

// Where two pictures differ, for a failure message.
std::string Differences(const QImage& shown, const QImage& expected) {
    if (shown.size() != expected.size()) return "sizes differ";
    int count = 0;
    std::string first;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, y) != expected.pixel(x, y) && count++ == 0)
                first = " first at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    return std::to_string(count) + " pixels differ" + first;
}

TEST_F(MainFormFixture, ThePauseItemsShortcutFollowsThePauseKey) {
    QAction* pause = Item(*form, "MainMenuGamePause");
    EXPECT_EQ(pause->shortcut(), QKeySequence(Qt::Key_P));
    KeyBindings keys = DesignKeys;
    keys[KeyIndex(KeyAction::Pause)] = 13;
    program->ApplyKeys(keys);
    EXPECT_EQ(pause->shortcut(), QKeySequence(Qt::Key_Return));
    program->ApplyKeys(DesignKeys);
    EXPECT_EQ(pause->shortcut(), QKeySequence(Qt::Key_P));
}

// The playfield as a repaint would show it: the settled cells, the falling
// block and, with the preview, the dimmed tiles where a drop would put it.
QImage Expected(const GameState& game, const ReferenceArt& art, bool preview) {
    const int s = art.scale;
    QImage expected(11 * s, 25 * s, QImage::Format_RGB32);
    expected.fill(Qt::black);
    platform::Canvas canvas(expected);
    for (int col = FirstInteriorColumn; col <= LastInteriorColumn; ++col)
        for (int row = 0; row <= LastInteriorRow; ++row)
            DrawSettledCell(canvas, art.tiles, s, col, row, game.Playfield[col][row]);
    if (!game.Block.Placed) DrawBlock(canvas, art.blocks, game.Block, s);
    if (preview) {
        platform::ImageList dimmed;
        GenerateLandingTiles(dimmed, art.tiles.ForScale(s), s);
        RedrawLandingCells(canvas, dimmed, s, {}, LandingCells(game.Playfield, game.Block), game.Block.Shape);
    }
    return expected;
}

struct PreviewCase {
    const char* name;
    int scale;
    bool colourBlind;
};

class LandingPreviewTest : public MainFormFixture, public ::testing::WithParamInterface<PreviewCase> {
protected:
    LandingPreviewTest()
        : MainFormFixture(
              "[General]\r\nAutoPause=0\r\nLandingPreview=1\r\nBlockScale=" + std::to_string(GetParam().scale) +
              "\r\nColourBlindTiles=" + std::to_string(GetParam().colourBlind) + "\r\n") {}
};

// On a well with an overhang, the preview follows every move, turn and
// fall, never covers the block or a settled cell, is gone once the block
// has landed, and goes and comes back with its switch.
TEST_P(LandingPreviewTest, FollowsTheBlockAndLeavesWithIt) {
    const PreviewCase& c = GetParam();
    const ReferenceArt art(c.scale, c.colourBlind ? tilegen::TileLook::ColourBlind : tilegen::TileLook::Classic);
    shapes.shapes = {3, 3};
    time.At(0, [&] {
        for (int col = 1; col <= 11; ++col) Game().Playfield[col][24] = col == 6 ? 0 : 5;
        for (int col = 2; col <= 4; ++col) Game().Playfield[col][15] = 2;  // an overhang
        form->RedrawGraphics(true);
    });
    struct Seen {
        std::uint32_t at;
        const char* what;
        bool preview;
    };
    const Seen seen[] = {{50, "moved left", true},
                         {90, "moved left again", true},
                         {130, "turned", true},
                         {1250, "fallen a row", true},
                         {1290, "under the overhang", true}};
    time.KeyAt(30, form, Qt::Key_Left);
    time.KeyAt(70, form, Qt::Key_Left);
    time.KeyAt(110, form, Qt::Key_Up);
    time.KeyAt(1270, form, Qt::Key_Left);
    for (const Seen& s : seen) {
        time.At(s.at, [&, s] {
            SCOPED_TRACE(s.what);
            EXPECT_FALSE(LandingCells(Game().Playfield, Game().Block).Empty());
            EXPECT_EQ(Differences(Picture(*form, "ImgPlayfield"), Expected(Game(), art, s.preview)), "0 pixels differ");
        });
    }
    // Switched off and on as the settings dialog's OK does.
    time.At(1300, [&] {
        program->ShowLandingPreview(false);
        context.Options.LandingPreview = false;
        EXPECT_EQ(Differences(Picture(*form, "ImgPlayfield"), Expected(Game(), art, false)), "0 pixels differ")
            << "switched off";
        program->ShowLandingPreview(true);
        context.Options.LandingPreview = true;
        EXPECT_EQ(Differences(Picture(*form, "ImgPlayfield"), Expected(Game(), art, true)), "0 pixels differ")
            << "switched on";
    });
    time.KeyAt(1310, form, Qt::Key_Space);
    time.At(1340, [&] {
        ASSERT_TRUE(Game().Block.Placed);
        EXPECT_EQ(Differences(Picture(*form, "ImgPlayfield"), Expected(Game(), art, false)), "0 pixels differ")
            << "landed";
    });
    // The next block's preview, drawn from nothing after the line check.
    time.At(1400, [&] {
        EXPECT_EQ(Differences(Picture(*form, "ImgPlayfield"), Expected(Game(), art, true)), "0 pixels differ")
            << "the next block";
    });
    EndAt(1410);
    PlayNewGame();
}

INSTANTIATE_TEST_SUITE_P(Window, LandingPreviewTest,
                         ::testing::Values(PreviewCase{"Small", 15, false}, PreviewCase{"Medium", 20, false},
                                           PreviewCase{"Large", 27, false}, PreviewCase{"MediumColourBlind", 20, true}),
                         CaseName{});

// The look changed during a game redraws the field, the block and the
// preview in the other tiles, and the game goes on.
TEST_F(MainFormFixture, TheTilesLookChangesDuringAGame) {
    shapes.defaultShape = 4;
    time.At(0, [&] {
        for (int col = 1; col <= 7; ++col) Game().Playfield[col][24] = static_cast<std::uint8_t>(col);
        form->RedrawGraphics(true);
    });
    for (const bool colourBlind : {true, false}) {
        time.At(colourBlind ? 100 : 200, [&, colourBlind] {
            program->ApplyTileLook(colourBlind);
            const ReferenceArt art(15, colourBlind ? tilegen::TileLook::ColourBlind : tilegen::TileLook::Classic);
            EXPECT_EQ(Differences(Picture(*form, "ImgPlayfield"), Expected(Game(), art, false)), "0 pixels differ")
                << colourBlind;
            QImage preview(60, 60, QImage::Format_RGB32);
            preview.fill(Qt::black);
            platform::Canvas canvas(preview);
            art.blocks.Draw(canvas, 0, 0, (Game().Block.NextShape - 1) * 4);
            EXPECT_EQ(Picture(*form, "ImgNext"), preview) << colourBlind;
        });
    }
    EndAt(1300);
    PlayNewGame();
    EXPECT_NE(std::find(form->draws.begin(), form->draws.end(), Drawn{1200, 5, 2, 1}), form->draws.end())
        << "the block fell on at its pace";
}

}  // namespace
}  // namespace kelmaro
