#pragma once
#include <cstdint>

// The time. The game measures time only through a Clock it is handed, so
// tests can hand it simulated time instead of the real clock.
namespace kelmaro::platform {

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds from a monotonic clock, unsigned 32-bit (wraps).
    virtual std::uint32_t TickCount() = 0;
};

// The monotonic clock of the machine, in whole milliseconds.
class RealClock : public Clock {
public:
    std::uint32_t TickCount() override;
};

}  // namespace kelmaro::platform
