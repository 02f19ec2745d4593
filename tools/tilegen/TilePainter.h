#pragma once
#include <QImage>

#include "TilePalette.h"

namespace tilegen {

// One bevelled tile of edge `size` pixels: pale top/left edge, dark bottom/right
// edge, a half-way second ring, and a finely textured body. Opaque, never pure
// black, and the same pixels on every run (the noise is a fixed hash).
QImage PaintTile(const TileColours& colours, int size, int tileIndex);

// The seven tiles of one size side by side, tile 0 on the left.
QImage PaintTileStrip(int size);

}  // namespace tilegen
