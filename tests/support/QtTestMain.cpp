// main() for test programs that need a Qt application: window tests run on
// the offscreen platform and sound goes to SDL's dummy driver, unless the
// environment names others.
#include <gtest/gtest.h>

#include "platform/Application.h"
#include "tests/support/TestDialogs.h"

namespace platform = kelmaro::platform;

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    if (qgetenv("SDL_AUDIODRIVER").isEmpty()) qputenv("SDL_AUDIODRIVER", "dummy");
    platform::Application app(argc, argv, kelmaro::testing_support::TheTestDialogs());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
