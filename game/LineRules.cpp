/*
 * Tests and shifts the interior cells of a grid that the caller owns; the walls and the floor are
 * neither read nor written.
 */
#include "game/LineRules.h"

namespace kelmaro {

namespace {
bool IsInteriorRow(int row) { return row >= 0 && row <= LastInteriorRow; }
}  // namespace

bool RowIsFull(const TPlayfield& field, int row) {
    if (!IsInteriorRow(row)) return false;
    for (int col = FirstInteriorColumn; col <= LastInteriorColumn; ++col) {
        if (field[col][row] == EmptyCell) return false;
    }
    return true;
}

void RemoveRow(TPlayfield& field, int row) {
    // Only interior rows go; the floor and anything past it stay put.
    if (!IsInteriorRow(row)) return;
    // Copies from the bottom up, so that each row is read before it is overwritten; going down
    // from row 0 would spread the top row over all the others. For row 0 nothing moves and the row
    // is just emptied.
    for (int r = row - 1; r >= 0; --r) {
        for (int col = FirstInteriorColumn; col <= LastInteriorColumn; ++col) {
            field[col][r + 1] = field[col][r];
        }
    }
    for (int col = FirstInteriorColumn; col <= LastInteriorColumn; ++col) {
        field[col][0] = EmptyCell;
    }
}

bool WellIsEmpty(const TPlayfield& field) {
    for (int col = FirstInteriorColumn; col <= LastInteriorColumn; ++col) {
        for (int row = 0; row <= LastInteriorRow; ++row) {
            if (field[col][row] != EmptyCell) return false;
        }
    }
    return true;
}

}  // namespace kelmaro
