#pragma once
#include <random>

namespace kelmaro::platform {

// The game's source of random numbers.
class Random {
public:
    // Seeds the generator from the clock.
    void Randomize();
    // A uniform integer from 0 to n - 1 (0 for n below 1).
    int Int(int n);

private:
    std::mt19937 generator_;
};

}  // namespace kelmaro::platform
