/*
 * Measures by difference: Restart stores three starting readings, and each query subtracts them
 * from a fresh one, so queries can be repeated without stopping the meter.
 */
#include "bench/CpuMeter.h"

#include <sys/resource.h>

namespace bench {
namespace {

double CpuSecondsOf(int who) {
    rusage usage{};
    getrusage(who, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double ProcessCpuSeconds() { return CpuSecondsOf(RUSAGE_SELF); }
double ThreadCpuSeconds() { return CpuSecondsOf(RUSAGE_THREAD); }

}  // namespace

CpuMeter::CpuMeter() { Restart(); }

void CpuMeter::Restart() {
    wallStart_ = std::chrono::steady_clock::now();
    cpuStart_ = ProcessCpuSeconds();
    threadCpuStart_ = ThreadCpuSeconds();
}

double CpuMeter::WallSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart_).count();
}

double CpuMeter::CpuSeconds() const { return ProcessCpuSeconds() - cpuStart_; }

// Covers all threads, so it can pass 100: 3 s of processor time in 2 s of wall time gives 150.
double CpuMeter::PercentOfOneCore() const {
    const double wall = WallSeconds();
    return wall > 0 ? 100.0 * CpuSeconds() / wall : 0.0;
}

double CpuMeter::ThreadPercentOfOneCore() const {
    const double wall = WallSeconds();
    // The reading belongs to the calling thread, so Restart must have run on that same thread.
    return wall > 0 ? 100.0 * (ThreadCpuSeconds() - threadCpuStart_) / wall : 0.0;
}

}  // namespace bench
