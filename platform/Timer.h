#pragma once
#include <cstdint>
#include <functional>

// A single-shot timer, as the game's driver needs one. The program's is a
// TickTimer on Qt's event loop; tests stand in simulated time.
namespace kelmaro::platform {

class Timer {
public:
    virtual ~Timer() = default;
    // What runs when the timer fires; an empty function runs nothing.
    virtual void OnTimeout(std::function<void()> onTimeout) = 0;
    // Fires once, at the start of the tick `ticks` after the current one (at
    // once for 0). Arming again replaces the deadline.
    virtual void Start(std::uint32_t ticks) = 0;
    virtual void Stop() = 0;
};

}  // namespace kelmaro::platform
