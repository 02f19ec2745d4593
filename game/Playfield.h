#pragma once
#include <array>
#include <cstdint>

// The well: 13 columns (0 and 12 are walls) by 26 rows (25 is the floor),
// indexed first by column, then by row. The falling block is never in it.
namespace kelmaro {

constexpr int PlayfieldColumns = 13;
constexpr int PlayfieldRows = 26;
constexpr int FirstInteriorColumn = 1;
constexpr int LastInteriorColumn = 11;
constexpr int LastInteriorRow = 24;
constexpr int FloorRow = 25;
constexpr std::uint8_t EmptyCell = 0;
constexpr std::uint8_t WallCell = 255;

using TPlayfield = std::array<std::array<std::uint8_t, PlayfieldRows>, PlayfieldColumns>;

// The well inside the walls: 11 columns by 25 rows.
constexpr int WellColumns = LastInteriorColumn - FirstInteriorColumn + 1;
constexpr int WellRows = LastInteriorRow + 1;

// Walls and floor to 255, the interior to 0.
void ResetPlayfield(TPlayfield& field);

}  // namespace kelmaro
