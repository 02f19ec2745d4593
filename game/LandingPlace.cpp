#include "game/LandingPlace.h"

namespace kelmaro {
namespace {

// A cell the preview may paint: empty in the grid and not under the falling block.
bool PreviewMayPaint(WellCell cell, const BlockCells& blockCells, const TPlayfield& field) {
    return CellAt(field, cell.Column, cell.Row) == EmptyCell && !blockCells.Contains(cell);
}

}  // namespace

TBlockRec LandingPlace(const TPlayfield& field, const TBlockRec& block) {
    TBlockRec landed = block;
    if (SolidCells(block).Empty()) return landed;  // nothing would ever stop it
    while (BlockFits(field, landed, 0, +1)) ++landed.Y;
    return landed;
}

BlockCells LandingCells(const TPlayfield& field, const TBlockRec& block) {
    const BlockCells blockCells = SolidCells(block);
    BlockCells shown;
    for (WellCell cell : SolidCells(LandingPlace(field, block)))
        if (PreviewMayPaint(cell, blockCells, field)) shown.Add(cell);
    return shown;
}

LandingRedraw LandingRedrawFor(const BlockCells& before, const BlockCells& after, const TBlockRec& block,
                               const TPlayfield& field) {
    const BlockCells blockCells = SolidCells(block);
    LandingRedraw redraw;
    for (WellCell cell : before)
        if (!after.Contains(cell) && PreviewMayPaint(cell, blockCells, field)) redraw.Clear.Add(cell);
    for (WellCell cell : after)
        if (!before.Contains(cell) && PreviewMayPaint(cell, blockCells, field)) redraw.Draw.Add(cell);
    return redraw;
}

}  // namespace kelmaro
