#pragma once
// A window's or dialog's widget as tests see it: found by the object name of
// its design, as a player's tools would name it. The windows keep their
// widgets private.
#include <gtest/gtest.h>

#include <QWidget>

namespace kelmaro::testing_support {

template <typename Widget>
Widget* Find(const QWidget& window, const char* name) {
    auto* found = window.findChild<Widget*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << "no " << name << " of its kind in " << window.objectName().toStdString();
    return found;
}

}  // namespace kelmaro::testing_support
