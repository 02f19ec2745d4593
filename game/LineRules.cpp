#include "game/LineRules.h"

#include "game/Playfield.h"

namespace kelmaro {

namespace {
bool IsInteriorRow(int row) { return row >= 0 && row <= LastInteriorRow; }
}  // namespace

bool RowIsFull(int row) {
    if (!IsInteriorRow(row)) return false;
    for (int col = FirstInteriorColumn; col <= LastInteriorColumn; ++col) {
        if (Playfield[col][row] == EmptyCell) return false;
    }
    return true;
}

void RemoveRow(int row) {
    // Only interior rows go; the floor and anything past it stay put.
    if (!IsInteriorRow(row)) return;
    for (int r = row - 1; r >= 0; --r) {
        for (int col = FirstInteriorColumn; col <= LastInteriorColumn; ++col) {
            Playfield[col][r + 1] = Playfield[col][r];
        }
    }
    for (int col = FirstInteriorColumn; col <= LastInteriorColumn; ++col) {
        Playfield[col][0] = EmptyCell;
    }
}

bool WellIsEmpty() {
    for (int col = FirstInteriorColumn; col <= LastInteriorColumn; ++col) {
        for (int row = 0; row <= LastInteriorRow; ++row) {
            if (Playfield[col][row] != EmptyCell) return false;
        }
    }
    return true;
}

std::int32_t PointsForRows(int rows, std::int32_t level) {
    static constexpr std::int32_t PointsPerLevel[] = {0, 25, 75, 150, 250};
    if (rows < 1 || rows > 4) return 0;
    return PointsPerLevel[rows] * level;
}

}  // namespace kelmaro
