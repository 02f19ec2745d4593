#pragma once
#include <cstdint>

// The grid side of removing full rows: which rows are full, moving the
// grid's rows down, and whether the well is empty. The points are in
// game/Scoring.h; LineCheck moves the picture and plays the sounds.
namespace kelmaro {

bool RowIsFull(int row);
// Moves rows 0..row-1 of the interior one down and empties row 0.
void RemoveRow(int row);
bool WellIsEmpty();

}  // namespace kelmaro
