// Full screen: F11 and the Options menu take the window there and back,
// Escape brings it back too. The well and the preview fill the screen's
// height with tiles that our tile painter paints at the cell's size in the
// screen's own pixels; the game, its pause, countdown and messages go on;
// a step repaints only the cells it changed; the Block Scale menu chooses
// the window's size for the return; the exit keeps the window's place.
#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QTest>
#include <fstream>
#include <sstream>

#include "game/Playfield.h"
#include "tests/ui/window/ScreensFixture.h"
#include "tools/tilegen/TilePainter.h"

namespace kelmaro {
namespace {

using testing_support::BigScreen;
using testing_support::Component;
using testing_support::DoubledScreen;
using testing_support::Item;
using testing_support::Label;
using testing_support::Picture;
using testing_support::StartOn;

// The well as our tile painter paints it with `tile` pixels a cell: the
// settled cells and, if given, the falling block, on black.
QImage PaintedWell(const TPlayfield& grid, const TBlockRec* block, int tile) {
    QImage well(WellColumns * tile, WellRows * tile, QImage::Format_RGB32);
    well.fill(Qt::black);
    QPainter painter(&well);
    auto paint = [&](int col, int row, int shape) {
        painter.drawImage((col - 1) * tile, row * tile,
                          tilegen::PaintTile(tilegen::TileLook::Classic, shape - 1, tile));
    };
    for (int row = 0; row <= LastInteriorRow; ++row)
        for (int col = FirstInteriorColumn; col <= LastInteriorColumn; ++col)
            if (grid[col][row] != EmptyCell) paint(col, row, grid[col][row]);
    if (block)
        for (int i = 1; i <= BoxSize; ++i)
            for (int j = 1; j <= BoxSize; ++j)
                if (IsSolidCell(block->Shape, block->Rotation, i, j))
                    paint(block->X + j - 1, block->Y + i - 2, block->Shape);
    return well;
}

// The preview with the next shape, as the painter paints it.
QImage PaintedPreview(int nextShape, int tile) {
    QImage preview(BoxSize * tile, BoxSize * tile, QImage::Format_RGB32);
    preview.fill(Qt::black);
    QPainter painter(&preview);
    for (int i = 1; i <= BoxSize; ++i)
        for (int j = 1; j <= BoxSize; ++j)
            if (IsSolidCell(nextShape, 1, i, j))
                painter.drawImage((j - 1) * tile, (i - 1) * tile,
                                  tilegen::PaintTile(tilegen::TileLook::Classic, nextShape - 1, tile));
    return preview;
}

void SettleSomeCells(GameState& game) {
    for (int col = 1; col <= 7; ++col) game.Playfield[col][24] = static_cast<std::uint8_t>(col);
    game.Playfield[11][23] = game.Playfield[11][24] = 3;
}

class FullScreenFixture : public testing_support::ScreensFixture {
public:
    using ScreensFixture::ScreensFixture;
    void Press(Qt::Key key) { QTest::keyClick(form, key); }
    bool Checked() const { return Item(*form, "MainMenuOptionsFullScreen")->isChecked(); }
    QRect Well() const { return Component(*form, "ImgPlayfield")->geometry(); }
    QSize Client() const { return Component(*form, "Client")->size(); }
};

struct ScreenCase {
    const char* name;
    QRect screen;
    int cell;      // logical pixels
    int tile;      // the screen's pixels
    int wellLeft;  // centred across the screen with the preview and the boxes
};

void PrintTo(const ScreenCase& c, std::ostream* out) { *out << c.name; }

class FullScreenOnAScreen : public FullScreenFixture, public ::testing::WithParamInterface<ScreenCase> {
public:
    FullScreenOnAScreen() : FullScreenFixture(StartOn(GetParam().screen, SmallBlockScale)) {}
};

TEST_P(FullScreenOnAScreen, FillsTheHeightWithTilesPaintedAtTheCellAndComesBackToItsPlace) {
    const ScreenCase& c = GetParam();
    const QRect windowed = form->frameGeometry();

    struct Seen {
        bool fullScreen = false, checked = false;
        QRect window, well, preview, client;
        QImage field, expectedField, previewPicture, expectedPreview;
        int blockRow = 0;
    } in, back;
    auto look = [&](Seen& seen, bool fullScreen) {
        seen.fullScreen = form->FullScreen();
        seen.checked = Checked();
        seen.window = form->frameGeometry();
        seen.well = Well();
        seen.preview = Component(*form, "ImgNext")->geometry();
        seen.client = Component(*form, "Client")->geometry();
        seen.field = Picture(*form, "ImgPlayfield");
        seen.previewPicture = Picture(*form, "ImgNext");
        seen.blockRow = Game().Block.Y;
        if (fullScreen) {
            seen.expectedField = PaintedWell(Game().Playfield, &Game().Block, c.tile);
            seen.expectedPreview = PaintedPreview(Game().Block.NextShape, c.tile);
        } else {
            const ReferenceArt art(SmallBlockScale);
            seen.expectedField = QImage(165, 375, QImage::Format_RGB32);
            seen.expectedField.fill(Qt::black);
            platform::Canvas canvas(seen.expectedField);
            for (int row = 0; row <= LastInteriorRow; ++row)
                for (int col = 1; col <= LastInteriorColumn; ++col)
                    DrawSettledCell(canvas, art.tiles, SmallBlockScale, col, row, Game().Playfield[col][row]);
            DrawBlock(canvas, art.blocks, Game().Block, SmallBlockScale);
        }
    };
    int rowAtEntry = 0;
    time.At(100, [&] {
        SettleSomeCells(Game());
        rowAtEntry = Game().Block.Y;
        Press(Qt::Key_F11);
    });
    time.At(2500, [&] { look(in, true); });  // two rows further down
    time.At(2600, [&] { Press(Qt::Key_F11); });
    time.At(2700, [&] { look(back, false); });
    EndAt(2710);
    PlayNewGame();

    EXPECT_TRUE(in.fullScreen);
    EXPECT_TRUE(in.checked);
    EXPECT_EQ(in.window, c.screen);
    // The well fills the height below the menu bar, centred, with the
    // window's margins of 7 around its frame; the preview at its right.
    EXPECT_EQ(in.well.size(), QSize(11 * c.cell, 25 * c.cell));
    EXPECT_EQ(in.client.bottom(), c.screen.height() - 1);
    const int above = in.well.top() - 1, below = in.client.height() - in.well.bottom() - 2;
    EXPECT_GE(std::min(above, below), 7);
    EXPECT_LE(std::abs(above - below), 1) << above << " above, " << below << " below";
    EXPECT_LT(in.client.height(), 25 * (c.cell + 1) + 2 + 2 * 7) << "a larger cell would fit";
    EXPECT_EQ(in.well.left(), c.wellLeft);
    EXPECT_EQ(in.preview, QRect(in.well.right() + 12, in.well.top(), 4 * c.cell, 4 * c.cell));
    ASSERT_EQ(in.field.size(), QSize(11 * c.tile, 25 * c.tile)) << "the screen's own pixels";
    EXPECT_EQ(in.field, in.expectedField) << "tiles painted at the cell";
    EXPECT_EQ(in.previewPicture, in.expectedPreview);
    EXPECT_EQ(in.blockRow, rowAtEntry + 2) << "the game went on";

    EXPECT_FALSE(back.fullScreen);
    EXPECT_FALSE(back.checked);
    EXPECT_EQ(back.window, windowed) << "the place and size it had";

    EXPECT_EQ(back.well, QRect(8, 8, 165, 375));
    EXPECT_EQ(back.field, back.expectedField);
    EXPECT_EQ(Client(), QSize(297, 387));
}

INSTANTIATE_TEST_SUITE_P(Screens, FullScreenOnAScreen,
                         ::testing::Values(ScreenCase{"Big", BigScreen, 39, 39, 342},
                                           // 640 x 512 at a factor of 2: the tiles have the screen's 38 pixels for 19.
                                           ScreenCase{"Doubled", DoubledScreen, 19, 38, 158}),
                         [](const auto& info) { return std::string(info.param.name); });

// What the screen is asked to repaint of a widget.
class PaintedArea : public QObject {
public:
    explicit PaintedArea(QWidget* widget) { widget->installEventFilter(this); }
    QRegion painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

class FullScreenOnTheDoubledScreen : public FullScreenFixture {
public:
    FullScreenOnTheDoubledScreen() : FullScreenFixture(StartOn(DoubledScreen, SmallBlockScale)) {}
};

// The block's first move down, at 1200 ms: the erase and the draw of its four
// cells go to the screen, and nothing else of the well.
TEST_F(FullScreenOnTheDoubledScreen, AMoveRepaintsOnlyTheCellsItChanged) {
    constexpr int Cell = 19;
    std::optional<PaintedArea> area;
    TBlockRec before{}, after{};
    QRegion painted;
    time.At(100, [&] { Press(Qt::Key_F11); });
    time.At(1100, [&] {
        before = Game().Block;
        area.emplace(Component(*form, "ImgPlayfield"));
    });
    time.At(1210, [&] {
        after = Game().Block;
        painted = area->painted;
    });
    EndAt(1220);
    PlayNewGame();

    ASSERT_EQ(after.Y, before.Y + 1);
    QRegion cells;
    for (const TBlockRec& block : {before, after})
        for (int i = 1; i <= BoxSize; ++i)
            for (int j = 1; j <= BoxSize; ++j)
                if (IsSolidCell(block.Shape, block.Rotation, i, j))
                    cells += QRect((block.X + j - 2) * Cell, (block.Y + i - 2) * Cell, Cell, Cell);
    EXPECT_EQ(painted, cells) << "the erased and the drawn cells, and nothing else";
}

class FullScreenOnTheBigScreen : public FullScreenFixture {
public:
    explicit FullScreenOnTheBigScreen(bool autoPause = false)
        : FullScreenFixture(StartOn(BigScreen, SmallBlockScale, autoPause)) {}
};

class FullScreenWithTheAutomaticPause : public FullScreenOnTheBigScreen {
public:
    FullScreenWithTheAutomaticPause() : FullScreenOnTheBigScreen(true) {}
};

// Switching programs in full screen pauses the game; coming back counts down;
// the texts stand where they stand in the window, six rows down the well, at
// the well's size.
TEST_F(FullScreenWithTheAutomaticPause, PausesCountsDownAndShowsItsTextsOverTheWell) {
    context.Options.Countdown = true;
    activation.Report(true);
    std::map<std::uint32_t, QString> seen;
    QRect infoPlace;
    int infoFont = 0;
    time.At(50, [&] { Press(Qt::Key_F11); });
    time.At(100, [&] { activation.Report(false); });
    time.At(500, [&] {
        seen[500] = InfoText();
        infoPlace = Label(*form, "LabelInfo")->geometry();
        infoFont = Label(*form, "LabelInfo")->font().pixelSize();
    });
    time.At(1000, [&] { activation.Report(true); });
    for (const std::uint32_t at : {1200u, 1700u, 2200u, 2600u}) time.At(at, [&, at] { seen[at] = InfoText(); });
    EndAt(2610);
    PlayNewGame();

    EXPECT_EQ(seen, (std::map<std::uint32_t, QString>{
                        {500, "Paused"}, {1200, "3"}, {1700, "2"}, {2200, "1"}, {2600, "hidden"}}));
    EXPECT_EQ(infoPlace, QRect(342, Well().top() + 6 * 39, 429, 32 * 39 / 15));
    EXPECT_EQ(infoFont, 27 * 39 / 15);
    EXPECT_TRUE(form->FullScreen());
}

// In full screen the Block Scale menu chooses the window's size for the
// return: the full-screen picture stays as it is.
TEST_F(FullScreenOnTheBigScreen, TheBlockScaleMenuChoosesTheSizeToComeBackTo) {
    Press(Qt::Key_F11);
    const QImage field = Picture(*form, "ImgPlayfield");
    Item(*form, "MainMenuOptionsBlockScaleLarge")->trigger();
    EXPECT_EQ(context.Options.BlockScale, LargeBlockScale);
    EXPECT_TRUE(Item(*form, "MainMenuOptionsBlockScaleLarge")->isChecked());
    EXPECT_EQ(Picture(*form, "ImgPlayfield"), field);
    EXPECT_EQ(Well().size(), QSize(429, 975));

    Press(Qt::Key_Escape);
    EXPECT_FALSE(form->FullScreen());
    EXPECT_EQ(Client(), QSize(429, 687));
    EXPECT_EQ(Picture(*form, "ImgPlayfield").size(), QSize(297, 675));
}

// A window manager that takes full screen away (its own key for it) ends it
// as F11 does; Escape outside full screen is no command of the window.
TEST_F(FullScreenOnTheBigScreen, EndsWhenTheWindowManagerTakesFullScreenAway) {
    Press(Qt::Key_F11);
    ASSERT_TRUE(form->FullScreen());
    form->showNormal();
    QApplication::processEvents();
    EXPECT_FALSE(form->FullScreen());
    EXPECT_FALSE(Checked());
    EXPECT_EQ(Client(), QSize(297, 387));

    Press(Qt::Key_Escape);
    EXPECT_FALSE(form->FullScreen());
    EXPECT_EQ(Client(), QSize(297, 387));
}

// Moved to another screen in full screen, the window is laid out for that one.
TEST_F(FullScreenOnTheBigScreen, IsLaidOutAnewOnAnotherScreen) {
    Press(Qt::Key_F11);
    ASSERT_EQ(Well().size(), QSize(429, 975));
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->geometry() == DoubledScreen) form->windowHandle()->setScreen(screen);
    QApplication::processEvents();
    EXPECT_TRUE(form->FullScreen());
    EXPECT_EQ(Well().size(), QSize(209, 475));
    EXPECT_EQ(Picture(*form, "ImgPlayfield").size(), QSize(418, 950));
}

// Full screen is not kept: the exit writes the window's own place.
TEST_F(FullScreenOnTheBigScreen, TheExitWritesTheWindowsPlace) {
    const QPoint place = form->frameGeometry().topLeft();
    Press(Qt::Key_F11);
    QApplication::processEvents();
    ASSERT_EQ(form->geometry().topLeft(), BigScreen.topLeft());
    ShutDown(std::move(program));
    std::ifstream in(folder.Path() / "Kelmaro.ini", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("Left=" + std::to_string(place.x()) + "\r\nTop=" + std::to_string(place.y()) + "\r\n"),
              std::string::npos)
        << text.str();
}

}  // namespace
}  // namespace kelmaro
