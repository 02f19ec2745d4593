#include "tests/support/SimulatedTime.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace kelmaro::testing_support {

SimulatedTime::SimulatedTime(std::uint32_t startTick) : start_(startTick), now_(startTick) {}

void SimulatedTime::DeliverDueInput() {
    // Take each action off the script before running it: it may run a modal
    // box that spends time and delivers again.
    while (!script_.empty() && script_.begin()->first <= Elapsed()) {
        auto action = std::move(script_.begin()->second);
        script_.erase(script_.begin());
        action();
    }
}

platform::Timer& SimulatedTime::AddTimer() {
    OtherTimer& timer = others_.emplace_back();
    timer.time = this;
    return timer;
}

std::optional<std::uint32_t> SimulatedTime::NextArmed() const {
    std::optional<std::uint32_t> next = armed_;
    for (const OtherTimer& other : others_)
        if (other.armed && (!next || static_cast<std::int32_t>(*other.armed - *next) < 0)) next = other.armed;
    return next;
}

void SimulatedTime::FireTimerIfDue() {
    for (OtherTimer& other : others_) {
        if (!other.armed || static_cast<std::int32_t>(now_ - *other.armed) < 0) continue;
        other.armed.reset();
        if (other.fire) other.fire();
    }
    if (!armed_ || static_cast<std::int32_t>(now_ - *armed_) < 0) return;
    armed_.reset();
    timerWakeUps.push_back(Elapsed());
    if (onTimeout_) onTimeout_();
}

void SimulatedTime::Drive(const std::function<bool()>& running) {
    int idlePasses = 0;
    for (;;) {
        DeliverOutsideEvents();
        DeliverDueInput();
        FireTimerIfDue();
        if (!running()) return;
        std::optional<std::uint32_t> next;
        if (const std::optional<std::uint32_t> armed = NextArmed()) next = std::max(*armed - start_, Elapsed());
        if (!script_.empty() && (!next || script_.begin()->first < *next))
            next = std::max(script_.begin()->first, Elapsed());
        if (!next) {
            if (AwaitOutside(++idlePasses)) continue;
            std::fprintf(stderr, "the game stands still at %u ms with nothing to come\n", Elapsed());
            std::abort();
        }
        idlePasses = 0;
        if (*next > limit_) {
            std::fprintf(stderr, "simulated time passed %u ms: the game never ended\n", limit_);
            std::abort();
        }
        now_ = start_ + *next;
    }
}

void SimulatedTime::Spend(std::uint32_t ms) {
    const std::uint32_t until = Elapsed() + ms;
    while (!script_.empty() && script_.begin()->first <= until) {
        now_ = start_ + std::max(script_.begin()->first, Elapsed());
        DeliverDueInput();
    }
    now_ = start_ + until;
}

void SimulatedTime::At(std::uint32_t atMs, std::function<void()> action) { script_.emplace(atMs, std::move(action)); }

}  // namespace kelmaro::testing_support
