#include "game/Chance.h"

#include <chrono>

namespace kelmaro {

void ClockSeededChance::Randomize() {
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    generator_.seed(static_cast<std::mt19937::result_type>(now ^ (now >> 32)));
}

int ClockSeededChance::RandomInt(int n) {
    if (n < 1) return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(generator_);
}

}  // namespace kelmaro
