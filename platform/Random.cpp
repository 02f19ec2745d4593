#include "platform/Random.h"

#include <chrono>
#include <random>

namespace kelmaro::platform {

namespace {

std::mt19937& Generator() {
    static std::mt19937 generator;
    return generator;
}

}  // namespace

void Randomize() {
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    Generator().seed(static_cast<std::mt19937::result_type>(now ^ (now >> 32)));
}

int RandomInt(int n) {
    if (n < 1) return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(Generator());
}

}  // namespace kelmaro::platform
