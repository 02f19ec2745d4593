// The tile painter: the committed art is what it paints, and the colour-blind
// look keeps its promises at every size.
#include "tools/tilegen/TilePainter.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace tilegen {
namespace {

QString CommittedPath(TileLook look, int size) {
    return QStringLiteral(KELMARO_SOURCE_DIR "/assets/tiles/%1%2.png").arg(QLatin1String(TileLookStem(look))).arg(size);
}

std::string Where(TileLook look, int size) { return std::string(TileLookStem(look)) + " at " + std::to_string(size); }

TEST(TilePainterTest, TheCommittedArtIsWhatThePainterPaintsPixelForPixel) {
    for (TileLook look : TileLooks) {
        for (int size : CommittedSizes) {
            const QImage committed = QImage(CommittedPath(look, size)).convertToFormat(QImage::Format_RGB32);
            const QImage painted = PaintTileStrip(look, size);
            ASSERT_EQ(committed.size(), painted.size()) << Where(look, size);
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < painted.width(); ++x)
                    ASSERT_EQ(committed.pixel(x, y), painted.pixel(x, y))
                        << Where(look, size) << ", pixel " << x << "," << y << ": run the kelmaro_tiles target";
        }
    }
}

TEST(TilePainterTest, EveryTileAtAnySizeIsSquareOpaqueNeverBlackAndTheSameEveryTime) {
    for (TileLook look : TileLooks) {
        for (int size = 1; size <= 64; ++size) {
            const QImage strip = PaintTileStrip(look, size);
            ASSERT_EQ(strip.size(), QSize(7 * size, size)) << Where(look, size);
            EXPECT_EQ(strip, PaintTileStrip(look, size)) << Where(look, size);
            for (int y = 0; y < size; ++y) {
                for (int x = 0; x < strip.width(); ++x) {
                    const QRgb p = strip.pixel(x, y);
                    ASSERT_EQ(qAlpha(p), 255) << Where(look, size);
                    // Black is the transparent colour of the block pictures.
                    ASSERT_NE(p & 0xFFFFFF, 0u) << Where(look, size) << ", pixel " << x << "," << y;
                }
            }
        }
        EXPECT_TRUE(PaintTileStrip(look, 0).isNull());
        EXPECT_TRUE(PaintTile(look, 7, 15).isNull()) << "there are seven tiles";
    }
}

// --- The colour-blind look ----------------------------------------------------

double Linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Relative luminance, as contrast ratios are reckoned for the screen.
double Luminance(QRgb c) { return 0.2126 * Linear(qRed(c)) + 0.7152 * Linear(qGreen(c)) + 0.0722 * Linear(qBlue(c)); }

double Contrast(QRgb a, QRgb b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

constexpr QRgb Well = 0xFF000000;

TEST(ColourBlindTilesTest, EveryPixelStandsOutFromTheBlackWellByThreeToOneAndEachMarkFromItsBody) {
    for (const MarkedTileColours& tile : ColourBlindPalette) {
        for (QRgb colour : {tile.colours.body, tile.colours.light, tile.colours.dark, tile.mark})
            EXPECT_GE(Contrast(colour, Well), 3.0) << std::hex << colour;
        EXPECT_GE(Contrast(tile.mark, tile.colours.body), 2.5)
            << "a mark too faint on " << std::hex << tile.colours.body;
    }
    // The blends the bevel makes, at the sizes the game shows and beyond.
    for (int size = 8; size <= 64; ++size) {
        const QImage strip = PaintTileStrip(TileLook::ColourBlind, size);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < strip.width(); ++x)
                ASSERT_GE(Contrast(strip.pixel(x, y), Well), 3.0) << "size " << size << ", pixel " << x << "," << y;
    }
}

// The colours as a player with one of the three kinds of dichromacy sees them
// (the simulation of Machado, Oliveira and Fernandes, 2009, at full severity,
// on linear RGB), compared in CIELAB.
using Matrix = std::array<std::array<double, 3>, 3>;
constexpr Matrix Protanopia = {
    {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
constexpr Matrix Deuteranopia = {
    {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix Tritanopia = {
    {{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}};
constexpr Matrix Typical = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

std::array<double, 3> SeenInLab(QRgb colour, const Matrix& vision) {
    const double rgb[3] = {Linear(qRed(colour)), Linear(qGreen(colour)), Linear(qBlue(colour))};
    double seen[3];
    for (int row = 0; row < 3; ++row)
        seen[row] = std::clamp(vision[row][0] * rgb[0] + vision[row][1] * rgb[1] + vision[row][2] * rgb[2], 0.0, 1.0);
    const double x = (0.4124 * seen[0] + 0.3576 * seen[1] + 0.1805 * seen[2]) / 0.95047;
    const double y = 0.2126 * seen[0] + 0.7152 * seen[1] + 0.0722 * seen[2];
    const double z = (0.0193 * seen[0] + 0.1192 * seen[1] + 0.9505 * seen[2]) / 1.08883;
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

TEST(ColourBlindTilesTest, TheSevenColoursStayApartForEveryKindOfColourBlindness) {
    const struct {
        const char* name;
        Matrix vision;
    } visions[] = {{"protanopia", Protanopia},
                   {"deuteranopia", Deuteranopia},
                   {"tritanopia", Tritanopia},
                   {"typical vision", Typical}};
    for (const auto& v : visions) {
        for (int a = 0; a < TileCount; ++a) {
            for (int b = a + 1; b < TileCount; ++b) {
                const auto la = SeenInLab(ColourBlindPalette[a].colours.body, v.vision);
                const auto lb = SeenInLab(ColourBlindPalette[b].colours.body, v.vision);
                const double distance = std::hypot(la[0] - lb[0], la[1] - lb[1], la[2] - lb[2]);
                EXPECT_GE(distance, 15.0) << "shapes " << a + 1 << " and " << b + 1 << " under " << v.name;
            }
        }
    }
}

// Where a tile shows its mark: the pixels inside the bevel that are not the body.
std::vector<bool> MarkPixels(int tileIndex, int size) {
    const QImage tile = PaintTile(TileLook::ColourBlind, tileIndex, size);
    const QRgb body = ColourBlindPalette[tileIndex].colours.body;
    const int bevel = std::max(1, size / 10);
    std::vector<bool> mark;
    for (int y = bevel; y < size - bevel; ++y)
        for (int x = bevel; x < size - bevel; ++x) mark.push_back(tile.pixel(x, y) != body);
    return mark;
}

TEST(ColourBlindTilesTest, EveryShapeHasItsOwnMarkAtEverySizeFromTwelvePixels) {
    for (int size = 12; size <= 64; ++size) {
        std::vector<std::vector<bool>> marks;
        for (int tile = 0; tile < TileCount; ++tile) marks.push_back(MarkPixels(tile, size));
        for (int a = 0; a < TileCount; ++a) {
            const auto shown = std::count(marks[a].begin(), marks[a].end(), true);
            EXPECT_GE(shown, size / 2) << "shape " << a + 1 << " at " << size << " shows too little of its mark";
            EXPECT_LT(shown, static_cast<long>(marks[a].size()) / 2) << "shape " << a + 1 << " at " << size;
            for (int b = a + 1; b < TileCount; ++b) {
                int differing = 0;
                for (std::size_t i = 0; i < marks[a].size(); ++i) differing += marks[a][i] != marks[b][i];
                EXPECT_GE(differing, size / 2) << "shapes " << a + 1 << " and " << b + 1 << " at " << size;
            }
        }
    }
}

}  // namespace
}  // namespace tilegen
