#pragma once
#include <cstdint>

// Points and levels: what one block's removed rows are worth, when the level
// rises, and the bonus for emptying the well.
namespace kelmaro {

// Points per level for placing a block.
constexpr std::int32_t PlacePointsPerLevel = 5;
// Points per level for emptying the well, at the level after any rise.
constexpr std::int32_t EmptyWellBonusPerLevel = 25000;
// The level rises each time the count of removed rows reaches a multiple of this.
constexpr std::int32_t RowsPerLevel = 20;

// Points for 1 to 4 rows removed by one block: 25, 75, 150, 250 times the level.
std::int32_t PointsForRows(int rows, std::int32_t level);

// What removing `rows` rows at once earns, given the counters before.
struct RemovalScore {
    std::int32_t rowPoints = 0;  // at the level before any rise
    int levelRises = 0;          // 0 or 1 in a game; never past MaxLevel
    std::int32_t bonus = 0;      // empty-well bonus, 0 when the well holds anything
};
RemovalScore ScoreRemoval(std::int32_t linesBefore, std::int32_t levelBefore, int rows, bool wellEmpty);

// The level that `lines` removed rows give a game from level 1: one rise per
// RowsPerLevel rows, up to MaxLevel.
std::int32_t LevelForLines(std::int32_t lines);

// The level of a game started at startLevel (1 to MaxLevel; others are taken
// as the nearest) once `lines` rows are removed: the higher of the start level
// and what the rows give. From level 1 this is the level ScoreRemoval reaches.
std::int32_t LevelFromStart(std::int32_t startLevel, std::int32_t lines);

// ScoreRemoval for a game started at startLevel: the rows are paid at the level
// before, the level becomes LevelFromStart (never lower than before), and the
// bonus is paid at that level. Given the counters of a game from level 1, it
// gives what ScoreRemoval gives.
RemovalScore ScoreRemovalFromStart(std::int32_t startLevel, std::int32_t linesBefore, std::int32_t levelBefore,
                                   int rows, bool wellEmpty);

}  // namespace kelmaro
