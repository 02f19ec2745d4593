#pragma once
#include <cstdint>
#include <string>

#include "settings/KeyActions.h"

namespace kelmaro {

// The three block scales the game draws, in pixels per cell.
constexpr std::int32_t SmallBlockScale = 15;
constexpr std::int32_t MediumBlockScale = 20;
constexpr std::int32_t LargeBlockScale = 27;

// The levels a game may start at.
constexpr std::uint8_t LowestStartLevel = 1;
constexpr std::uint8_t HighestStartLevel = 10;

// Every user setting. Texts are single-byte (Windows-1252) strings. The last
// five fields are the game's additions; their defaults play as the game
// always has.
struct TOptionsRec {
    std::uint8_t BlockRotation = 1;  // 1 counter-clockwise, 2 (and any other) clockwise
    bool NextBlock = true;
    bool AutoPause = true;
    bool Countdown = true;
    bool Smooth = true;
    std::int32_t BlockScale = SmallBlockScale;  // 15, 20 or 27 pixels per cell
    bool SoundEnabled = true;
    bool SoundRotate = true;
    bool SoundPlace = true;
    bool SoundDrop = true;
    bool SoundZap = true;
    bool SoundLevel = true;
    bool SoundClear = true;
    std::string SoundScheme = "Default";
    bool MusicEnabled = false;
    bool MusicMute = true;
    KeyBindings Keys = DesignKeys;               // the six actions' keys, all different
    std::uint8_t StartLevel = LowestStartLevel;  // a new game starts at this level, 1 to 10
    bool LandingPreview = false;                 // dim tiles where a drop would put the falling block
    bool ColourBlindTiles = false;               // the tiles colour-blind players tell apart
    bool KeepKeyPresses = false;                 // every press of a step acts, not only the last

    bool operator==(const TOptionsRec&) const = default;
};

}  // namespace kelmaro
