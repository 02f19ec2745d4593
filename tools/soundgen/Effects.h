#pragma once
#include <array>
#include <string>
#include <vector>

#include "Synth.h"

namespace soundgen {

// The six effects of one scheme, in the game's event order: Rotate, Place,
// Drop, Zap, Level, Clear.
struct Scheme {
    std::string name;
    std::array<Samples, 6> effects;
};

inline constexpr std::array<const char*, 6> EventNames = {"Rotate", "Place", "Drop", "Zap", "Level", "Clear"};

// "Default": soft, rounded sounds. "Chiptune": square waves and noise, as an
// old handheld would play them.
Scheme DefaultScheme();
Scheme ChiptuneScheme();

}  // namespace soundgen
