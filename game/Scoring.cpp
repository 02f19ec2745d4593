#include "game/Scoring.h"

#include <algorithm>

#include "game/GameState.h"

namespace kelmaro {

std::int32_t PointsForRows(int rows, std::int32_t level) {
    static constexpr std::int32_t PointsPerLevel[] = {0, 25, 75, 150, 250};
    if (rows < 1 || rows > 4) return 0;
    return PointsPerLevel[rows] * level;
}

RemovalScore ScoreRemoval(std::int32_t linesBefore, std::int32_t levelBefore, int rows, bool wellEmpty) {
    RemovalScore score;
    score.rowPoints = PointsForRows(rows, levelBefore);
    std::int32_t level = levelBefore;
    for (int i = 1; i <= rows; ++i) {
        if ((linesBefore + i) % RowsPerLevel == 0 && level < MaxLevel) {
            ++level;
            ++score.levelRises;
        }
    }
    if (wellEmpty) score.bonus = EmptyWellBonusPerLevel * level;
    return score;
}

std::int32_t LevelForLines(std::int32_t lines) {
    return std::clamp(1 + std::max(lines, 0) / RowsPerLevel, 1, MaxLevel);
}

std::int32_t LevelFromStart(std::int32_t startLevel, std::int32_t lines) {
    return std::max(std::clamp(startLevel, 1, MaxLevel), LevelForLines(lines));
}

RemovalScore ScoreRemovalFromStart(std::int32_t startLevel, std::int32_t linesBefore, std::int32_t levelBefore,
                                   int rows, bool wellEmpty) {
    RemovalScore score;
    score.rowPoints = PointsForRows(rows, levelBefore);
    const std::int32_t level = std::max(levelBefore, LevelFromStart(startLevel, linesBefore + std::max(rows, 0)));
    score.levelRises = level - levelBefore;
    if (wellEmpty) score.bonus = EmptyWellBonusPerLevel * level;
    return score;
}

}  // namespace kelmaro
