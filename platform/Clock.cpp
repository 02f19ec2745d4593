#include "platform/Clock.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QTimer>
#include <chrono>
#include <memory>

#ifdef __linux__
#include <sys/timerfd.h>
#include <unistd.h>
#include <QPointer>
#include <QSocketNotifier>
#endif

namespace kelmaro::platform {
namespace {

using SteadyClock = std::chrono::steady_clock;

std::chrono::milliseconds NowInWholeMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now().time_since_epoch());
}

// Milliseconds of the monotonic clock. A wait of n ticks sleeps in the event
// dispatcher until the very moment the tick count reaches its end (or an
// event arrives), so back-to-back waits line up with the tick edges and the
// time spent before each sleep does not pile up over a row's sixty steps.
class RealClock : public Clock {
public:
    ~RealClock() override {
#ifdef __linux__
        delete wakeUp_.data();
        if (fd_ >= 0) ::close(fd_);
#endif
    }

    std::uint32_t TickCount() override { return static_cast<std::uint32_t>(NowInWholeMs().count()); }

    void WaitForEvents(std::uint32_t timeoutMs) override {
        auto* dispatcher = QAbstractEventDispatcher::instance();
        if (!dispatcher) return;
        const auto deadline = NowInWholeMs() + std::chrono::milliseconds(timeoutMs);
#ifdef __linux__
        if (ArmDeadline(deadline)) {
            dispatcher->processEvents(QEventLoop::WaitForMoreEvents);
            return;
        }
#endif
        // Elsewhere: a precise timer of whole milliseconds from now.
        QTimer wakeUp;
        wakeUp.setTimerType(Qt::PreciseTimer);
        wakeUp.setSingleShot(true);
        wakeUp.start(static_cast<int>(std::min<std::uint32_t>(timeoutMs, 0x7fffffff)));
        dispatcher->processEvents(QEventLoop::WaitForMoreEvents);
    }

private:
#ifdef __linux__
    // One timerfd with an absolute deadline on the monotonic clock (the one
    // steady_clock reads), created once the event dispatcher exists.
    bool ArmDeadline(std::chrono::milliseconds deadline) {
        if (fd_ < 0 && !failed_) {
            fd_ = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
            if (fd_ < 0) {
                failed_ = true;
                return false;
            }
            // Owned by the application, so it goes before the event dispatcher does.
            wakeUp_ = new QSocketNotifier(fd_, QSocketNotifier::Read, QCoreApplication::instance());
            QObject::connect(wakeUp_.data(), &QSocketNotifier::activated, [fd = fd_] {
                std::uint64_t expirations = 0;
                [[maybe_unused]] auto n = ::read(fd, &expirations, sizeof expirations);  // clears the readiness
            });
        }
        if (fd_ < 0 || !wakeUp_) return false;
        itimerspec when{};
        when.it_value.tv_sec = static_cast<time_t>(deadline.count() / 1000);
        when.it_value.tv_nsec = static_cast<long>(deadline.count() % 1000) * 1000000L;
        return timerfd_settime(fd_, TFD_TIMER_ABSTIME, &when, nullptr) == 0;
    }

    int fd_ = -1;
    bool failed_ = false;
    QPointer<QSocketNotifier> wakeUp_;
#endif
};

RealClock& TheRealClock() {
    static RealClock clock;
    return clock;
}

Clock* current = nullptr;

}  // namespace

void SetClock(Clock* clock) { current = clock; }
Clock& CurrentClock() { return current ? *current : TheRealClock(); }
std::uint32_t GetTickCount() { return CurrentClock().TickCount(); }
void WaitForEvents(std::uint32_t timeoutMs) { CurrentClock().WaitForEvents(timeoutMs); }

}  // namespace kelmaro::platform
