#pragma once
#include <cstdint>

namespace kelmaro {

// The falling block and the shape of the block after it.
struct TBlockRec {
    bool Placed = false;         // written into the playfield
    bool Dropped = false;        // landed by a hard drop: the landing sound is "Drop"
    std::uint8_t X = 0;          // playfield column of box column 1
    std::uint8_t Y = 0;          // box row 1 lies on playfield row Y - 1
    std::uint8_t Shape = 0;      // 1 to 7
    std::uint8_t NextShape = 0;  // 1 to 7; 0 only before the first game
    std::uint8_t Rotation = 0;   // 1 to 4
};

}  // namespace kelmaro
