// Removing full rows: the grid, the points, the level, the sounds and the
// waits. (The picture is in tests/ui/window/RowRemovalPictureTest.cpp.)
#include "game/RowRemoval.h"
#include "tests/game/loop/LoopFixture.h"

namespace kelmaro::loop_tests {
namespace {

constexpr const char* Full = "12345671234";
constexpr std::int32_t ScoreBefore = 1000;

class RowRemovalFixture : public LoopTest {
protected:
    // A grid as a block has just landed, with the counters given.
    void Prepare(const std::map<int, std::string>& rows, std::int32_t lines, std::int32_t level) {
        ResetPlayfield(game.Playfield);
        for (const auto& [row, cells] : rows) SetRow(game, row, cells.c_str());
        game.CurrentGame.Score = ScoreBefore;
        game.CurrentGame.Lines = lines;
        game.CurrentGame.Level = level - 1;
        removal.NextLevel();  // fills the level and points labels
        sound.sounds.clear();
    }
    // Removes the full rows as after a landed block, with its waits.
    void LineCheck() {
        std::optional<std::uint32_t> next = removal.LineCheck(time.Now());
        while (next) {
            time.Spend(*next - time.Now());
            next = removal.Continue(time.Now());
        }
    }

    RowRemoval removal{game, window, sound, options};
};

struct RemovalCase {
    const char* name;
    std::map<int, std::string> before;
    std::int32_t lines, level;
    std::map<int, std::string> after;
    std::int32_t points, linesAfter, levelAfter;
    std::vector<std::string> sounds;
    std::uint8_t startLevel = 1;  // of the game
};
class RowRemovalCaseTest : public RowRemovalFixture, public ::testing::WithParamInterface<RemovalCase> {};

TEST_P(RowRemovalCaseTest, RemovesScoresAndRaisesTheLevel) {
    const RemovalCase& c = GetParam();
    options.Smooth = false;
    game.StartLevel = c.startLevel;
    Prepare(c.before, c.lines, c.level);
    const std::uint32_t start = time.Elapsed();
    LineCheck();

    EXPECT_EQ(FieldRows(game), c.after);
    EXPECT_EQ(game.CurrentGame.Score - ScoreBefore, c.points);
    EXPECT_EQ(game.CurrentGame.Lines, c.linesAfter);
    EXPECT_EQ(game.CurrentGame.Level, c.levelAfter);
    EXPECT_EQ(SoundNames(), c.sounds);
    EXPECT_EQ(time.Elapsed() - start, 50u) << "one 50-ms wait, rows removed or not";

    const int l = c.levelAfter;
    EXPECT_EQ(window.shownLevel, (std::vector<std::int32_t>{l, 5 * l, 25 * l, 75 * l, 150 * l, 250 * l}));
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
                    {"Zap"}},
        // From a higher start level the level stays until the rows give more.
        RemovalCase{"StartedAtFiveTheTwentiethRowKeepsTheLevel",
                    {{22, "1.........."}, {23, Full}, {24, Full}},
                    19,
                    5,
                    {{24, "1.........."}},
                    375,
                    21,
                    5,
                    {"Zap"},
                    5},
        RemovalCase{"StartedAtTwoTheFortiethRowRaisesIt",
                    {{23, "1.........."}, {24, Full}},
                    39,
                    2,
                    {{24, "1.........."}},
                    50,
                    40,
                    3,
                    {"Zap", "Level"},
                    2}),
    CaseName{});

}  // namespace
}  // namespace kelmaro::loop_tests
