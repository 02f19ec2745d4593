// Removing full rows through the window: the grid, the points, the level,
// the sounds, the waits and the picture.
#include <QImage>

#include "tests/game/loop/LoopFixture.h"

namespace kelmaro::loop_tests {
namespace {

constexpr const char* Full = "12345671234";
constexpr std::int32_t ScoreBefore = 1000;

class RowRemovalFixture : public LoopTest {
protected:
    // A grid between games (no falling block), drawn, with the counters given.
    void Prepare(const std::map<int, std::string>& rows, std::int32_t lines, std::int32_t level) {
        ResetPlayfield(TheGame().Playfield);
        for (const auto& [row, cells] : rows) SetRow(row, cells.c_str());
        TheGame().CurrentGame.Score = ScoreBefore;
        TheGame().CurrentGame.Lines = lines;
        TheGame().CurrentGame.Level = level - 1;
        form->Session().NextLevel();  // fills the level and points labels
        form->RedrawGraphics();
        sounds.clear();
    }
};

struct RemovalCase {
    const char* name;
    std::map<int, std::string> before;
    std::int32_t lines, level;
    std::map<int, std::string> after;
    std::int32_t points, linesAfter, levelAfter;
    std::vector<std::string> sounds;
};
class RowRemovalCaseTest : public RowRemovalFixture, public ::testing::WithParamInterface<RemovalCase> {};

TEST_P(RowRemovalCaseTest, RemovesScoresAndRaisesTheLevel) {
    const RemovalCase& c = GetParam();
    context.Options.Smooth = false;
    Prepare(c.before, c.lines, c.level);
    const std::uint32_t start = time.Elapsed();
    LineCheck();

    EXPECT_EQ(FieldRows(), c.after);
    EXPECT_EQ(TheGame().CurrentGame.Score - ScoreBefore, c.points);
    EXPECT_EQ(TheGame().CurrentGame.Lines, c.linesAfter);
    EXPECT_EQ(TheGame().CurrentGame.Level, c.levelAfter);
    EXPECT_EQ(SoundNames(), c.sounds);
    EXPECT_EQ(time.Elapsed() - start, 50u) << "one 50-ms wait, rows removed or not";

    QStringList labels{form->LabelLevelVal->text()};
    for (QLabel* label : form->LabelScoringVal) labels << label->text();
    const int l = c.levelAfter;
    EXPECT_EQ(labels, (QStringList{QString::number(l), QString::number(5 * l), QString::number(25 * l),
                                   QString::number(75 * l), QString::number(150 * l), QString::number(250 * l)}));
}

INSTANTIATE_TEST_SUITE_P(
    Loop, RowRemovalCaseTest,
    ::testing::Values(
        RemovalCase{"NoFullRow",
                    {{23, "....5......"}, {24, "1234567123."}},
                    5,
                    2,
                    {{23, "....5......"}, {24, "1234567123."}},
                    0,
                    5,
                    2,
                    {}},
        // Row 20 goes first (rows above move down), then row 22, which has not moved.
        RemovalCase{"RowsTwentyAndTwentyTwo",
                    {{19, "7.........."}, {20, Full}, {21, "..3..3..3.."}, {22, Full}},
                    0,
                    1,
                    {{21, "7.........."}, {22, "..3..3..3.."}},
                    75,
                    2,
                    1,
                    {"Zap"}},
        RemovalCase{"FourRowsAtLevelThree",
                    {{20, "6.........6"}, {21, Full}, {22, Full}, {23, Full}, {24, Full}},
                    0,
                    3,
                    {{24, "6.........6"}},
                    750,
                    4,
                    3,
                    {"Zap"}},
        // Points at the level before the rise.
        RemovalCase{"TwentiethRowRaisesTheLevel",
                    {{22, "1.........."}, {23, Full}, {24, Full}},
                    19,
                    1,
                    {{24, "1.........."}},
                    75,
                    21,
                    2,
                    {"Zap", "Level"}},
        RemovalCase{"LevelTenAtOneHundredEighty",
                    {{23, "1.........."}, {24, Full}},
                    179,
                    9,
                    {{24, "1.........."}},
                    225,
                    180,
                    10,
                    {"Zap", "Level"}},
        RemovalCase{
            "NoRisePastTen", {{23, "1.........."}, {24, Full}}, 199, 10, {{24, "1.........."}}, 250, 200, 10, {"Zap"}},
        // 150 at level 2, level 3 at 40 rows, then 25000 x 3 for the empty well.
        RemovalCase{
            "EmptyingTheWell", {{23, Full}, {24, Full}}, 39, 2, {}, 150 + 75000, 41, 3, {"Zap", "Level", "Clear"}},
        RemovalCase{"TopRow",
                    {{0, Full}, {1, "..4........"}, {24, "5.........."}},
                    0,
                    1,
                    {{1, "..4........"}, {24, "5.........."}},
                    25,
                    1,
                    1,
                    {"Zap"}}),
    CaseName{});

// After a removal the picture must be what a fresh drawing of the grid gives,
// in both modes and at every block scale.
TEST_F(RowRemovalFixture, PictureMatchesARedrawOfTheGridAndSmoothModeTakesTwoMsPerPixelRow) {
    struct Scale {
        int s;
        void (TMainForm::*choose)();
    };
    const Scale scales[] = {{15, &TMainForm::MainMenuOptionsBlockScaleSmallClick},
                            {20, &TMainForm::MainMenuOptionsBlockScaleMediumClick},
                            {27, &TMainForm::MainMenuOptionsBlockScaleLargeClick}};
    // The top row, row 20 and row 22 go; rows in between and above move.
    const std::map<int, std::string> grid = {{0, Full},           {5, "..3....6..."}, {19, "7.........1"}, {20, Full},
                                             {21, "..2..4..5.."}, {22, Full},         {24, "1234567.234"}};
    for (const Scale& scale : scales) {
        for (bool smooth : {false, true}) {
            SCOPED_TRACE(testing::Message() << "scale " << scale.s << (smooth ? " smooth" : " in one step"));
            context.Options.Smooth = smooth;
            (form.get()->*scale.choose)();
            ASSERT_EQ(context.Options.BlockScale, scale.s);
            Prepare(grid, 0, 1);
            const std::uint32_t start = time.Elapsed();
            LineCheck();
            const std::uint32_t took = time.Elapsed() - start;
            const QImage afterRemoval = form->ImgPlayfield->Picture();

            form->RedrawGraphics();
            const QImage redrawn = form->ImgPlayfield->Picture();
            ASSERT_EQ(redrawn.size(), QSize(11 * scale.s, 25 * scale.s));
            QImage black(redrawn.size(), redrawn.format());
            black.fill(Qt::black);
            ASSERT_NE(redrawn, black) << "the fixture needs settled cells to show";
            EXPECT_EQ(afterRemoval, redrawn);
            EXPECT_EQ(took, smooth ? 3u * scale.s * 2 + 50 : 50u);
        }
    }
}

// The scale can change from the menu during a 2-ms step of the scroll; the
// field is then drawn afresh at the new scale and must stay as drawn.
// A change of scale during the scroll repaints the field from the grid; the
// scroll must not go on shifting that picture. Choosing the scale already
// checked repaints too.
TEST_F(RowRemovalFixture, ScaleChangeDuringTheSmoothScrollLeavesTheFieldAsTheGrid) {
    // Small to Large first, then Large again while Large is checked.
    for (auto handler :
         {&TMainForm::MainMenuOptionsBlockScaleLargeClick, &TMainForm::MainMenuOptionsBlockScaleLargeClick}) {
        SCOPED_TRACE(context.Options.BlockScale);
        context.Options.Smooth = true;
        Prepare({{5, "..3....6..."}, {19, "7.........1"}, {20, Full}, {21, "..2..4..5.."}, {22, Full}}, 0, 1);
        time.At(time.Elapsed() + 9, [this, handler] { (form.get()->*handler)(); });
        LineCheck();
        const QImage afterRemoval = form->ImgPlayfield->Picture();

        form->RedrawGraphics();
        EXPECT_EQ(afterRemoval, form->ImgPlayfield->Picture());
        EXPECT_EQ(FieldRows(),
                  (std::map<int, std::string>{{7, "..3....6..."}, {21, "7.........1"}, {22, "..2..4..5.."}}));
    }
}

}  // namespace
}  // namespace kelmaro::loop_tests
