#include "game/Scoring.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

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

// A game at a chosen start level, one block after another, each removing the
// same number of rows: its level is the higher of the start level and what
// the rows give, and every point is counted at the level of its moment.
struct StartLevelGame {
    std::int32_t start;
    int rowsPerBlock;
    // The level after each count of rows, as ranges of counts up to 40.
    std::vector<std::pair<std::int32_t, std::int32_t>> levelFrom;  // (first count, level)
    std::int32_t score;                                            // after 40 rows: placing and rows
    int rises;
};

std::int32_t ExpectedLevel(const StartLevelGame& g, std::int32_t lines) {
    std::int32_t level = 0;
    for (auto [from, atLevel] : g.levelFrom)
        if (lines >= from) level = atLevel;
    return level;
}

TEST(StartLevelTest, TheFirstFortyRowsAtSeveralStartLevels) {
    const StartLevelGame games[] = {
        // From level 1, as designed: rows 1-20 pay 25, rows 21-40 pay 50; placing 5 and 10.
        {1, 1, {{0, 1}, {20, 2}, {40, 3}}, 20 * 25 + 20 * 50 + 20 * 5 + 20 * 10, 2},
        // Level 2 until the rows give 3 at 40.
        {2, 1, {{0, 2}, {40, 3}}, 40 * 50 + 40 * 10, 1},
        // The rows give 3 at 40: no rise yet.
        {3, 1, {{0, 3}}, 40 * 75 + 40 * 15, 0},
        {5, 1, {{0, 5}}, 40 * 125 + 40 * 25, 0},
        {10, 1, {{0, 10}}, 40 * 250 + 40 * 50, 0},
        // Four rows a block: five blocks at level 1 (250 each), five at level 2.
        {1, 4, {{0, 1}, {20, 2}, {40, 3}}, 5 * 250 + 5 * 500 + 5 * 5 + 5 * 10, 2},
        {2, 4, {{0, 2}, {40, 3}}, 10 * 500 + 10 * 10, 1},
        {4, 4, {{0, 4}}, 10 * 1000 + 10 * 20, 0},
    };
    for (const auto& g : games) {
        SCOPED_TRACE("start level " + std::to_string(g.start) + ", " + std::to_string(g.rowsPerBlock) +
                     " rows a block");
        std::int32_t lines = 0, level = LevelFromStart(g.start, 0), score = 0;
        int rises = 0;
        EXPECT_EQ(level, g.start) << "a new game starts at the start level";
        while (lines < 40) {
            score += PlacePointsPerLevel * level;
            const RemovalScore removal = ScoreRemovalFromStart(g.start, lines, level, g.rowsPerBlock, false);
            score += removal.rowPoints + removal.bonus;
            level += removal.levelRises;
            rises += removal.levelRises;
            lines += g.rowsPerBlock;
            EXPECT_EQ(level, ExpectedLevel(g, lines)) << "after " << lines << " rows";
            EXPECT_EQ(level, LevelFromStart(g.start, lines));
        }
        EXPECT_EQ(score, g.score);
        EXPECT_EQ(rises, g.rises) << "one \"Level\" sound per rise";
    }
}

TEST(StartLevelTest, TheEmptyWellBonusIsPaidAtTheLevelReachedAndStartLevelsOutsideTheRangeAreTheNearest) {
    // Rows 39 and 40 removed at start level 2: paid at 2, level 3 at 40, bonus at 3.
    const RemovalScore score = ScoreRemovalFromStart(2, 38, 2, 2, true);
    EXPECT_EQ(score.rowPoints, 150);
    EXPECT_EQ(score.levelRises, 1);
    EXPECT_EQ(score.bonus, 75000);

    EXPECT_EQ(LevelFromStart(0, 0), 1);
    EXPECT_EQ(LevelFromStart(11, 0), 10);
    EXPECT_EQ(LevelFromStart(10, 500), 10);
    EXPECT_EQ(LevelFromStart(1, 500), 10) << "the rows never take a game past 10";
}

// With the default start level the game plays exactly as designed.
TEST(StartLevelTest, FromLevelOneEveryRemovalScoresAsDesigned) {
    for (std::int32_t lines = 0; lines <= 250; ++lines) {
        const std::int32_t level = LevelForLines(lines);
        for (int rows = 0; rows <= 4; ++rows) {
            for (bool wellEmpty : {false, true}) {
                const RemovalScore designed = ScoreRemoval(lines, level, rows, wellEmpty);
                const RemovalScore got = ScoreRemovalFromStart(1, lines, level, rows, wellEmpty);
                ASSERT_EQ(got.rowPoints, designed.rowPoints) << lines << " lines, " << rows << " rows";
                ASSERT_EQ(got.levelRises, designed.levelRises) << lines << " lines, " << rows << " rows";
                ASSERT_EQ(got.bonus, designed.bonus) << lines << " lines, " << rows << " rows";
            }
        }
    }
}

}  // namespace
}  // namespace kelmaro
