#include "ui/window/BlockGraphics.h"

#include <QFile>
#include <QImage>
#include <QString>
#include <algorithm>

#include "game/BlockShapes.h"
#include "settings/Options.h"

namespace kelmaro {
namespace {

// Cuts a strip of seven tiles, side by side, into the list. Leaves the list
// empty when the strip is missing or has the wrong size.
bool LoadTileStrip(platform::ImageList& set, const QString& path) {
    set.Clear();
    const QImage strip(path);
    const int edge = set.Width();
    if (strip.isNull() || strip.width() != edge * ShapeCount || strip.height() != edge) {
        qWarning("Kelmaro: the tile set %s could not be loaded (%s); its blocks stay blank", qPrintable(path),
                 strip.isNull() ? "missing or unreadable" : "wrong size");
        return false;
    }
    for (int tile = 0; tile < ShapeCount; ++tile) set.AddMasked(strip.copy(tile * edge, 0, edge, edge));
    return true;
}

bool IsShape(int shape) { return shape >= 1 && shape <= ShapeCount; }

QString TileStripPath(tilegen::TileLook look, int scale) {
    return QStringLiteral(":/tiles/%1%2.png").arg(QLatin1String(tilegen::TileLookStem(look))).arg(scale);
}

constexpr int TileScales[3] = {SmallBlockScale, MediumBlockScale, LargeBlockScale};

}  // namespace

bool TileSets::Load() {
    bool all = true;
    for (tilegen::TileLook look : tilegen::TileLooks)
        for (int scale : TileScales) all = QFile::exists(TileStripPath(look, scale)) && all;
    return all;
}

void TileSets::SetLook(tilegen::TileLook look) {
    if (look == look_) return;
    look_ = look;
    for (platform::ImageList* set : {&SmallBlocks, &MediumBlocks, &LargeBlocks}) set->Clear();
    std::fill(std::begin(decoded_), std::end(decoded_), false);
}

const platform::ImageList* TileSets::ForScale(int scale) const {
    platform::ImageList* const sets[3] = {&SmallBlocks, &MediumBlocks, &LargeBlocks};
    for (int i = 0; i < 3; ++i) {
        if (TileScales[i] != scale) continue;
        if (!decoded_[i]) {
            decoded_[i] = true;  // art that fails to load is reported once and stays empty
            LoadTileStrip(*sets[i], TileStripPath(look_, scale));
        }
        return sets[i];
    }
    return nullptr;
}

int BlockPictureIndex(int shape, int rotation) {
    if (!IsShape(shape) || rotation < 1 || rotation > RotationCount) return -1;
    return (shape - 1) * RotationCount + (rotation - 1);
}

void GenerateGraphics(platform::ImageList& blockGfx, const TileSets& tiles, int scale) {
    // A scale of 0 or below can only come from a hand-edited settings file; it
    // gives empty pictures rather than images of negative size.
    const int edge = std::max(0, BoxSize * scale);
    QImage scratch(edge, edge, QImage::Format_RGB32);
    platform::Canvas canvas(scratch);
    const platform::ImageList* tileSet = tiles.ForScale(scale);

    blockGfx.SetSize(edge, edge);
    for (int shape = 1; shape <= ShapeCount; ++shape) {
        for (int rotation = 1; rotation <= RotationCount; ++rotation) {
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
    platform::Canvas& canvas = preview.GetCanvas();
    canvas.SetBrushColor(Qt::black);
    canvas.FillRect({0, 0, preview.width(), preview.height()});
}

void DrawSettledCell(platform::Canvas& playfield, const TileSets& tiles, int scale, int column, int row,
                     std::uint8_t cell) {
    const platform::ImageList* tileSet = tiles.ForScale(scale);
    if (!tileSet || !IsShape(cell)) return;
    tileSet->Draw(playfield, (column - 1) * scale, row * scale, cell - 1);
}

}  // namespace kelmaro
