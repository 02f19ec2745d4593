#pragma once
// The colours of the seven block tiles of each look, one per shape (tile
// n - 1 is shape n).
#include <QRgb>
#include <array>

namespace tilegen {

struct TileColours {
    QRgb body;   // middle of the tile, before the texture
    QRgb light;  // outermost top row and left column
    QRgb dark;   // outermost bottom row and right column
};

constexpr int TileCount = 7;

constexpr std::array<TileColours, TileCount> ClassicPalette = {{
    {qRgb(0x80, 0x80, 0xF6), qRgb(0xDE, 0xDC, 0xFC), qRgb(0x50, 0x4F, 0x6D)},  // periwinkle blue
    {qRgb(0xEE, 0x10, 0xEE), qRgb(0xF9, 0xC2, 0xF9), qRgb(0x6B, 0x34, 0x6B)},  // magenta
    {qRgb(0xF0, 0xEF, 0x10), qRgb(0xFA, 0xFA, 0xC2), qRgb(0x6B, 0x6B, 0x34)},  // yellow
    {qRgb(0x08, 0xC0, 0x08), qRgb(0xC0, 0xEE, 0xC0), qRgb(0x32, 0x5F, 0x32)},  // green
    {qRgb(0x0D, 0xC0, 0xC0), qRgb(0xC1, 0xEE, 0xEE), qRgb(0x33, 0x60, 0x60)},  // cyan
    {qRgb(0xF1, 0x80, 0x80), qRgb(0xFA, 0xDE, 0xDD), qRgb(0x6D, 0x4F, 0x50)},  // salmon pink
    {qRgb(0xC0, 0x5E, 0x08), qRgb(0xED, 0xD6, 0xC0), qRgb(0x60, 0x48, 0x32)},  // orange-brown
}};

// The mark each shape carries in the colour-blind look, so that colour is
// never the only cue. Mirror-image shapes carry mirror-image or paired marks.
enum class TileMark {
    Bar,        // a level stroke across the middle
    Dot,        // a round dot
    Ring,       // a round ring
    Slash,      // a stroke from bottom left to top right
    Backslash,  // a stroke from top left to bottom right
    Plus,       // an upright cross
    FourDots,   // four small dots in a square
};

struct MarkedTileColours {
    TileColours colours;
    QRgb mark;  // the mark's colour: a pale tint on the darker bodies, a deep shade on the paler
    TileMark shape;
};

// The colour-blind look: the Okabe-Ito colours, each shape near the hue of
// its classic tile. Every colour here, and every blend of two of them that the
// painter makes, stands out from the black well by at least 3:1.
constexpr std::array<MarkedTileColours, TileCount> ColourBlindPalette = {{
    // blue, a bar
    {{qRgb(0x00, 0x72, 0xB2), qRgb(0x7F, 0xB8, 0xD8), qRgb(0x00, 0x68, 0xA2)}, qRgb(0xDF, 0xED, 0xF5), TileMark::Bar},
    // reddish purple, a dot
    {{qRgb(0xCC, 0x79, 0xA7), qRgb(0xE5, 0xBC, 0xD3), qRgb(0x86, 0x50, 0x6E)}, qRgb(0xFF, 0xFF, 0xFF), TileMark::Dot},
    // yellow, a ring
    {{qRgb(0xF0, 0xE4, 0x42), qRgb(0xF7, 0xF1, 0xA0), qRgb(0x96, 0x8F, 0x2A)}, qRgb(0x69, 0x64, 0x1D), TileMark::Ring},
    // bluish green, a slash
    {{qRgb(0x00, 0x9E, 0x73), qRgb(0x7F, 0xCE, 0xB9), qRgb(0x00, 0x72, 0x53)}, qRgb(0xDF, 0xF2, 0xED), TileMark::Slash},
    // sky blue, a backslash
    {{qRgb(0x56, 0xB4, 0xE9), qRgb(0xAA, 0xD9, 0xF4), qRgb(0x36, 0x71, 0x92)},
     qRgb(0x31, 0x66, 0x84),
     TileMark::Backslash},
    // vermillion, a plus
    {{qRgb(0xD5, 0x5E, 0x00), qRgb(0xEA, 0xAE, 0x7F), qRgb(0xA0, 0x47, 0x00)}, qRgb(0xF9, 0xEA, 0xDF), TileMark::Plus},
    // orange, four dots
    {{qRgb(0xE6, 0x9F, 0x00), qRgb(0xF2, 0xCF, 0x7F), qRgb(0x90, 0x64, 0x00)},
     qRgb(0x82, 0x5A, 0x00),
     TileMark::FourDots},
}};

}  // namespace tilegen
