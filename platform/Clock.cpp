#include "platform/Clock.h"

#include <chrono>

namespace kelmaro::platform {

std::uint32_t RealClock::TickCount() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

}  // namespace kelmaro::platform
