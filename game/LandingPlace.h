#pragma once
#include "game/BlockCells.h"
#include "game/BlockRecord.h"
#include "game/Playfield.h"

// Where a drop would put the falling block, and what the landing preview
// shows of it. Pure decisions: the window draws what they name.
namespace kelmaro {

// The block as a drop would leave it: moved straight down, row by row, as long
// as it fits one row lower (so it stops on the first overhang above it, never
// below one). A block that cannot fall, or a record that holds no block, stays
// where it is.
TBlockRec LandingPlace(const TPlayfield& field, const TBlockRec& block);

// The cells the landing preview shows: the landing block's cells, less those
// the falling block covers now and any settled cell. Empty when the block
// cannot fall, so the preview is gone once the block rests.
BlockCells LandingCells(const TPlayfield& field, const TBlockRec& block);

// What to repaint when the preview moves from the cells `before` (what
// LandingCells gave last time, shown until now) to the cells `after`
// (LandingCells for the block as it stands now).
struct LandingRedraw {
    BlockCells Clear;  // paint black: shown before, not after, and neither block nor settled now
    BlockCells Draw;   // paint the preview: to show after and not shown before
};

// Only the cells that change. Cells under the falling block (the block's own
// picture stands there) and settled cells are never in either list, whatever
// `before` and `after` hold. Call it once after every draw of the falling
// block (each spawn, move, turn and fall), since the block's erase blackens
// only its own old cells; when the block is placed, or the picture is redrawn
// whole, start again from no cells.
LandingRedraw LandingRedrawFor(const BlockCells& before, const BlockCells& after, const TBlockRec& block,
                               const TPlayfield& field);

}  // namespace kelmaro
