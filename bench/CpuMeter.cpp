#include "bench/CpuMeter.h"

#include <sys/resource.h>

namespace bench {
namespace {

double ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

}  // namespace

CpuMeter::CpuMeter() { Restart(); }

void CpuMeter::Restart() {
    wallStart_ = std::chrono::steady_clock::now();
    cpuStart_ = ProcessCpuSeconds();
}

double CpuMeter::WallSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart_).count();
}

double CpuMeter::CpuSeconds() const { return ProcessCpuSeconds() - cpuStart_; }

double CpuMeter::PercentOfOneCore() const {
    const double wall = WallSeconds();
    return wall > 0 ? 100.0 * CpuSeconds() / wall : 0.0;
}

}  // namespace bench
