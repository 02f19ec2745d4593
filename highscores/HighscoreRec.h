#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace kelmaro {

// Room for the texts in a highscore record; longer texts keep their start.
constexpr std::size_t HighscoreNameCapacity = 20;
constexpr std::size_t HighscoreTimeCapacity = 8;

// One entry of the highscore table; also the running game's counters.
// Texts are single-byte (Windows-1252) strings.
struct THighscoreRec {
    std::string Name;  // at most 20 characters
    std::int32_t Score = 0;
    std::int32_t Lines = 0;
    std::int32_t Level = 0;
    std::string Time;  // at most 8 characters
};

}  // namespace kelmaro
