#include "TilePainter.h"

#include <algorithm>
#include <cstdint>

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

// Body texture: thin darker diagonals every third pixel, a faint light-to-dark
// slope from top-left to bottom-right, and a little noise.
QRgb BodyPixel(const TileColours& colours, int size, int x, int y, int tileIndex) {
    const int diagonal = (x + y) % 3 == 0 ? -9 : 3;
    const int slope = size > 1 ? (size - 1 - x - y) * 5 / (size - 1) : 0;
    const int noise = static_cast<int>(Hash(x, y, tileIndex * 64 + size) % 7) - 3;
    return Shift(colours.body, diagonal + slope + noise);
}

// The two outer rings are a bevel: light above the anti-diagonal, dark below it,
// and a blend of both on the mitre where they meet.
QRgb BevelPixel(const TileColours& colours, int size, int x, int y, int ring) {
    const QRgb light = ring == 0 ? colours.light : Mix(colours.light, colours.body, 128);
    const QRgb dark = ring == 0 ? colours.dark : Mix(colours.dark, colours.body, 128);
    const int side = x + y - (size - 1);
    if (side < 0) return light;
    if (side > 0) return dark;
    return Mix(light, dark, 128);
}

}  // namespace

QImage PaintTile(const TileColours& colours, int size, int tileIndex) {
    QImage tile(size, size, QImage::Format_RGB32);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const int ring = std::min({x, y, size - 1 - x, size - 1 - y});
            QRgb pixel = ring < 2 ? BevelPixel(colours, size, x, y, ring) : BodyPixel(colours, size, x, y, tileIndex);
            // Pure black is the transparent colour of the block pictures.
            if ((pixel & 0xFFFFFF) == 0) pixel = qRgb(1, 1, 1);
            tile.setPixel(x, y, pixel);
        }
    }
    return tile;
}

QImage PaintTileStrip(int size) {
    QImage strip(size * TileCount, size, QImage::Format_RGB32);
    for (int index = 0; index < TileCount; ++index) {
        const QImage tile = PaintTile(Palette[index], size, index);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) strip.setPixel(index * size + x, y, tile.pixel(x, y));
    }
    return strip;
}

}  // namespace tilegen
