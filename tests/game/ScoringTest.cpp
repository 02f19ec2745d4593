/*
 * Runs tables of cases through the scoring functions: first the points for the rows one block
 * removes, then a whole removal, where row points, level rise and bonus come back together and
 * depend on the line total and level passed in.
 */
#include "game/Scoring.h"

#include <gtest/gtest.h>

namespace kelmaro {
namespace {

TEST(ScoringTest, OneBlockEarnsByRowCountTimesLevel) {
    // Three rows at level 2 pay 150 * 2 = 300. Row counts of 0, 5 and -1 pay nothing.
    const struct {
        int rows;
        std::int32_t level, points;
    } cases[] = {
        {0, 5, 0}, {1, 1, 25}, {2, 1, 75}, {3, 2, 300}, {4, 3, 750}, {4, 10, 2500}, {5, 2, 0}, {-1, 1, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PointsForRows(c.rows, c.level), c.points) << c.rows << " rows at level " << c.level;
}

// The rows are paid at the level before the rise; the bonus at the level after it.
TEST(ScoringTest, RemovalPaysRowsLevelRisesAndTheEmptyWellBonus) {
    // Lines and level are the values before the removal. A rise needs the total to reach or cross
    // a multiple of 20: 18 + 2 does, 15 + 4 stops at 19. From 19 lines at level 1, one row pays 25
    // * 1, the level becomes 2 and the empty well pays 25000 * 2 = 50000.
    const struct {
        const char* name;
        std::int32_t lines, level;
        int rows;
        bool wellEmpty;
        RemovalScore expected;
    } cases[] = {
        {"one row, no rise", 0, 1, 1, false, {25, 0, 0}},
        {"reaching 20 rows rises", 18, 1, 2, false, {75, 1, 0}},
        {"passing 20 inside four rows rises once", 17, 1, 4, false, {250, 1, 0}},
        {"one short of 20 does not rise", 15, 1, 4, false, {250, 0, 0}},
        {"reaching 40 at level 2 rises to 3", 39, 2, 1, false, {50, 1, 0}},
        {"no rise past level 10", 199, 10, 1, false, {250, 0, 0}},
        {"rows counted past 200 stay at level 10", 219, 10, 1, false, {250, 0, 0}},
        {"empty well pays at the level after the rise", 19, 1, 1, true, {25, 1, 50000}},
        {"empty well without a rise", 4, 3, 4, true, {750, 0, 75000}},
        {"a game whose level lags its rows rises at each multiple", 100, 2, 1, false, {50, 0, 0}},
        {"lagging level rises at the next multiple", 119, 2, 1, false, {50, 1, 0}},
    };
    for (const auto& c : cases) {
        const RemovalScore got = ScoreRemoval(c.lines, c.level, c.rows, c.wellEmpty);
        EXPECT_EQ(got.rowPoints, c.expected.rowPoints) << c.name;
        EXPECT_EQ(got.levelRises, c.expected.levelRises) << c.name;
        EXPECT_EQ(got.bonus, c.expected.bonus) << c.name;
    }
}

}  // namespace
}  // namespace kelmaro
