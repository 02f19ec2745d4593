#include "ui/window/BlockGraphics.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QString>
#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "game/BlockShapes.h"
#include "platform/StandardError.h"
#include "settings/Options.h"
#include "tools/tilegen/TilePainter.h"

namespace kelmaro {
namespace {

constexpr int TileScales[3] = {SmallBlockScale, MediumBlockScale, LargeBlockScale};

QString TileStripPath(const QString& folder, tilegen::TileLook look, int scale) {
    return folder + QStringLiteral("%1%2.png").arg(QLatin1String(tilegen::TileLookStem(look))).arg(scale);
}

// Qt's reason is in the player's language already.
Failure StripFailure(const QString& path, Words reason) {
    return Failure::FailedToLoad(path.toStdString(), std::move(reason));
}
Failure StripFailure(const QString& path, const QString& qtReason) {
    return StripFailure(path, qtReason.toStdString());
}

// Why a strip of this size cannot be cut into the set's tiles; nothing when it can.
std::optional<Words> WrongSize(QSize size, int edge) {
    if (size == QSize(edge * ShapeCount, edge)) return std::nullopt;
    //: Why a picture of the game's blocks was not loaded (a damaged installation): its width and height
    //: in pixels (%1, %2), then the size it must have (%3, %4).
    return Words(KELMARO_TEXT("kelmaro::Failure", "The picture is %1 x %2 pixels, not %3 x %4"),
                 {Words::Number(size.width()), Words::Number(size.height()), Words::Number(edge * ShapeCount),
                  Words::Number(edge)});
}

// The strip at path, checked to be seven tiles of edge pixels side by side:
// decoded whole, or (sizeOnly) read only as far as its size, giving a null
// picture.
Result<QImage> ReadTileStrip(const QString& path, int edge, bool sizeOnly) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return StripFailure(path, file.errorString());
    QImageReader reader(&file);
    const QImage strip = sizeOnly ? QImage() : reader.read();
    const QSize size = sizeOnly ? reader.size() : strip.size();
    if (sizeOnly ? !size.isValid() : strip.isNull()) return StripFailure(path, reader.errorString());
    if (std::optional<Words> wrong = WrongSize(size, edge)) return StripFailure(path, std::move(*wrong));
    return strip;
}

// Cuts the strip into the list. Leaves the list empty when the strip cannot
// be decoded or has the wrong size.
void LoadTileStrip(platform::ImageList& set, const QString& path) {
    set.Clear();
    const int edge = set.Width();
    const Result<QImage> strip = ReadTileStrip(path, edge, false);
    if (!strip) return platform::WriteToStandardError(strip.Error());
    for (int tile = 0; tile < ShapeCount; ++tile) set.AddMasked(strip->copy(tile * edge, 0, edge, edge));
}

bool IsShape(int shape) { return shape >= 1 && shape <= ShapeCount; }

// The first rotation before this one of the shape whose solid cells are the
// same; 0 when there is none.
int EarlierRotationWithSameCells(int shape, int rotation) {
    for (int earlier = 1; earlier < rotation; ++earlier) {
        bool same = true;
        for (int row = 1; row <= BoxSize && same; ++row)
            for (int col = 1; col <= BoxSize && same; ++col)
                same = IsSolidCell(shape, earlier, row, col) == IsSolidCell(shape, rotation, row, col);
        if (same) return earlier;
    }
    return 0;
}

}  // namespace

Result<void> TileSets::Load(const QString& folder) {
    folder_ = folder;
    for (tilegen::TileLook look : tilegen::TileLooks)
        for (int scale : TileScales)
            if (const Result<QImage> strip = ReadTileStrip(TileStripPath(folder_, look, scale), scale, true); !strip)
                return strip.Error();
    return {};
}

void TileSets::SetLook(tilegen::TileLook look) {
    if (look == look_) return;
    look_ = look;
    for (platform::ImageList* set : {&SmallBlocks, &MediumBlocks, &LargeBlocks, &painted_}) set->Clear();
    std::fill(std::begin(decoded_), std::end(decoded_), false);
}

const platform::ImageList* TileSets::ForScale(int scale) const {
    platform::ImageList* const sets[3] = {&SmallBlocks, &MediumBlocks, &LargeBlocks};
    for (int i = 0; i < 3; ++i) {
        if (TileScales[i] != scale) continue;
        if (!decoded_[i]) {
            decoded_[i] = true;  // art that fails to load is reported once and stays empty
            LoadTileStrip(*sets[i], TileStripPath(folder_, look_, scale));
        }
        return sets[i];
    }
    return nullptr;
}

const platform::ImageList* TileSets::ForCellSize(int pixels) const {
    if (const platform::ImageList* art = ForScale(pixels)) return art;
    if (pixels < 1) return nullptr;
    if (painted_.Width() != pixels || painted_.Count() != ShapeCount) {
        painted_.SetSize(pixels, pixels);
        const QImage strip = tilegen::PaintTileStrip(look_, pixels);
        for (int tile = 0; tile < ShapeCount; ++tile) painted_.AddMasked(strip.copy(tile * pixels, 0, pixels, pixels));
    }
    return &painted_;
}

int BlockPictureIndex(int shape, int rotation) {
    if (!IsShape(shape) || rotation < 1 || rotation > RotationCount) return -1;
    return (shape - 1) * RotationCount + (rotation - 1);
}

void GenerateGraphics(platform::ImageList& blockGfx, const TileSets& tiles, int scale) {
    GenerateGraphics(blockGfx, tiles.ForScale(scale), scale);
}

void GenerateGraphics(platform::ImageList& blockGfx, const platform::ImageList* tileSet, int scale) {
    // A scale of 0 or below can only come from a hand-edited settings file; it
    // gives empty pictures rather than images of negative size.
    const int edge = std::max(0, BoxSize * scale);
    QImage scratch(edge, edge, QImage::Format_RGB32);
    platform::Canvas canvas(scratch);

    blockGfx.SetSize(edge, edge);
    for (int shape = 1; shape <= ShapeCount; ++shape) {
        for (int rotation = 1; rotation <= RotationCount; ++rotation) {
            // Rotations with the same cells (all four of shape 7, two pairs of
            // others) share one picture's pixels.
            if (const int same = EarlierRotationWithSameCells(shape, rotation); same > 0) {
                blockGfx.AddSameAs(BlockPictureIndex(shape, same));
                continue;
            }
            scratch.fill(Qt::black);
            if (tileSet) {
                for (int row = 1; row <= BoxSize; ++row)
                    for (int col = 1; col <= BoxSize; ++col)
                        if (IsSolidCell(shape, rotation, row, col))
                            tileSet->Draw(canvas, (col - 1) * scale, (row - 1) * scale, shape - 1);
            }
            blockGfx.AddMasked(scratch);
        }
    }
}

void DrawBlock(platform::Canvas& playfield, const platform::ImageList& blockGfx, const TBlockRec& block, int scale) {
    const int picture = BlockPictureIndex(block.Shape, block.Rotation);
    if (picture < 0) return;
    blockGfx.Draw(playfield, (block.X - 1) * scale, (block.Y - 1) * scale, picture);
}

void EraseBlock(platform::Canvas& playfield, const TBlockRec& block, int scale) {
    // A record that holds no block (all zero before the first game) has no cells
    // to erase; reading the shape table with it would run off the table.
    if (BlockPictureIndex(block.Shape, block.Rotation) < 0) return;
    playfield.SetBrushColor(Qt::black);
    for (int row = 1; row <= BoxSize; ++row) {
        for (int col = 1; col <= BoxSize; ++col) {
            if (!IsSolidCell(block.Shape, block.Rotation, row, col)) continue;
            const int left = (block.X + col - 2) * scale;
            const int top = (block.Y + row - 2) * scale;
            playfield.FillRect({left, top, left + scale, top + scale});
        }
    }
}

void DrawNextBlock(platform::ImageControl& preview, const platform::ImageList& blockGfx, const TBlockRec& block) {
    ClearNextBlock(preview);
    // Rotation 1 of the next shape, its box at the preview's top-left corner.
    blockGfx.Draw(preview.GetCanvas(), 0, 0, BlockPictureIndex(block.NextShape, 1));
    preview.Refresh();
}

void ClearNextBlock(platform::ImageControl& preview) {
    // The whole bitmap, in its own pixels (the screen's in full screen).
    platform::Canvas& canvas = preview.GetCanvas();
    canvas.SetBrushColor(Qt::black);
    canvas.FillRect(canvas.ClipRect());
}

void GenerateLandingTiles(platform::ImageList& landingTiles, const platform::ImageList* tileSet, int scale) {
    landingTiles.SetSize(std::max(0, scale), std::max(0, scale));
    if (!tileSet) return;
    for (int tile = 0; tile < tileSet->Count(); ++tile) {
        QImage dimmed = tileSet->Picture(tile).convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < dimmed.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(dimmed.scanLine(y));
            // Never pure black, which the list takes for transparent.
            for (int x = 0; x < dimmed.width(); ++x)
                line[x] = qRgb(std::max(1, qRed(line[x]) / 3), std::max(1, qGreen(line[x]) / 3),
                               std::max(1, qBlue(line[x]) / 3));
        }
        landingTiles.AddMasked(dimmed);
    }
}

void RedrawLandingCells(platform::Canvas& playfield, const platform::ImageList& landingTiles, int scale,
                        const BlockCells& clear, const BlockCells& show, int shape) {
    playfield.SetBrushColor(Qt::black);
    for (const WellCell& cell : clear) {
        const int left = (cell.Column - 1) * scale, top = cell.Row * scale;
        playfield.FillRect({left, top, left + scale, top + scale});
    }
    if (!IsShape(shape)) return;
    for (const WellCell& cell : show)
        landingTiles.Draw(playfield, (cell.Column - 1) * scale, cell.Row * scale, shape - 1);
}

void DrawSettledCell(platform::Canvas& playfield, const TileSets& tiles, int scale, int column, int row,
                     std::uint8_t cell) {
    DrawSettledCell(playfield, tiles.ForScale(scale), scale, column, row, cell);
}

void DrawSettledCell(platform::Canvas& playfield, const platform::ImageList* tileSet, int scale, int column, int row,
                     std::uint8_t cell) {
    if (!tileSet || !IsShape(cell)) return;
    tileSet->Draw(playfield, (column - 1) * scale, row * scale, cell - 1);
}

}  // namespace kelmaro
