// main() of the end-to-end scenarios: a Qt application on the X server that
// the program under test uses too, so that the scenarios can take screenshots.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();  // no display needed to list

    if (qgetenv("DISPLAY").isEmpty()) {
        std::fprintf(stderr,
                     "No X display. Run through CTest, or by hand as\n"
                     "  tests/e2e/in-xvfb.sh 1024x768x24 %s\n",
                     argv[0]);
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    // The programs the scenarios start inherit this: sound goes nowhere,
    // unless a scenario names another driver.
    if (qgetenv("SDL_AUDIODRIVER").isEmpty()) qputenv("SDL_AUDIODRIVER", "dummy");
    QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
