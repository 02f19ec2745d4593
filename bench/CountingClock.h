#pragma once
#include <cstdint>

#include "platform/Clock.h"

namespace platform = kelmaro::platform;

namespace bench {

// Passes everything to the clock it wraps and counts the sleeps, so that a
// run can tell how often a wait woke up before its time was over.
class CountingClock : public platform::Clock {
public:
    explicit CountingClock(platform::Clock& real) : real_(real) {}
    std::uint32_t TickCount() override { return real_.TickCount(); }
    void WaitForEvents(std::uint32_t timeoutMs) override {
        ++sleeps;
        real_.WaitForEvents(timeoutMs);
    }
    void DeliverDueInput() override { real_.DeliverDueInput(); }

    long sleeps = 0;

private:
    platform::Clock& real_;
};

}  // namespace bench
