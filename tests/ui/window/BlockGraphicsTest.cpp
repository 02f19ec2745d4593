#include "ui/window/BlockGraphics.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <cstdlib>
#include <functional>
#include <string>

#include "game/BlockShapes.h"
#include "tests/support/CannotRun.h"
#include "tests/support/ReadOnlyPlaces.h"
#include "tools/tilegen/TilePainter.h"

namespace kelmaro {
namespace {

constexpr QRgb Black = 0xFF000000;

bool SameColour(QRgb a, QRgb b) { return (a & 0xFFFFFF) == (b & 0xFFFFFF); }

// Does the s x s square at (left, top) of image hold exactly the tile's colours?
bool SquareShowsTile(const QImage& image, int left, int top, const QImage& tile) {
    for (int y = 0; y < tile.height(); ++y)
        for (int x = 0; x < tile.width(); ++x)
            if (!SameColour(image.pixel(left + x, top + y), tile.pixel(x, y))) return false;
    return true;
}

bool SquareIs(const QImage& image, int left, int top, int edge, QRgb colour) {
    for (int y = top; y < top + edge; ++y)
        for (int x = left; x < left + edge; ++x)
            if (image.pixel(x, y) != colour) return false;
    return true;
}

class BlockGraphicsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(tiles.Load()); }

    // Tile n - 1 of the set for a scale, as drawn (every pixel opaque).
    QImage Tile(int scale, int shape) const { return tiles.ForScale(scale)->Picture(shape - 1); }

    TileSets tiles;
};

TEST_F(BlockGraphicsTest, TileArtIsOpaqueNeverBlackAndOfTheRightSize) {
    struct Set {
        int scale;
        const platform::ImageList& list;
    };
    for (const Set& set : {Set{15, tiles.SmallBlocks}, Set{20, tiles.MediumBlocks}, Set{27, tiles.LargeBlocks}}) {
        SCOPED_TRACE(set.scale);
        EXPECT_EQ(tiles.ForScale(set.scale), &set.list);
        ASSERT_EQ(set.list.Count(), 7);

        // The art as it comes with the program, before any masking.
        const QImage strip(QString(":/tiles/tiles%1.png").arg(set.scale));
        ASSERT_EQ(strip.size(), QSize(7 * set.scale, set.scale));
        for (int y = 0; y < strip.height(); ++y) {
            for (int x = 0; x < strip.width(); ++x) {
                const QRgb p = strip.pixel(x, y);
                ASSERT_EQ(qAlpha(p), 255) << "at " << x << "," << y;
                ASSERT_NE(p & 0xFFFFFF, 0u) << "pure black at " << x << "," << y;
            }
        }
    }
    EXPECT_EQ(tiles.ForScale(10), nullptr);
    EXPECT_EQ(tiles.ForScale(0), nullptr);
}

TEST_F(BlockGraphicsTest, EachTileCarriesItsShapesBodyColour) {
    // Body colours of tiles 0..6; the textured middle of a tile averages out close to them.
    const QRgb bodies[7] = {qRgb(0x80, 0x80, 0xF6), qRgb(0xEE, 0x10, 0xEE), qRgb(0xF0, 0xEF, 0x10),
                            qRgb(0x08, 0xC0, 0x08), qRgb(0x0D, 0xC0, 0xC0), qRgb(0xF1, 0x80, 0x80),
                            qRgb(0xC0, 0x5E, 0x08)};
    for (int scale : {15, 20, 27}) {
        for (int shape = 1; shape <= 7; ++shape) {
            SCOPED_TRACE(testing::Message() << "scale " << scale << " shape " << shape);
            const QImage tile = Tile(scale, shape);
            long sum[3] = {0, 0, 0};
            int count = 0;
            for (int y = 2; y < scale - 2; ++y) {
                for (int x = 2; x < scale - 2; ++x) {
                    const QRgb p = tile.pixel(x, y);
                    sum[0] += qRed(p), sum[1] += qGreen(p), sum[2] += qBlue(p), ++count;
                }
            }
            const QRgb body = bodies[shape - 1];
            EXPECT_LE(std::abs(sum[0] / count - qRed(body)), 12);
            EXPECT_LE(std::abs(sum[1] / count - qGreen(body)), 12);
            EXPECT_LE(std::abs(sum[2] / count - qBlue(body)), 12);
        }
    }
}

TEST_F(BlockGraphicsTest, ComposedPicturesHoldTheShapesSolidCellsOnly) {
    platform::ImageList blockGfx(60, 60);
    GenerateGraphics(blockGfx, tiles, 20);
    ASSERT_EQ(blockGfx.Count(), 28);
    EXPECT_EQ(blockGfx.Width(), 80);
    EXPECT_EQ(blockGfx.Height(), 80);

    for (int shape = 1; shape <= 7; ++shape) {
        for (int rotation = 1; rotation <= 4; ++rotation) {
            const QImage picture = blockGfx.Picture((shape - 1) * 4 + rotation - 1);
            ASSERT_EQ(picture.size(), QSize(80, 80));
            for (int row = 1; row <= 4; ++row) {
                for (int col = 1; col <= 4; ++col) {
                    SCOPED_TRACE(testing::Message()
                                 << "shape " << shape << " rotation " << rotation << " cell " << row << "," << col);
                    const int left = (col - 1) * 20, top = (row - 1) * 20;
                    if (ShapeCell(shape, rotation, row, col) == '*') {
                        EXPECT_TRUE(SquareShowsTile(picture, left, top, Tile(20, shape)));
                        EXPECT_EQ(qAlpha(picture.pixel(left + 10, top + 10)), 255);
                    } else {  // 'x' and blank alike
                        EXPECT_TRUE(SquareIs(picture, left, top, 20, qRgba(0, 0, 0, 0)));
                    }
                }
            }
        }
    }

    // Picture 5 is shape 2 in rotation 2: rows "* x ", "*** ".
    const QImage five = blockGfx.Picture(5);
    EXPECT_TRUE(SquareShowsTile(five, 0, 0, Tile(20, 2)));
    EXPECT_EQ(qAlpha(five.pixel(50, 10)), 0);
    EXPECT_TRUE(SquareShowsTile(five, 40, 20, Tile(20, 2)));

    // Rebuilding replaces the pictures rather than adding to them.
    GenerateGraphics(blockGfx, tiles, 20);
    EXPECT_EQ(blockGfx.Count(), 28);
    GenerateGraphics(blockGfx, tiles, 27);
    EXPECT_EQ(blockGfx.Count(), 28);
    EXPECT_EQ(blockGfx.Width(), 108);
    EXPECT_TRUE(SquareShowsTile(blockGfx.Picture(27), 27, 0, Tile(27, 7)));
}

TEST_F(BlockGraphicsTest, ScaleWithoutTileSetGivesTransparentPictures) {
    struct Case {
        int scale;
        int edge;
    };
    for (const Case& c : {Case{10, 40}, Case{16, 64}, Case{0, 0}, Case{-3, 0}}) {
        SCOPED_TRACE(c.scale);
        platform::ImageList blockGfx(60, 60);
        GenerateGraphics(blockGfx, tiles, c.scale);
        ASSERT_EQ(blockGfx.Count(), 28);
        EXPECT_EQ(blockGfx.Width(), c.edge);
        for (int index = 0; index < 28; ++index)
            EXPECT_TRUE(SquareIs(blockGfx.Picture(index), 0, 0, c.edge, qRgba(0, 0, 0, 0)));
    }
}

// Start-up shows one scale, so only that tile set is decoded; the others
// follow when a scale is chosen.
TEST(TileSetsTest, DecodesOnlyTheSetsAskedFor) {
    TileSets tiles;
    ASSERT_TRUE(tiles.Load());
    EXPECT_EQ(tiles.SmallBlocks.Count() + tiles.MediumBlocks.Count() + tiles.LargeBlocks.Count(), 0);
    EXPECT_EQ(tiles.ForScale(20)->Count(), 7);
    EXPECT_EQ(tiles.SmallBlocks.Count() + tiles.LargeBlocks.Count(), 0);
}

// The colour-blind look loads its own art at every scale, the tiles its
// painter paints; the classic look comes back as it was, also for a set that
// was decoded before the change.
TEST(TileSetsTest, AChosenLookLoadsItsOwnArtForEveryScaleAndTheBlockPictures) {
    TileSets tiles;
    ASSERT_TRUE(tiles.Load());
    EXPECT_EQ(tiles.Look(), tilegen::TileLook::Classic);
    ASSERT_EQ(tiles.ForScale(20)->Count(), 7);
    for (tilegen::TileLook look : {tilegen::TileLook::ColourBlind, tilegen::TileLook::Classic}) {
        tiles.SetLook(look);
        EXPECT_EQ(tiles.Look(), look);
        for (int scale : {15, 20, 27}) {
            ASSERT_EQ(tiles.ForScale(scale)->Count(), 7);
            for (int tile = 0; tile < 7; ++tile)
                EXPECT_TRUE(
                    SquareShowsTile(tiles.ForScale(scale)->Picture(tile), 0, 0, tilegen::PaintTile(look, tile, scale)))
                    << tilegen::TileLookStem(look) << " tile " << tile << " at " << scale;
        }
    }

    tiles.SetLook(tilegen::TileLook::ColourBlind);
    platform::ImageList blockGfx(60, 60);
    GenerateGraphics(blockGfx, tiles, 20);
    // Shape 3 in rotation 1 has its first solid cell in box row 1, column 2.
    EXPECT_TRUE(SquareShowsTile(blockGfx.Picture(BlockPictureIndex(3, 1)), 20, 0,
                                tilegen::PaintTile(tilegen::TileLook::ColourBlind, 2, 20)));
}

// A scratch folder holding a copy of the program's tile art, which the tests
// below spoil; the program's own is built in.
struct ArtFolder {
    ArtFolder() {
        for (tilegen::TileLook look : tilegen::TileLooks)
            for (int scale : {15, 20, 27}) {
                QFile::copy(":/tiles/" + Name(look, scale), dir.filePath(Name(look, scale)));
                QFile::setPermissions(dir.filePath(Name(look, scale)), QFile::ReadOwner | QFile::WriteOwner);
            }
    }
    static QString Name(tilegen::TileLook look, int scale) {
        return QStringLiteral("%1%2.png").arg(QLatin1String(tilegen::TileLookStem(look))).arg(scale);
    }
    // The classic look's strip.
    QString Strip(int scale) const { return dir.filePath(Name(tilegen::TileLook::Classic, scale)); }
    QString Path() const { return dir.path() + "/"; }

    QTemporaryDir dir;
};

// Art that is missing or wrong is found at start-up, where the player is told
// which strip and why, in the system's words where it has them.
TEST(TileArtFailure, AStripThatIsMissingUnreadableOrWrongIsNamedWithTheReason) {
    using Places = testing_support::ReadOnlyPlaces;
    struct Case {
        const char* name;
        std::function<std::string(const ArtFolder&, Places&)> spoil;  // "" or why it cannot here
        std::string message;
    };
    const Case cases[] = {
        {"missing", [](const ArtFolder& art, Places&) { return QFile::remove(art.Strip(20)) ? "" : "cannot remove"; },
         "tiles20.png: No such file or directory"},
        {"no picture",
         [](const ArtFolder& art, Places&) {
             QFile file(art.Strip(15));
             return file.open(QIODevice::WriteOnly) && file.write("no picture") > 0 ? "" : "cannot write";
         },
         "tiles15.png: Unsupported image format"},
        {"wrong size",
         [](const ArtFolder& art, Places&) {
             QImage wide(8 * 27, 27, QImage::Format_RGB32);
             wide.fill(Qt::red);
             return wide.save(art.Strip(27)) ? "" : "cannot save";
         },
         "tiles27.png: The picture is 216 x 27 pixels, not 189 x 27"},
        {"unreadable",
         [](const ArtFolder& art, Places& places) {
             return places.MakeUnreadable(art.Strip(15).toStdString(), art.Path().toStdString());
         },
         "tiles15.png: Permission denied"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ArtFolder art;
        Places places;
        if (const std::string why = c.spoil(art, places); !why.empty()) KELMARO_CANNOT_RUN(why);
        TileSets tiles;
        const Result<void> loaded = tiles.Load(art.Path());
        places.Restore();
        ASSERT_FALSE(loaded);
        EXPECT_EQ(loaded.Error().Message(), "Failed to load " + art.Path().toStdString() + c.message);
    }
}

// Art that was there at start-up but cannot be decoded when first drawn (no
// box may interrupt the game then) is written to the standard error, and its
// set draws nothing.
TEST(TileArtFailure, AStripThatFailsWhenFirstDrawnIsWrittenToTheStandardError) {
    const ArtFolder art;
    testing_support::ReadOnlyPlaces places;
    TileSets tiles;
    ASSERT_TRUE(tiles.Load(art.Path()));
    if (const std::string why = places.MakeUnreadable(art.Strip(20).toStdString(), art.Path().toStdString());
        !why.empty())
        KELMARO_CANNOT_RUN(why);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(tiles.ForScale(20)->Count(), 0);
    places.Restore();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "kelmaro: Failed to load " + art.Path().toStdString() + "tiles20.png: Permission denied.\n");
    EXPECT_EQ(tiles.ForScale(27)->Count(), 7);
}

// A black playfield image at scale s with the block pictures for s.
class PlayfieldDrawingTest : public BlockGraphicsTest {
protected:
    void Prepare(int scale) {
        s = scale;
        image = QImage(11 * s, 25 * s, QImage::Format_RGB32);
        image.fill(Qt::black);
        GenerateGraphics(blockGfx, tiles, s);
    }
    // The square of playfield cell (column 1..11, row 0..24).
    bool CellShows(int column, int row, int shape) const {
        return SquareShowsTile(image, (column - 1) * s, row * s, Tile(s, shape));
    }
    bool CellIsBlack(int column, int row) const { return SquareIs(image, (column - 1) * s, row * s, s, Black); }
    int BlackCells() const {
        int count = 0;
        for (int row = 0; row < 25; ++row)
            for (int column = 1; column <= 11; ++column) count += CellIsBlack(column, row);
        return count;
    }

    int s = 0;
    QImage image;
    platform::Canvas canvas{image};
    platform::ImageList blockGfx;
};

TEST_F(PlayfieldDrawingTest, UprightBarAtEitherWallDrawsOnlyIntoItsColumn) {
    struct Case {
        std::uint8_t x;
        int column;
    };
    for (const Case& c : {Case{0, 1}, Case{10, 11}}) {
        SCOPED_TRACE(c.column);
        Prepare(20);
        const TBlockRec bar{.X = c.x, .Y = 5, .Shape = 1, .Rotation = 1};
        DrawBlock(canvas, blockGfx, bar, s);
        for (int row = 4; row <= 7; ++row) EXPECT_TRUE(CellShows(c.column, row, 1)) << row;
        EXPECT_EQ(BlackCells(), 275 - 4);
    }
}

TEST_F(PlayfieldDrawingTest, BlockOverSettledCellsDrawsAndErasesOnlyItsSolidCells) {
    Prepare(15);
    // Settled cells of shape 3 fill the T block's whole box (columns 3..6, rows 3..6).
    const TBlockRec tee{.X = 3, .Y = 4, .Shape = 6, .Rotation = 2};
    for (int column = 3; column <= 6; ++column)
        for (int row = 3; row <= 6; ++row) DrawSettledCell(canvas, tiles, s, column, row, 3);

    DrawBlock(canvas, blockGfx, tee, s);
    EraseBlock(canvas, tee, s);

    for (int boxRow = 1; boxRow <= 4; ++boxRow) {
        for (int boxCol = 1; boxCol <= 4; ++boxCol) {
            const int column = 3 + boxCol - 1, row = 4 + boxRow - 2;
            SCOPED_TRACE(testing::Message() << "cell " << column << "," << row);
            if (IsSolidCell(6, 2, boxRow, boxCol))
                EXPECT_TRUE(CellIsBlack(column, row));
            else
                EXPECT_TRUE(CellShows(column, row, 3));
        }
    }
    EXPECT_EQ(BlackCells(), 275 - 12);
}

TEST_F(PlayfieldDrawingTest, DrawingWithoutABlockOrAtAnUnknownScaleChangesNothing) {
    Prepare(20);
    DrawSettledCell(canvas, tiles, s, 2, 3, 4);
    const QImage before = image.copy();

    // Before the first game every field of the record is 0.
    const TBlockRec none{};
    DrawBlock(canvas, blockGfx, none, s);
    EraseBlock(canvas, none, s);
    // Empty cells and walls have no tile; an unknown scale has no set.
    DrawSettledCell(canvas, tiles, s, 1, 0, 0);
    DrawSettledCell(canvas, tiles, s, 1, 0, 255);
    DrawSettledCell(canvas, tiles, 10, 1, 0, 5);
    EXPECT_EQ(image, before);
}

TEST_F(PlayfieldDrawingTest, SettledCellLandsOnItsSquare) {
    Prepare(15);
    DrawSettledCell(canvas, tiles, s, 11, 24, 7);
    DrawSettledCell(canvas, tiles, s, 1, 0, 2);
    EXPECT_TRUE(SquareShowsTile(image, 150, 360, Tile(15, 7)));
    EXPECT_TRUE(SquareShowsTile(image, 0, 0, Tile(15, 2)));
    EXPECT_EQ(BlackCells(), 273);
}

class PreviewTest : public BlockGraphicsTest {
protected:
    void Prepare(int scale) {
        s = scale;
        preview.resize(4 * s, 4 * s);
        GenerateGraphics(blockGfx, tiles, s);
        // Leftovers from earlier drawing, which the preview must paint over.
        preview.GetCanvas().SetBrushColor(Qt::white);
        preview.GetCanvas().FillRect({0, 0, 4 * s, 4 * s});
    }

    int s = 0;
    platform::ImageControl preview;
    platform::ImageList blockGfx;
};

TEST_F(PreviewTest, ShowsRotationOneOfTheNextShapeAtTheTopLeft) {
    Prepare(27);
    DrawNextBlock(preview, blockGfx, TBlockRec{.Shape = 4, .NextShape = 1, .Rotation = 2});

    // The upright bar stands in box column 2: s pixels right of the left edge.
    const QImage shown = preview.Picture();
    for (int row = 0; row < 4; ++row) {
        SCOPED_TRACE(row);
        EXPECT_TRUE(SquareShowsTile(shown, s, row * s, Tile(s, 1)));
        for (int col : {0, 2, 3}) EXPECT_TRUE(SquareIs(shown, col * s, row * s, s, Black));
    }
}

TEST_F(PreviewTest, NoNextShapeOrClearingLeavesItBlack) {
    Prepare(20);
    DrawNextBlock(preview, blockGfx, TBlockRec{.NextShape = 0});
    EXPECT_TRUE(SquareIs(preview.Picture(), 0, 0, 4 * s, Black));

    DrawNextBlock(preview, blockGfx, TBlockRec{.NextShape = 7});
    ASSERT_FALSE(SquareIs(preview.Picture(), 0, 0, 4 * s, Black));
    ClearNextBlock(preview);
    EXPECT_TRUE(SquareIs(preview.Picture(), 0, 0, 4 * s, Black));
}

}  // namespace
}  // namespace kelmaro
