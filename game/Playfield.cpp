#include "game/Playfield.h"

namespace kelmaro {

TPlayfield Playfield{};

void ResetPlayfield() {
    for (int col = 0; col < PlayfieldColumns; ++col) {
        for (int row = 0; row < PlayfieldRows; ++row) {
            const bool border = col == 0 || col == PlayfieldColumns - 1 || row == FloorRow;
            Playfield[col][row] = border ? WallCell : EmptyCell;
        }
    }
}

}  // namespace kelmaro
