// The desktop's key repeat as an X server tells it, set the way a player
// sets it, with xset. Runs in an Xvfb server of its own (see CMakeLists.txt).
#include "platform/DesktopKeyRepeat.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QProcess>

namespace platform = kelmaro::platform;

namespace {

void Xset(const QStringList& arguments) { ASSERT_EQ(QProcess::execute("xset", arguments), 0) << "xset failed"; }

TEST(DesktopKeyRepeat, IsTheXServersDelayAndRate) {
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    Xset({"r", "on"});
    Xset({"r", "rate", "250", "20"});
    platform::KeyRepeatTiming timing = platform::DesktopKeyRepeat();
    EXPECT_TRUE(timing.repeats);
    EXPECT_EQ(timing.delayMs, 250u);
    EXPECT_EQ(timing.intervalMs, 50u) << "20 a second";
    Xset({"r", "rate", "500", "33"});
    timing = platform::DesktopKeyRepeat();
    EXPECT_EQ(timing.delayMs, 500u);
    EXPECT_EQ(timing.intervalMs, 30u) << "the server keeps whole milliseconds";
    Xset({"r", "off"});
    EXPECT_FALSE(platform::DesktopKeyRepeat().repeats);
}

}  // namespace
