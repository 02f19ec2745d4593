// Where a finished game lands in the table, and what the new entry holds.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "highscores/HighscoreRecord.h"
#include "highscores/HighscoreTable.h"

namespace kelmaro {
namespace {

THighscoreTable TableOfScores(const std::vector<std::int32_t>& scores) {
    THighscoreTable table;
    SetDefaultHighscores(table);
    for (int i = 1; i <= HighscoreCount; ++i) {
        table[i].Score = scores[static_cast<std::size_t>(i - 1)];
        table[i].Name = "Player " + std::to_string(i);
        table[i].Lines = i;
        table[i].FileBytes = EncodeHighscoreRecord(table[i]);
    }
    return table;
}

std::vector<std::int32_t> ScoresOf(const THighscoreTable& table) {
    std::vector<std::int32_t> scores;
    for (const auto& entry : table) scores.push_back(entry.Score);
    return scores;
}

std::vector<std::string> NamesOf(const THighscoreTable& table) {
    std::vector<std::string> names;
    for (const auto& entry : table) names.push_back(entry.Name);
    return names;
}

const std::vector<std::int32_t> DefaultScores{1000, 900, 800, 700, 600, 500, 400, 300, 200, 100};

// A finished game asks for a name when its score reaches the tenth entry's
// (signed comparison).
TEST(HighscoreQualifyTest, AScoreQualifiesFromTheTenthEntrysScoreUp) {
    struct Case {
        std::int32_t tenth, score;
        bool qualifies;
    };
    const Case cases[] = {
        {100, 100, true},
        {100, 99, false},
        {100, 101, true},
        {0, 0, true},
        {0, -1, false},
        {-5, 3, true},
        {INT32_MIN, INT32_MIN, true},
        {INT32_MAX, INT32_MAX - 1, false},
    };
    THighscoreTable table;
    for (const Case& c : cases) {
        table[10].Score = c.tenth;
        EXPECT_EQ(ScoreQualifies(table, c.score), c.qualifies) << "tenth entry " << c.tenth << ", score " << c.score;
    }
}

struct InsertCase {
    const char* name;
    std::vector<std::int32_t> before;
    std::int32_t score;
    int place;  // 0: no place
};

void PrintTo(const InsertCase& c, std::ostream* os) { *os << c.name; }

class HighscoreInsert : public ::testing::TestWithParam<InsertCase> {};

TEST_P(HighscoreInsert, TheGameTakesTheFirstPlaceItReachesAndTheRestMoveDownWhole) {
    const InsertCase& c = GetParam();
    THighscoreTable table = TableOfScores(c.before);
    const THighscoreTable old = table;
    THighscoreRec game;
    game.Name = "New";
    game.Score = c.score;
    game.Lines = 77;
    game.Level = 5;

    ASSERT_EQ(InsertHighscore(table, game), c.place);

    std::vector<std::int32_t> scores = c.before;
    std::vector<std::string> names = NamesOf(old);
    if (c.place != 0) {
        scores.insert(scores.begin() + (c.place - 1), c.score);
        scores.pop_back();
        names.insert(names.begin() + (c.place - 1), "New");
        names.pop_back();
    }
    EXPECT_EQ(ScoresOf(table), scores);
    EXPECT_EQ(NamesOf(table), names);
    // Moved entries carry everything, their file bytes too.
    for (int i = c.place + 1; c.place != 0 && i <= HighscoreCount; ++i) {
        EXPECT_EQ(table[i].Lines, old[i - 1].Lines) << "entry " << i;
        EXPECT_EQ(table[i].FileBytes, old[i - 1].FileBytes) << "entry " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HighscoreInsert,
    ::testing::Values(InsertCase{"EqualToTheTenthBelowTheNinthReplacesTheTenth", DefaultScores, 100, 10},
                      InsertCase{"EqualToTheFirstGoesAboveIt", DefaultScores, 1000, 1},
                      InsertCase{"AboveAllIsFirst", DefaultScores, 5000, 1},
                      InsertCase{"BetweenTwoGoesBetween", DefaultScores, 650, 5},
                      InsertCase{"EqualToAMiddleEntryGoesAboveIt", DefaultScores, 600, 5},
                      InsertCase{"TenEqualScoresTheNewOneIsFirst", std::vector<std::int32_t>(10, 500), 500, 1},
                      InsertCase{"BelowAllHasNoPlace", DefaultScores, 99, 0},
                      // Signed comparison: a negative score is below every positive one...
                      InsertCase{"ANegativeScoreIsBelowPositiveOnes", DefaultScores, -1, 0},
                      // ...and a negative entry is below zero.
                      InsertCase{
                          "ZeroReachesANegativeTenth", {1000, 900, 800, 700, 600, 500, 400, 300, 200, -5}, 0, 10},
                      InsertCase{"TheLowestScorePossibleReachesAnEqualTenth",
                                 {1000, 900, 800, 700, 600, 500, 400, 300, 200, INT32_MIN},
                                 INT32_MIN,
                                 10}),
    [](const ::testing::TestParamInfo<InsertCase>& info) { return std::string(info.param.name); });

TEST(HighscoreEntry, TheNewEntryTakesTheGamesNumbersAndTheTimeMarkButNotTheGamesTime) {
    THighscoreTable table;
    SetDefaultHighscores(table);
    THighscoreRec game{"Ann", 1950, 12, 3, "12:34:56"};
    ASSERT_EQ(InsertHighscore(table, game), 1);
    EXPECT_EQ(table[1].Name, "Ann");
    EXPECT_EQ(table[1].Score, 1950);
    EXPECT_EQ(table[1].Lines, 12);
    EXPECT_EQ(table[1].Level, 3);
    EXPECT_EQ(table[1].Time, "XX:XX:XX");
}

TEST(HighscoreEntry, ANameLongerThanItsFieldKeepsItsFirstTwentyCharacters) {
    THighscoreTable table;
    SetDefaultHighscores(table);
    THighscoreRec game{"abcdefghijklmnopqrstuvwxyz0123", 2000, 0, 1, ""};
    ASSERT_EQ(InsertHighscore(table, game), 1);
    EXPECT_EQ(table[1].Name, "abcdefghijklmnopqrst");
}

TEST(HighscoreEntry, AShorterNameIsWrittenOverTheLongerNameThatStoodThere) {
    THighscoreTable table;
    SetDefaultHighscores(table);
    ASSERT_EQ(InsertHighscore(table, THighscoreRec{"Ann", 1000, 0, 1, ""}), 1);
    ASSERT_EQ(InsertHighscore(table, THighscoreRec{"Q", 1000, 0, 1, ""}), 1);
    // Entry 1 was "Ann" over "(Drelm Development)"; "Q" goes over that.
    const auto& bytes = table[1].FileBytes;
    EXPECT_EQ(bytes[0], 1);
    EXPECT_EQ(std::string(bytes.begin() + 1, bytes.begin() + 21), std::string("Qnnelm Development)\0", 20));
    EXPECT_EQ(table[1].Name, "Q");
    EXPECT_EQ(table[2].Name, "Ann");
}

}  // namespace
}  // namespace kelmaro
