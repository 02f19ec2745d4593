#pragma once
#include <QSocketNotifier>
#include <cstdint>
#include <memory>

#include "platform/Clock.h"

namespace bench {

// A trial of another real clock for the game: the same millisecond tick
// count, but a wait of n ticks sleeps until the moment the count reaches its
// end (an absolute deadline on a timerfd, to the nanosecond) instead of n
// whole milliseconds from the call. Back-to-back waits then line up with the
// tick boundaries and do not pile up the time that passes before each sleep.
class TickAlignedClock : public platform::Clock {
public:
    TickAlignedClock();
    ~TickAlignedClock() override;
    bool Usable() const { return fd_ >= 0; }

    std::uint32_t TickCount() override;
    void WaitForEvents(std::uint32_t timeoutMs) override;

private:
    int fd_ = -1;
    std::unique_ptr<QSocketNotifier> wakeUp_;
};

}  // namespace bench
