#pragma once
#include <QImage>
#include <map>

namespace icongen {

inline constexpr int TileSizes[] = {15, 20, 27};
inline constexpr int IconSizes[] = {16, 24, 32, 48, 64, 128, 256};

// The game's tile strips by tile size: seven tiles side by side.
using TileStrips = std::map<int, QImage>;

// The icon at size x size pixels: a black well with rounded corners holding a
// block that falls onto two settled ones, drawn from the tile art. Where an
// icon cell is a whole multiple of a tile size, the tiles are enlarged pixel
// for pixel; smaller cells are averaged down from the largest tiles.
QImage PaintIcon(const TileStrips& strips, int size);

}  // namespace icongen
