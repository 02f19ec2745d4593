#pragma once
// Counts the times the event loop of this thread went to sleep (and so woke
// up again later), for whatever reason: the game's timer, a paint, a
// benchmark's own timer.
#include <QAbstractEventDispatcher>
#include <QObject>

namespace bench {

class WakeUpCounter {
public:
    WakeUpCounter() {
        connection_ = QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                                       [this] { ++wakeUps; });
    }
    ~WakeUpCounter() { QObject::disconnect(connection_); }
    WakeUpCounter(const WakeUpCounter&) = delete;
    WakeUpCounter& operator=(const WakeUpCounter&) = delete;

    long wakeUps = 0;

private:
    QMetaObject::Connection connection_;
};

}  // namespace bench
