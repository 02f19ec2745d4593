#include "game/Scoring.h"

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

}  // namespace kelmaro
