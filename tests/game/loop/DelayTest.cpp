/*
 * Tests the game's blocking wait, which reads the clock, dispatches messages and sleeps through
 * the installed game window. The window here forwards those calls to the platform, so a simulated
 * clock can drive them exactly; the last test creates no simulated clock and measures real time
 * and processor use.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>

#include "game/Delay.h"
#include "game/GameWindow.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "tests/support/SimulatedTime.h"

namespace platform = kelmaro::platform;

namespace {

using kelmaro::testing_support::SimulatedTime;

// The game waits through its window; this one passes the waits to the
// platform, whose clock the test replaces.
class PlatformWaits : public kelmaro::QuietWindow {
public:
    PlatformWaits() { kelmaro::SetGameWindow(this); }
    // Uninstalls the window before it is destroyed, so the game keeps no pointer to a dead object.
    ~PlatformWaits() override { kelmaro::SetGameWindow(nullptr); }
    std::uint32_t TickCount() override { return platform::GetTickCount(); }
    void ProcessMessages() override { platform::ProcessMessages(); }
    void WaitForEvents(std::uint32_t timeoutMs) override { platform::WaitForEvents(timeoutMs); }
};

// Counts the sleeps that a wait asks for.
class CountingTime : public SimulatedTime {
public:
    using SimulatedTime::SimulatedTime;
    // Counts first, then passes the sleep on, since simulated time must still move for the wait to
    // end.
    void WaitForEvents(std::uint32_t timeoutMs) override {
        ++waits;
        SimulatedTime::WaitForEvents(timeoutMs);
    }
    int waits = 0;
};

TEST(DelayTest, WaitsItsTimeDispatchingAtLeastOnceAndSleepingOnce) {
    CountingTime time;
    PlatformWaits window;
    int dispatched = 0;
    time.At(0, [&] { ++dispatched; });
    kelmaro::Delay(20);
    EXPECT_EQ(time.Elapsed(), 20u);
    EXPECT_EQ(dispatched, 1);
    EXPECT_EQ(time.waits, 1) << "the wait sleeps for the rest of its time instead of spinning";

    kelmaro::Delay(0);  // still dispatches once
    EXPECT_EQ(time.Elapsed(), 20u);
}

TEST(DelayTest, InputArrivingMidWaitRunsInsideItAndTheWaitStillEndsOnTime) {
    SimulatedTime time;
    PlatformWaits window;
    std::uint32_t seenAt = 0;
    // The input falls inside the 20 ms, so the wait has to wake at 7, run it, and then sleep only
    // for the remaining 13.
    time.At(7, [&] { seenAt = time.Elapsed(); });
    kelmaro::Delay(20);
    EXPECT_EQ(seenAt, 7u);
    EXPECT_EQ(time.Elapsed(), 20u);
}

TEST(DelayTest, WaitAcrossTheTickCountersWrapEndsAfterItsTime) {
    // The counter starts 16 ticks before it wraps to 0, so the wait ends at 50 - 16 = 34, a
    // smaller number than its start.
    SimulatedTime time(0xFFFFFFF0u);
    PlatformWaits window;
    kelmaro::Delay(50);
    EXPECT_EQ(time.Now(), 0xFFFFFFF0u + 50u);  // wrapped to 34
    EXPECT_EQ(time.Elapsed(), 50u);
}

// User plus system time of the whole process, in seconds; time spent asleep adds nothing to it.
double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

TEST(DelayTest, RealWaitSleepsInsteadOfSpinning) {
    PlatformWaits window;
    const std::uint32_t start = platform::GetTickCount();
    const double cpuBefore = CpuSeconds();
    // 15 waits of 20 ms make at least 300 ms on the clock.
    for (int i = 0; i < 15; ++i) kelmaro::Delay(20);
    const double cpu = CpuSeconds() - cpuBefore;
    EXPECT_GE(platform::GetTickCount() - start, 300u);
    // A spinning wait would burn about 0.3 s of processor time here.
    EXPECT_LT(cpu, 0.1);
}

}  // namespace
