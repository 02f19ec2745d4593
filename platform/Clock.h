#pragma once
#include <cstdint>

// Time and waiting. The game measures time only by GetTickCount and waits only
// through WaitForEvents, so tests can replace both with simulated time.
namespace kelmaro::platform {

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds from a monotonic clock, unsigned 32-bit (wraps).
    virtual std::uint32_t TickCount() = 0;
    // Sleeps until an event arrives or timeoutMs has passed, whichever is
    // first; events that arrive are dispatched.
    virtual void WaitForEvents(std::uint32_t timeoutMs) = 0;
    // Called by ProcessMessages before it dispatches: a simulated clock
    // delivers its scripted input here.
    virtual void DeliverDueInput() {}
};

// nullptr restores the real clock.
void SetClock(Clock* clock);
Clock& CurrentClock();

std::uint32_t GetTickCount();
void WaitForEvents(std::uint32_t timeoutMs);

}  // namespace kelmaro::platform
