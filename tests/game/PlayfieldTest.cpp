/*
 * Checks that a reset rebuilds the border and empties a field filled with other values, and that
 * the wait per row comes from the level, with levels below 1 or above 10 taking the nearest end's
 * value.
 */
#include "game/Playfield.h"

#include <gtest/gtest.h>

#include "game/GameState.h"

namespace kelmaro {
namespace {

TEST(PlayfieldTest, ResetLeavesWallsAndFloorAroundAnEmptyWell) {
    TPlayfield field;
    for (auto& column : field) column.fill(3);  // what a finished game may leave

    ResetPlayfield(field);

    int empty = 0, border = 0;
    for (int col = 0; col < PlayfieldColumns; ++col) {
        for (int row = 0; row < PlayfieldRows; ++row) {
            const bool isBorder = col == 0 || col == 12 || row == 25;
            EXPECT_EQ(field[col][row], isBorder ? WallCell : EmptyCell) << col << "," << row;
            (isBorder ? border : empty) += 1;
        }
    }
    // Columns 1 to 11 by rows 0 to 24: 11 * 25 = 275.
    EXPECT_EQ(empty, 275);
    // Two walls of 26 cells and the 11 floor cells between them: 2 * 26 + 11 = 63.
    EXPECT_EQ(border, 63);
}

TEST(LevelDelayTest, WaitFollowsTheLevelAndStaysInsideTheTable) {
    const struct {
        std::int32_t level;
        int steps;
    } cases[] = {
        {1, 60}, {2, 50}, {5, 25}, {9, 8}, {10, 6}, {0, 60}, {-3, 60}, {11, 6}, {1000, 6},
    };
    GameState game;
    for (const auto& c : cases) {
        game.CurrentGame.Level = c.level;
        EXPECT_EQ(CurrentLevelDelay(game), c.steps) << "level " << c.level;
    }
}

}  // namespace
}  // namespace kelmaro
