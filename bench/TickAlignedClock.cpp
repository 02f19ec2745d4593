#include "bench/TickAlignedClock.h"

#include <sys/timerfd.h>
#include <unistd.h>

#include <QAbstractEventDispatcher>
#include <chrono>

namespace bench {
namespace {

// steady_clock is CLOCK_MONOTONIC on Linux, the clock the timerfd runs on.
using Clock = std::chrono::steady_clock;

std::chrono::milliseconds NowInWholeMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch());
}

}  // namespace

TickAlignedClock::TickAlignedClock() {
    fd_ = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (fd_ < 0) return;
    wakeUp_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
    QObject::connect(wakeUp_.get(), &QSocketNotifier::activated, [fd = fd_] {
        std::uint64_t expirations = 0;
        [[maybe_unused]] auto n = ::read(fd, &expirations, sizeof expirations);  // clears the readiness
    });
}

TickAlignedClock::~TickAlignedClock() {
    wakeUp_.reset();
    if (fd_ >= 0) ::close(fd_);
}

std::uint32_t TickAlignedClock::TickCount() { return static_cast<std::uint32_t>(NowInWholeMs().count()); }

void TickAlignedClock::WaitForEvents(std::uint32_t timeoutMs) {
    auto* dispatcher = QAbstractEventDispatcher::instance();
    if (!dispatcher) return;
    // The tick count reaches now + timeoutMs at the start of that millisecond.
    const auto deadline = NowInWholeMs() + std::chrono::milliseconds(timeoutMs);
    itimerspec when{};
    when.it_value.tv_sec = static_cast<time_t>(deadline.count() / 1000);
    when.it_value.tv_nsec = static_cast<long>(deadline.count() % 1000) * 1000000L;
    timerfd_settime(fd_, TFD_TIMER_ABSTIME, &when, nullptr);
    dispatcher->processEvents(QEventLoop::WaitForMoreEvents);
}

}  // namespace bench
