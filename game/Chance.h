#pragma once
#include <random>

// The chance that deals the shapes. The program seeds it from the clock at
// the start of every game; tests deal the shapes they choose.
namespace kelmaro {

class Chance {
public:
    virtual ~Chance() = default;
    // Seeds the generator for a new game.
    virtual void Randomize() = 0;
    // A uniform integer from 0 to n - 1 (0 for n below 1).
    virtual int RandomInt(int n) = 0;
};

// The program's chance: a Mersenne twister seeded from the clock.
class ClockSeededChance : public Chance {
public:
    void Randomize() override;
    int RandomInt(int n) override;

private:
    std::mt19937 generator_;
};

}  // namespace kelmaro
