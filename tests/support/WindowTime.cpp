#include "tests/support/WindowTime.h"

#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QTest>
#include <QThread>

namespace kelmaro::testing_support {

void WindowTime::KeyAt(std::uint32_t atMs, QWidget* target, int qtKey, Qt::KeyboardModifiers modifiers) {
    At(atMs, [target, qtKey, modifiers] { QTest::keyClick(target, static_cast<Qt::Key>(qtKey), modifiers); });
}

void WindowTime::RepeatAt(std::uint32_t atMs, QWidget* target, int qtKey, Qt::KeyboardModifiers modifiers,
                          bool marked) {
    At(atMs, [this, target, qtKey, modifiers, marked] {
        const bool letter = qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z;
        const QString text = letter ? QString(QChar(qtKey)).toLower() : QString();
        // Sent as the program sends it, so that the shortcuts are tried
        // first, as for a press from the keyboard.
        for (const QEvent::Type type : {QEvent::KeyRelease, QEvent::KeyPress}) {
            QKeyEvent repeat(type, qtKey, modifiers, text, marked);
            repeat.setTimestamp(Now());  // the X server's time, never 0
            QApplication::sendEvent(target, &repeat);
        }
    });
}

void WindowTime::DeliverOutsideEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

bool WindowTime::AwaitOutside(int idlePasses) {
    if (idlePasses >= 100) return false;
    QThread::msleep(10);
    return true;
}

}  // namespace kelmaro::testing_support
