#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace kelmaro {

// The six sound events, each also the base name of its WAV file. The game
// counts them 1 to 6; here they are indexed from 0 in the same order.
inline constexpr std::array<std::string_view, 6> SoundNames = {"Rotate", "Place", "Drop", "Zap", "Level", "Clear"};

// Index into SoundNames of an event name, compared exactly (letter case
// included); nothing for any other name.
inline std::optional<std::size_t> SoundIndex(std::string_view name) {
    for (std::size_t i = 0; i < SoundNames.size(); ++i)
        if (SoundNames[i] == name) return i;
    return std::nullopt;
}

}  // namespace kelmaro
