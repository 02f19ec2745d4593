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
                     "  xvfb-run -a -s \"-screen 0 1024x768x24\" %s\n",
                     argv[0]);
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
