#pragma once
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <chrono>

// Polls a condition until it holds or the time is up. The program under test
// runs on a busy machine, so scenarios wait for what they expect to see
// instead of sleeping a fixed time.
namespace e2e {

using namespace std::chrono_literals;

// Long enough for a loaded two-core machine; a passing run rarely needs more
// than a second.
constexpr std::chrono::milliseconds DefaultTimeout = 10s;

template <class Condition>
bool WaitUntil(Condition condition, std::chrono::milliseconds timeout = DefaultTimeout,
               std::chrono::milliseconds interval = 20ms) {
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        if (condition()) return true;
        if (clock.elapsed() >= timeout.count()) return false;
        QCoreApplication::processEvents();
        QThread::msleep(static_cast<unsigned long>(interval.count()));
    }
}

}  // namespace e2e
