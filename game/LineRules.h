#pragma once

#include "game/Playfield.h"

// The grid side of removing full rows: which rows are full, moving the
// grid's rows down, and whether the well is empty. The points are in
// game/Scoring.h; the session's LineCheck moves the picture and plays the sounds.
namespace kelmaro {

bool RowIsFull(const TPlayfield& field, int row);
// Moves rows 0..row-1 of the interior one down and empties row 0.
void RemoveRow(TPlayfield& field, int row);
bool WellIsEmpty(const TPlayfield& field);

}  // namespace kelmaro
