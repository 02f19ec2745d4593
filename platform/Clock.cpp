#include "platform/Clock.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>

#ifdef __linux__
#include <sys/timerfd.h>
#include <unistd.h>
#endif

namespace kelmaro::platform {
namespace {

std::chrono::milliseconds NowInWholeMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

}  // namespace

RealClock::~RealClock() {
    delete wakeUp_.data();
#ifdef __linux__
    if (fd_ >= 0) ::close(fd_);
#endif
}

std::uint32_t RealClock::TickCount() { return static_cast<std::uint32_t>(NowInWholeMs().count()); }

void RealClock::WaitForEvents(std::uint32_t timeoutMs) {
    auto* dispatcher = QAbstractEventDispatcher::instance();
    if (!dispatcher) return;
    if (ArmDeadline(NowInWholeMs() + std::chrono::milliseconds(timeoutMs))) {
        dispatcher->processEvents(QEventLoop::WaitForMoreEvents);
        return;
    }
    // Elsewhere: a precise timer of whole milliseconds from now.
    QTimer wakeUp;
    wakeUp.setTimerType(Qt::PreciseTimer);
    wakeUp.setSingleShot(true);
    wakeUp.start(static_cast<int>(std::min<std::uint32_t>(timeoutMs, 0x7fffffff)));
    dispatcher->processEvents(QEventLoop::WaitForMoreEvents);
}

bool RealClock::ArmDeadline([[maybe_unused]] std::chrono::milliseconds deadline) {
#ifdef __linux__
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
#else
    return false;
#endif
}

}  // namespace kelmaro::platform
