// Removing full rows on the main window's playfield picture: smoothly, one
// pixel row every 2 ms, or in one step, at every block scale, in full screen
// (where a cell has pixels of another number than the scale's steps), and
// with a change of scale in the middle of the smooth move.
#include <QImage>
#include <map>
#include <optional>
#include <string>

#include "game/Playfield.h"
#include "game/RowRemoval.h"
#include "tests/ui/window/MainFormFixture.h"

namespace kelmaro {
namespace {

constexpr const char* Full = "12345671234";

class RowRemovalPictureTest : public MainFormFixture {
protected:
    // A grid between games (no falling block), drawn, with the counters at level 1.
    void Prepare(const std::map<int, std::string>& rows) {
        ResetPlayfield(Game().Playfield);
        for (const auto& [row, cells] : rows)
            for (int col = FirstInteriorColumn; col <= LastInteriorColumn; ++col) {
                const char c = cells[static_cast<std::size_t>(col - 1)];
                Game().Playfield[col][row] = c == '.' ? EmptyCell : static_cast<std::uint8_t>(c - '0');
            }
        Game().CurrentGame.Level = 1;
        form->RedrawGraphics(false);
    }
    // Removes the full rows on the window as after a landed block, with its waits.
    void LineCheck() {
        RowRemoval removal(context.Game, *form, sound, context.Options);
        std::optional<std::uint32_t> next = removal.LineCheck(time.Now());
        while (next) {
            time.Spend(*next - time.Now());
            next = removal.Continue(time.Now());
        }
    }
    QImage Field() const { return testing_support::Picture(*form, "ImgPlayfield"); }
    std::map<int, std::string> FieldRows() {
        std::map<int, std::string> rows;
        for (int row = 0; row <= LastInteriorRow; ++row) {
            std::string text;
            for (int col = FirstInteriorColumn; col <= LastInteriorColumn; ++col) {
                const std::uint8_t cell = Game().Playfield[col][row];
                text += cell == EmptyCell ? '.' : static_cast<char>('0' + cell);
            }
            if (text != std::string(11, '.')) rows[row] = text;
        }
        return rows;
    }

    testing_support::QuietSound sound;
};

// After a removal the picture must be what a fresh drawing of the grid gives,
// in both modes and at every block scale.
TEST_F(RowRemovalPictureTest, PictureMatchesARedrawOfTheGridAndSmoothModeTakesTwoMsPerPixelRow) {
    struct Scale {
        int s;
        void (MainController::*choose)();
    };
    const Scale scales[] = {{15, &MainController::MainMenuOptionsBlockScaleSmallClick},
                            {20, &MainController::MainMenuOptionsBlockScaleMediumClick},
                            {27, &MainController::MainMenuOptionsBlockScaleLargeClick}};
    // The top row, row 20 and row 22 go; rows in between and above move.
    const std::map<int, std::string> grid = {{0, Full},           {5, "..3....6..."}, {19, "7.........1"}, {20, Full},
                                             {21, "..2..4..5.."}, {22, Full},         {24, "1234567.234"}};
    for (const Scale& scale : scales) {
        for (bool smooth : {false, true}) {
            SCOPED_TRACE(testing::Message() << "scale " << scale.s << (smooth ? " smooth" : " in one step"));
            context.Options.Smooth = smooth;
            (program.get()->*scale.choose)();
            ASSERT_EQ(context.Options.BlockScale, scale.s);
            Prepare(grid);
            const std::uint32_t start = time.Elapsed();
            LineCheck();
            const std::uint32_t took = time.Elapsed() - start;
            const QImage afterRemoval = Field();

            form->RedrawGraphics(false);
            const QImage redrawn = Field();
            ASSERT_EQ(redrawn.size(), QSize(11 * scale.s, 25 * scale.s));
            QImage black(redrawn.size(), redrawn.format());
            black.fill(Qt::black);
            ASSERT_NE(redrawn, black) << "the fixture needs settled cells to show";
            EXPECT_EQ(afterRemoval, redrawn);
            EXPECT_EQ(took, smooth ? 3u * scale.s * 2 + 50 : 50u);
        }
    }
}

// In full screen (cells of 30 pixels on the test's screen) a row takes the
// steps of the block scale chosen, 2 ms each, and moves by its share of the
// cell at each: 2 pixels for Small, 1 or 2 for Large.
TEST_F(RowRemovalPictureTest, InFullScreenARowTakesTheChosenScalesTimeAndEndsAsTheGrid) {
    program->MainMenuOptionsFullScreenClick();
    ASSERT_TRUE(form->FullScreen());
    context.Options.Smooth = true;
    for (void (MainController::*choose)() :
         {&MainController::MainMenuOptionsBlockScaleSmallClick, &MainController::MainMenuOptionsBlockScaleLargeClick}) {
        (program.get()->*choose)();
        const int s = context.Options.BlockScale;
        SCOPED_TRACE(s);
        Prepare({{0, Full}, {5, "..3....6..."}, {19, "7.........1"}, {20, Full}, {24, "1234567.234"}});
        const std::uint32_t start = time.Elapsed();
        LineCheck();
        EXPECT_EQ(time.Elapsed() - start, 2u * s * 2 + 50);
        const QImage afterRemoval = Field();
        form->RedrawGraphics(false);
        ASSERT_EQ(Field().width(), 11 * 30);
        EXPECT_EQ(afterRemoval, Field());
    }
}

// A change of scale during the scroll repaints the field from the grid; the
// scroll must not go on shifting that picture. Choosing the scale already
// checked repaints too.
TEST_F(RowRemovalPictureTest, ScaleChangeDuringTheSmoothScrollLeavesTheFieldAsTheGrid) {
    // Small to Large first, then Large again while Large is checked.
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(context.Options.BlockScale);
        context.Options.Smooth = true;
        Prepare({{5, "..3....6..."}, {19, "7.........1"}, {20, Full}, {21, "..2..4..5.."}, {22, Full}});
        time.At(time.Elapsed() + 9, [this] { program->MainMenuOptionsBlockScaleLargeClick(); });
        LineCheck();
        const QImage afterRemoval = Field();

        form->RedrawGraphics(false);
        EXPECT_EQ(afterRemoval, Field());
        EXPECT_EQ(FieldRows(),
                  (std::map<int, std::string>{{7, "..3....6..."}, {21, "7.........1"}, {22, "..2..4..5.."}}));
    }
}

}  // namespace
}  // namespace kelmaro
