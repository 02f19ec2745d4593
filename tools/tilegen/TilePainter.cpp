#include "tools/tilegen/TilePainter.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace tilegen {
namespace {

// Blends a toward b by weight/256, channel by channel.
QRgb Mix(QRgb a, QRgb b, int weight) {
    auto channel = [weight](int from, int to) { return from + (to - from) * weight / 256; };
    return qRgb(channel(qRed(a), qRed(b)), channel(qGreen(a), qGreen(b)), channel(qBlue(a), qBlue(b)));
}

// Brightens (or darkens, for a negative amount) every channel alike.
QRgb Shift(QRgb colour, int amount) {
    auto channel = [amount](int value) { return std::clamp(value + amount, 0, 255); };
    return qRgb(channel(qRed(colour)), channel(qGreen(colour)), channel(qBlue(colour)));
}

// A small integer hash: the noise must not depend on a library's random generator.
std::uint32_t Hash(std::uint32_t x, std::uint32_t y, std::uint32_t salt) {
    std::uint32_t h = x * 0x8DA6B343u ^ y * 0xD8163841u ^ salt * 0xCB1AB31Fu;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}

// The bevel: light above the anti-diagonal, dark below it, and a blend of both
// on the mitre where they meet. Ring 0 is the outermost; the rings inside it
// blend half-way toward the body.
QRgb BevelPixel(const TileColours& colours, int size, int x, int y, int ring) {
    const QRgb light = ring == 0 ? colours.light : Mix(colours.light, colours.body, 128);
    const QRgb dark = ring == 0 ? colours.dark : Mix(colours.dark, colours.body, 128);
    const int side = x + y - (size - 1);
    if (side < 0) return light;
    if (side > 0) return dark;
    return Mix(light, dark, 128);
}

int Ring(int size, int x, int y) { return std::min({x, y, size - 1 - x, size - 1 - y}); }

// --- Classic ------------------------------------------------------------------

// Body texture: thin darker diagonals every third pixel, a faint light-to-dark
// slope from top-left to bottom-right, and a little noise.
QRgb ClassicBodyPixel(const TileColours& colours, int size, int x, int y, int tileIndex) {
    const int diagonal = (x + y) % 3 == 0 ? -9 : 3;
    const int slope = size > 1 ? (size - 1 - x - y) * 5 / (size - 1) : 0;
    const int noise = static_cast<int>(Hash(x, y, tileIndex * 64 + size) % 7) - 3;
    return Shift(colours.body, diagonal + slope + noise);
}

// Two bevel rings around a finely textured body.
QRgb ClassicPixel(int tileIndex, int size, int x, int y) {
    const TileColours& colours = ClassicPalette[tileIndex];
    const int ring = Ring(size, x, y);
    return ring < 2 ? BevelPixel(colours, size, x, y, ring) : ClassicBodyPixel(colours, size, x, y, tileIndex);
}

// --- Colour-blind -------------------------------------------------------------

// The geometry of a mark for one size, in doubled coordinates from the
// tile's centre (u = 2x - (size - 1)), so that odd and even sizes are both
// symmetric without fractions.
struct MarkFrame {
    int reach;   // half the side of the square the mark fills
    int stroke;  // half the width of a stroke
};

MarkFrame FrameFor(int size, int bevel) {
    const int margin = bevel + std::max(1, size / 7);
    return {std::max(1, size - 1 - 2 * margin), std::max(1, (size + 3) / 8)};
}

bool OnMark(TileMark mark, MarkFrame f, int u, int v) {
    const int au = std::abs(u), av = std::abs(v);
    const bool inSquare = au <= f.reach && av <= f.reach;
    const int radius2 = u * u + v * v;
    switch (mark) {
    case TileMark::Bar: return inSquare && av <= f.stroke;
    case TileMark::Dot: return radius2 * 25 <= f.reach * f.reach * 9;
    case TileMark::Ring: {
        const int inner = f.reach - 2 * f.stroke;
        return radius2 < f.reach * f.reach && radius2 > inner * inner;
    }
    // Screen rows grow downward: a slash rises to the right where u = -v.
    case TileMark::Slash: return inSquare && std::abs(u + v) <= 2 * f.stroke - 1;
    case TileMark::Backslash: return inSquare && std::abs(u - v) <= 2 * f.stroke - 1;
    case TileMark::Plus: return inSquare && (au <= f.stroke || av <= f.stroke);
    case TileMark::FourDots: {
        const int cu = au - f.reach / 2, cv = av - f.reach / 2;
        return (cu * cu + cv * cv) * 8 <= f.reach * f.reach;
    }
    }
    return false;
}

// One bevel ring (two from 20 pixels up) around a flat body with the shape's mark.
QRgb ColourBlindPixel(int tileIndex, int size, int x, int y) {
    const MarkedTileColours& tile = ColourBlindPalette[tileIndex];
    const int bevel = std::max(1, size / 10);
    const int ring = Ring(size, x, y);
    if (ring < bevel) return BevelPixel(tile.colours, size, x, y, ring);
    const int u = 2 * x - (size - 1), v = 2 * y - (size - 1);
    return OnMark(tile.shape, FrameFor(size, bevel), u, v) ? tile.mark : tile.colours.body;
}

}  // namespace

QImage PaintTile(TileLook look, int tileIndex, int size) {
    if (size < 1 || tileIndex < 0 || tileIndex >= TileCount) return {};
    QImage tile(size, size, QImage::Format_RGB32);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            QRgb pixel = look == TileLook::Classic ? ClassicPixel(tileIndex, size, x, y)
                                                   : ColourBlindPixel(tileIndex, size, x, y);
            // Pure black is the transparent colour of the block pictures.
            if ((pixel & 0xFFFFFF) == 0) pixel = qRgb(1, 1, 1);
            tile.setPixel(x, y, pixel);
        }
    }
    return tile;
}

QImage PaintTileStrip(TileLook look, int size) {
    if (size < 1) return {};
    QImage strip(size * TileCount, size, QImage::Format_RGB32);
    for (int index = 0; index < TileCount; ++index) {
        const QImage tile = PaintTile(look, index, size);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) strip.setPixel(index * size + x, y, tile.pixel(x, y));
    }
    return strip;
}

}  // namespace tilegen
