#pragma once
#include <cstdint>

// The counting side of removing full rows: which rows are full, moving the
// grid's rows down, the points and the level rises. The window moves the
// picture and plays the sounds (see the main window's LineCheck).
namespace kelmaro {

bool RowIsFull(int row);
// Moves rows 0..row-1 of the interior one down and empties row 0.
void RemoveRow(int row);
bool WellIsEmpty();

// Points per level for placing a block.
constexpr std::int32_t PlacePointsPerLevel = 5;
// Points for rows removed by one block at a level: 25, 75, 150, 250 x level.
std::int32_t PointsForRows(int rows, std::int32_t level);
constexpr std::int32_t EmptyWellBonusPerLevel = 25000;

}  // namespace kelmaro
