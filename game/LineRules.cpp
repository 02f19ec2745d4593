#include "game/LineRules.h"

#include "game/GameState.h"

namespace kelmaro {

namespace {
bool IsInteriorRow(int row) { return row >= 0 && row <= LastInteriorRow; }
}  // namespace

bool RowIsFull(int row) {
    if (!IsInteriorRow(row)) return false;
    for (int col = FirstInteriorColumn; col <= LastInteriorColumn; ++col) {
        if (Game.Playfield[col][row] == EmptyCell) return false;
    }
    return true;
}

void RemoveRow(int row) {
    // Only interior rows go; the floor and anything past it stay put.
    if (!IsInteriorRow(row)) return;
    for (int r = row - 1; r >= 0; --r) {
        for (int col = FirstInteriorColumn; col <= LastInteriorColumn; ++col) {
            Game.Playfield[col][r + 1] = Game.Playfield[col][r];
        }
    }
    for (int col = FirstInteriorColumn; col <= LastInteriorColumn; ++col) {
        Game.Playfield[col][0] = EmptyCell;
    }
}

bool WellIsEmpty() {
    for (int col = FirstInteriorColumn; col <= LastInteriorColumn; ++col) {
        for (int row = 0; row <= LastInteriorRow; ++row) {
            if (Game.Playfield[col][row] != EmptyCell) return false;
        }
    }
    return true;
}

}  // namespace kelmaro
