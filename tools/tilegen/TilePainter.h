#pragma once
#include <QImage>

#include "tools/tilegen/TileLook.h"
#include "tools/tilegen/TilePalette.h"

// The block tiles, painted from integers alone: the same pixels on every run
// and every machine, at any edge size. At the three block scales they are the
// art committed under assets/tiles; the game loads that art, and can paint
// other sizes itself.
namespace tilegen {

// The tile of shape tileIndex + 1 (tileIndex 0 to 6) in a look, `size` pixels
// square (1 or more; a null image otherwise). Opaque and never pure black,
// the transparent colour of the block pictures.
QImage PaintTile(TileLook look, int tileIndex, int size);

// The seven tiles of a look side by side, tile 0 on the left: 7 x size by size.
QImage PaintTileStrip(TileLook look, int size);

}  // namespace tilegen
