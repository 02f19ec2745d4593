/*
 * Rebuilds the whole grid, whatever it held; between the walls row 0 stays empty, so the well is
 * open at the top.
 */
#include "game/Playfield.h"

namespace kelmaro {

void ResetPlayfield(TPlayfield& field) {
    for (int col = 0; col < PlayfieldColumns; ++col) {
        for (int row = 0; row < PlayfieldRows; ++row) {
            const bool border = col == 0 || col == PlayfieldColumns - 1 || row == FloorRow;
            field[col][row] = border ? WallCell : EmptyCell;
        }
    }
}

}  // namespace kelmaro
