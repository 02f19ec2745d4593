#pragma once
#include <chrono>

namespace bench {

// Processor time (user + system, from getrusage) against wall time since
// the meter started.
class CpuMeter {
public:
    CpuMeter();
    void Restart();
    double WallSeconds() const;
    double CpuSeconds() const;
    // Share of one core used per wall second, in percent.
    double PercentOfOneCore() const;
    // The same for the calling thread alone (the game loop's thread, without
    // the sound library's mixing thread).
    double ThreadPercentOfOneCore() const;

private:
    std::chrono::steady_clock::time_point wallStart_;
    double cpuStart_ = 0;
    double threadCpuStart_ = 0;
};

}  // namespace bench
