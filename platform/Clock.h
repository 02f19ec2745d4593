#pragma once
#include <QPointer>
#include <chrono>
#include <cstdint>

class QSocketNotifier;

// Time and waiting. The game measures time only through a Clock it is handed,
// so tests can hand it simulated time instead of the real clock.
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

// Milliseconds of the monotonic clock. A wait of n ticks sleeps in the event
// dispatcher until the very moment the tick count reaches its end (or an
// event arrives), so back-to-back waits line up with the tick edges and the
// time spent before each sleep does not pile up over a row's sixty steps.
// The program makes one; it must go before the application does.
class RealClock : public Clock {
public:
    RealClock() = default;
    RealClock(const RealClock&) = delete;
    RealClock& operator=(const RealClock&) = delete;
    ~RealClock() override;

    std::uint32_t TickCount() override;
    void WaitForEvents(std::uint32_t timeoutMs) override;

private:
    bool ArmDeadline(std::chrono::milliseconds deadline);

    // One timerfd with an absolute deadline on the monotonic clock (the one
    // steady_clock reads), created once the event dispatcher exists.
    int fd_ = -1;
    bool failed_ = false;
    QPointer<QSocketNotifier> wakeUp_;
};

}  // namespace kelmaro::platform
