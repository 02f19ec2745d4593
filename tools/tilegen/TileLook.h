#pragma once
#include <array>

// The looks of the block tiles. Each is painted by TilePainter and committed
// under assets/tiles as <stem><size>.png for the three block scales.
namespace tilegen {

enum class TileLook {
    Classic,      // the game's own bevelled, finely textured tiles
    ColourBlind,  // colours colour-blind players tell apart, and a mark per shape
};

inline constexpr std::array<TileLook, 2> TileLooks = {TileLook::Classic, TileLook::ColourBlind};

// The sizes whose art is committed: the three block scales.
inline constexpr std::array<int, 3> CommittedSizes = {15, 20, 27};

// "tiles" for the classic look (tiles15.png ...), "colourblind" for the other.
constexpr const char* TileLookStem(TileLook look) { return look == TileLook::Classic ? "tiles" : "colourblind"; }

}  // namespace tilegen
