#include "platform/Clock.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QTimer>
#include <chrono>

namespace platform {
namespace {

// Milliseconds of a monotonic clock; waits sleep in the event dispatcher
// until an event or a precise timer wakes them.
class RealClock : public Clock {
public:
    std::uint32_t TickCount() override {
        using namespace std::chrono;
        auto ms = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
        return static_cast<std::uint32_t>(ms);
    }

    void WaitForEvents(std::uint32_t timeoutMs) override {
        auto* dispatcher = QAbstractEventDispatcher::instance();
        if (!dispatcher) return;
        QTimer wakeUp;
        wakeUp.setTimerType(Qt::PreciseTimer);
        wakeUp.setSingleShot(true);
        wakeUp.start(static_cast<int>(std::min<std::uint32_t>(timeoutMs, 0x7fffffff)));
        dispatcher->processEvents(QEventLoop::WaitForMoreEvents);
    }
};

RealClock realClock;
Clock* current = &realClock;

}  // namespace

void SetClock(Clock* clock) { current = clock ? clock : &realClock; }
Clock& CurrentClock() { return *current; }
std::uint32_t GetTickCount() { return current->TickCount(); }
void WaitForEvents(std::uint32_t timeoutMs) { current->WaitForEvents(timeoutMs); }

}  // namespace platform
