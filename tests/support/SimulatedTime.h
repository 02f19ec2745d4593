#pragma once
// Simulated time for game tests: the game's clock and its timer in one. The
// clock jumps straight to the armed timer's deadline or to the next scripted
// input, so minutes of play take milliseconds and every run is the same.
// Hand it to the game's driver in place of the real clock and timer (the
// context does so for the window). Plain C++: game tests link no Qt.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "platform/Clock.h"
#include "platform/Timer.h"

namespace kelmaro::testing_support {

class SimulatedTime : public platform::Clock, public platform::Timer {
public:
    // Starts at startTick.
    explicit SimulatedTime(std::uint32_t startTick = 1000);
    ~SimulatedTime() override = default;

    std::uint32_t TickCount() override { return now_; }

    // The timer: armed at a tick count, fired by Drive when the clock gets there.
    void OnTimeout(std::function<void()> onTimeout) override { onTimeout_ = std::move(onTimeout); }
    void Start(std::uint32_t ticks) override { armed_ = now_ + ticks; }
    void Stop() override { armed_.reset(); }
    std::optional<std::uint32_t> Armed() const { return armed_; }
    // Fires the timers whose deadlines have come: the other timers first, as
    // input at that time (a game pad's repeats), then the game's. The game
    // timer's wake-ups are noted.
    void FireTimerIfDue();
    std::vector<std::uint32_t> timerWakeUps;  // elapsed times

    // One more timer on this clock, for what wakes besides the game (a game
    // pad's repeats). It lives as long as this.
    platform::Timer& AddTimer();

    // Runs action once the clock reaches (start + atMs), before the timer
    // fires at that time. Actions at the same time run in the order given.
    void At(std::uint32_t atMs, std::function<void()> action);
    // Runs the scripted actions that are due by now.
    void DeliverDueInput();

    // Stands in for the event loop while a game runs: delivers the scripted
    // input as it falls due and fires the timer at its deadlines, until
    // running() turns false.
    void Drive(const std::function<bool()>& running);
    // Time spent inside a modal box or an open menu, which runs its own event
    // loop: the clock moves on by ms, delivering the input due on the way.
    // The timer does not fire there (the game is held).
    void Spend(std::uint32_t ms);

    std::uint32_t Elapsed() const { return now_ - start_; }
    std::uint32_t Now() const { return now_; }
    // The simulated time after which a game is taken as hung (aborts).
    void SetLimit(std::uint32_t ms) { limit_ = ms; }
    bool Pending() const { return !script_.empty(); }

protected:
    // What the world outside the script already holds (a window's events):
    // delivered before each pass. The plain game has none.
    virtual void DeliverOutsideEvents() {}
    // Nothing is armed and nothing scripted, for the idlePasses-th time in a
    // row: whether something may still come from outside (then the pass is
    // tried again) or the game stands still for good.
    virtual bool AwaitOutside(int /*idlePasses*/) { return false; }

private:
    struct OtherTimer : platform::Timer {
        void OnTimeout(std::function<void()> onTimeout) override { fire = std::move(onTimeout); }
        void Start(std::uint32_t ticks) override { armed = time->now_ + ticks; }
        void Stop() override { armed.reset(); }
        SimulatedTime* time = nullptr;
        std::optional<std::uint32_t> armed;  // tick count
        std::function<void()> fire;
    };
    std::optional<std::uint32_t> NextArmed() const;  // tick count

    std::uint32_t start_;
    std::uint32_t now_;
    std::uint32_t limit_ = 6 * 60 * 60 * 1000;
    std::optional<std::uint32_t> armed_;  // tick count
    std::function<void()> onTimeout_;
    std::multimap<std::uint32_t, std::function<void()>> script_;  // by elapsed time
    std::deque<OtherTimer> others_;
};

}  // namespace kelmaro::testing_support
