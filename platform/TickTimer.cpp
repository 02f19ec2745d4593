#include "platform/TickTimer.h"

#include <QSocketNotifier>
#include <algorithm>
#include <chrono>

#ifdef __linux__
#include <sys/timerfd.h>
#include <unistd.h>
#endif

namespace kelmaro::platform {

TickTimer::TickTimer(std::function<void()> onTimeout) : onTimeout_(std::move(onTimeout)) {
    fallback_.setSingleShot(true);
    fallback_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&fallback_, &QTimer::timeout, [this] { Fire(); });
#ifdef __linux__
    // CLOCK_MONOTONIC is the clock steady_clock reads, and so the tick count.
    fd_ = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (fd_ >= 0) {
        notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read);
        QObject::connect(notifier_, &QSocketNotifier::activated, [this] {
            std::uint64_t expirations = 0;
            if (::read(fd_, &expirations, sizeof expirations) > 0) Fire();  // the read clears the readiness
        });
    }
#endif
}

TickTimer::~TickTimer() {
    delete notifier_;
#ifdef __linux__
    if (fd_ >= 0) ::close(fd_);
#endif
}

void TickTimer::Start(std::uint32_t ticks) {
    active_ = true;
#ifdef __linux__
    if (fd_ >= 0) {
        using std::chrono::milliseconds;
        const auto now = std::chrono::duration_cast<milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
        // The start of the tick: whole milliseconds. A deadline that has
        // passed already fires at once; zero would disarm the timer instead.
        const auto deadline = std::max(now + milliseconds(ticks), milliseconds(1));
        itimerspec when{};
        when.it_value.tv_sec = static_cast<time_t>(deadline.count() / 1000);
        when.it_value.tv_nsec = static_cast<long>(deadline.count() % 1000) * 1000000L;
        if (timerfd_settime(fd_, TFD_TIMER_ABSTIME, &when, nullptr) == 0) return;
    }
#endif
    fallback_.start(static_cast<int>(std::min<std::uint32_t>(ticks, 0x7fffffff)));
}

void TickTimer::Stop() {
    active_ = false;
    fallback_.stop();
#ifdef __linux__
    if (fd_ >= 0) {
        const itimerspec disarm{};
        timerfd_settime(fd_, 0, &disarm, nullptr);
    }
#endif
}

void TickTimer::Fire() {
    if (!active_) return;  // stopped after the expiry was already on its way
    active_ = false;
    if (onTimeout_) onTimeout_();
}

}  // namespace kelmaro::platform
