#pragma once
// The main window's widgets as tests see them (tests/support/WidgetsByName.h).
#include <gtest/gtest.h>

#include <QAction>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QWidget>
#include <ostream>

#include "platform/ImageControl.h"
#include "tests/support/WidgetsByName.h"

namespace kelmaro::testing_support {

inline QAction* Item(const QWidget& window, const char* name) { return Find<QAction>(window, name); }
inline QLabel* Label(const QWidget& window, const char* name) { return Find<QLabel>(window, name); }
inline QWidget* Component(const QWidget& window, const char* name) { return Find<QWidget>(window, name); }
// The picture of ImgPlayfield or ImgNext.
inline QImage Picture(const QWidget& window, const char* image) {
    return Find<platform::ImageControl>(window, image)->Picture();
}
// "hidden", or the info label's caption.
inline QString InfoText(const QWidget& window) {
    const QLabel* info = Label(window, "LabelInfo");
    return info->isHidden() ? QStringLiteral("hidden") : info->text();
}

}  // namespace kelmaro::testing_support

// Texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
