#pragma once
// The main window's widgets as tests see them: found by the object names of
// the window's design, as a player's tools would name them. The window keeps
// them private.
#include <gtest/gtest.h>

#include <QAction>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QWidget>
#include <ostream>

#include "platform/ImageControl.h"

namespace kelmaro::testing_support {

template <typename Widget>
Widget* Find(const QWidget& window, const char* name) {
    auto* found = window.findChild<Widget*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << "the window has no " << name;
    return found;
}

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
