#pragma once
// Drawing the blocks: the tile sets, the 28 composed block pictures, the falling
// block on the playfield image and the next block in the preview. Every routine
// takes the block scale s (pixels per cell) at each call, so a change of scale
// in the middle of a game simply carries on at the new size.
#include <QString>
#include <cstdint>

#include "base/Failure.h"
#include "game/BlockCells.h"
#include "game/BlockRecord.h"
#include "platform/Canvas.h"
#include "platform/ImageControl.h"
#include "platform/ImageList.h"
#include "tools/tilegen/TileLook.h"

namespace kelmaro {

// The three sets of seven square tiles that come with the program; tile n - 1
// belongs to shape n. Each set is decoded from the art built into the program
// the first time it is asked for, so that start-up decodes only the one it shows.
// The art is that of one look: the classic tiles unless another is chosen.
struct TileSets {
    mutable platform::ImageList SmallBlocks{15, 15};
    mutable platform::ImageList MediumBlocks{20, 20};
    mutable platform::ImageList LargeBlocks{27, 27};

    // Checks that the art of the three sets of every look is there: a strip
    // of seven tiles side by side for each look and scale ("tiles15.png",
    // "colourblind15.png" and so on) in folder, which is the art built into
    // the program unless a test names another. Only each picture's size is
    // read here. The first strip that is missing, unreadable or of the wrong
    // size fails ("Failed to load <path>" and why). A set whose art is wrong
    // stays empty and draws nothing.
    Result<void> Load(const QString& folder = QStringLiteral(":/tiles/"));

    // The set for a block scale of 15, 20 or 27, decoded on first use; nullptr
    // for any other scale. Art that fails to decode then is written to the
    // standard error, as a box would interrupt the game that draws it.
    const platform::ImageList* ForScale(int scale) const;

    // The set for cells of any edge in pixels (1 or more): the art above at
    // 15, 20 and 27, otherwise painted in the look by our tile painter (the
    // last size painted is kept). Full screen draws with these.
    const platform::ImageList* ForCellSize(int pixels) const;

    // Chooses the look of the tiles. A new look empties the three sets, which
    // decode its art when next asked for; the block pictures then need
    // GenerateGraphics and the playfield a repaint. The same look again keeps
    // what is decoded.
    void SetLook(tilegen::TileLook look);
    tilegen::TileLook Look() const { return look_; }

private:
    QString folder_ = QStringLiteral(":/tiles/");
    tilegen::TileLook look_ = tilegen::TileLook::Classic;
    mutable bool decoded_[3] = {false, false, false};
    mutable platform::ImageList painted_{0, 0};
};

// The picture number of a shape (1..7) in a rotation (1..4) in the block
// pictures; -1 for anything else, which draws nothing.
int BlockPictureIndex(int shape, int rotation);

// Rebuilds blockGfx as 28 pictures of 4s x 4s, shape 1 rotations 1..4 first.
// Black is transparent; a scale without a tile set gives wholly transparent pictures.
void GenerateGraphics(platform::ImageList& blockGfx, const TileSets& tiles, int scale);
// The same from the tiles of a set (none: transparent) for cells of `scale` pixels.
void GenerateGraphics(platform::ImageList& blockGfx, const platform::ImageList* tileSet, int scale);

// Draws the block's picture with its box at ((X - 1)s, (Y - 1)s); the box's empty
// cells leave what lies beneath untouched.
void DrawBlock(platform::Canvas& playfield, const platform::ImageList& blockGfx, const TBlockRec& block, int scale);

// Paints the block's four solid cells black, and nothing else of its box.
void EraseBlock(platform::Canvas& playfield, const TBlockRec& block, int scale);

// Shows the next shape in rotation 1 in the black preview and repaints it at once.
// A NextShape outside 1..7 (0 before the first game) leaves the preview black.
void DrawNextBlock(platform::ImageControl& preview, const platform::ImageList& blockGfx, const TBlockRec& block);

// Paints the whole preview black; the screen shows it at the next repaint.
void ClearNextBlock(platform::ImageControl& preview);

// Rebuilds landingTiles as the seven tiles of a set (for cells of `scale`
// pixels) dimmed to a third of their brightness: what the landing preview
// shows, in the tiles' own look. Without a set the list stays empty.
void GenerateLandingTiles(platform::ImageList& landingTiles, const platform::ImageList* tileSet, int scale);

// The landing preview moves: paints the cells to clear black, and the cells
// to show with the dimmed tile of the falling block's shape.
void RedrawLandingCells(platform::Canvas& playfield, const platform::ImageList& landingTiles, int scale,
                        const BlockCells& clear, const BlockCells& show, int shape);

// Draws the tile of a settled playfield cell (column 1..11, row 0..24) holding
// `cell`; empty cells, walls and scales without a tile set draw nothing.
void DrawSettledCell(platform::Canvas& playfield, const TileSets& tiles, int scale, int column, int row,
                     std::uint8_t cell);
void DrawSettledCell(platform::Canvas& playfield, const platform::ImageList* tileSet, int scale, int column, int row,
                     std::uint8_t cell);

}  // namespace kelmaro
