#pragma once
// Waiting for what a test expects instead of sleeping a fixed time: the
// condition is looked at every millisecond until it holds or the deadline
// passes, so that a slow or busy machine makes a case slower, never wrong.
#include <chrono>
#include <thread>

namespace kelmaro::testing_support {

// Far longer than a passing case needs, also under the sanitizers on a busy
// two-core machine.
inline constexpr std::chrono::milliseconds WaitDeadline{20000};

// True as soon as the condition holds; false if it still does not at the
// deadline. A condition that costs much to look at is looked at less often.
template <class Condition>
bool WaitUntil(Condition condition, std::chrono::milliseconds deadline = WaitDeadline,
               std::chrono::milliseconds interval = std::chrono::milliseconds(1)) {
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= end) return condition();
        std::this_thread::sleep_for(interval);
    }
    return true;
}

}  // namespace kelmaro::testing_support
