#pragma once
#include <cstdint>
#include <string>

namespace kelmaro {

// The three block scales the game draws, in pixels per cell.
constexpr std::int32_t SmallBlockScale = 15;
constexpr std::int32_t MediumBlockScale = 20;
constexpr std::int32_t LargeBlockScale = 27;

// Every user setting. Texts are single-byte (Windows-1252) strings.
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
    bool UseGamePads = true;  // the game's addition: game pads act as the game's keys

    bool operator==(const TOptionsRec&) const = default;
};

}  // namespace kelmaro
