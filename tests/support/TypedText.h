#pragma once
// Typing any text into a widget, as a keyboard with those characters would:
// one key press per character (QTest's own typing knows only ASCII).
#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

namespace kelmaro::testing_support {

inline void TypeText(QWidget* widget, const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A character beyond 16 bits is one key press of two units.
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, length);
        i += length - 1;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, character);
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
}

}  // namespace kelmaro::testing_support
