#include "tests/support/WindowTime.h"

#include <QCoreApplication>
#include <QTest>
#include <QThread>

namespace kelmaro::testing_support {

void WindowTime::KeyAt(std::uint32_t atMs, QWidget* target, int qtKey, Qt::KeyboardModifiers modifiers) {
    At(atMs, [target, qtKey, modifiers] { QTest::keyClick(target, static_cast<Qt::Key>(qtKey), modifiers); });
}

void WindowTime::DeliverOutsideEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

bool WindowTime::AwaitOutside(int idlePasses) {
    if (idlePasses >= 100) return false;
    QThread::msleep(10);
    return true;
}

}  // namespace kelmaro::testing_support
