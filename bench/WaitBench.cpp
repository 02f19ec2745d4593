// The game's 20-ms wait on its own, in real time: how much processor the
// sleeping wait costs and how late each wait ends.
//
//   bench_wait [seconds] [--unix-dispatcher]
#include <chrono>
#include <cstdio>
#include <vector>

#include "bench/BenchEnvironment.h"
#include "bench/CountingClock.h"
#include "bench/CpuMeter.h"
#include "bench/Figures.h"
#include "game/Delay.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"

namespace platform = kelmaro::platform;

namespace {

constexpr std::uint32_t StepMs = 20;
constexpr double CpuTargetPercent = 1.0;
constexpr double MeanOvershootTargetMs = 0.5;
constexpr double P99OvershootTargetMs = 2.0;

}  // namespace

int main(int argc, char** argv) {
    bench::PrepareEnvironment(argc, argv);
    const double seconds = bench::NumberFromArguments(argc, argv, 10.0);

    platform::QtDialogs dialogs{QString()};
    platform::Application app(argc, argv, dialogs);
    bench::CountingClock clock(platform::CurrentClock());
    platform::SetClock(&clock);

    using Clock = std::chrono::steady_clock;
    std::vector<double> overshootMs;
    overshootMs.reserve(static_cast<std::size_t>(seconds * 1000 / StepMs) + 1);

    bench::CpuMeter cpu;
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    while (Clock::now() < end) {
        const auto before = Clock::now();
        kelmaro::Delay(StepMs);
        const double tookMs = std::chrono::duration<double, std::milli>(Clock::now() - before).count();
        overshootMs.push_back(tookMs - StepMs);
    }
    const double cpuPercent = cpu.PercentOfOneCore();
    const double wall = cpu.WallSeconds();
    platform::SetClock(nullptr);

    const bench::Summary s = bench::Summarize(overshootMs);
    std::printf("bench_wait: %zu waits of %u ms in %.2f s, event dispatcher %s, game's clock\n", s.count, StepMs, wall,
                bench::EventDispatcherName());
    std::printf("  cpu per wall second: %.3f%% of one core        (target < %.1f%%: %s)\n", cpuPercent,
                CpuTargetPercent, bench::Verdict(cpuPercent < CpuTargetPercent));
    std::printf("  overshoot mean:      %+.3f ms                  (target < %.1f ms: %s)\n", s.mean,
                MeanOvershootTargetMs, bench::Verdict(s.mean < MeanOvershootTargetMs));
    std::printf("  overshoot p99:       %+.3f ms                  (target < %.1f ms: %s)\n", s.p99,
                P99OvershootTargetMs, bench::Verdict(s.p99 < P99OvershootTargetMs));
    std::printf("  overshoot min/max:   %+.3f / %+.3f ms; sleeps per wait %.2f\n", s.min, s.max,
                s.count ? static_cast<double>(clock.sleeps) / static_cast<double>(s.count) : 0.0);
    return 0;
}
