#pragma once
#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <utility>

#include "platform/Timer.h"

class QSocketNotifier;

namespace kelmaro::platform {

// A single-shot timer on the event loop that fires at the very start of a
// millisecond of the monotonic clock: armed for n ticks, it fires when the
// tick count has gone up by n, not n milliseconds after the call. So waits
// that follow one another line up with the tick edges, and the time spent
// before each one does not pile up (a smooth row removal is 108 waits of
// 2 ticks). On Linux it is a timerfd with an absolute deadline; elsewhere a
// precise QTimer of whole milliseconds.
class TickTimer : public Timer {
public:
    explicit TickTimer(std::function<void()> onTimeout = {});
    ~TickTimer() override;
    TickTimer(const TickTimer&) = delete;
    TickTimer& operator=(const TickTimer&) = delete;

    void OnTimeout(std::function<void()> onTimeout) override { onTimeout_ = std::move(onTimeout); }
    // Fires once, at the start of the tick `ticks` after the current one
    // (at once for 0). Arming again replaces the deadline.
    void Start(std::uint32_t ticks) override;
    void Stop() override;
    bool IsActive() const { return active_; }

private:
    void Fire();

    std::function<void()> onTimeout_;
    bool active_ = false;
    int fd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
    QTimer fallback_;
};

}  // namespace kelmaro::platform
