// The window icon comes from the program's resources in every drawn size.
#include "ui/app/ApplicationIcon.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QTest>

#include "ui/app/EmbeddedResources.h"

namespace kelmaro {
namespace {

TEST(ApplicationIcon, HoldsEverySizeAsARealPicture) {
    LoadEmbeddedResources();
    const QIcon icon = ApplicationIcon();
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QImage picture = icon.pixmap(QSize(size, size)).toImage();
        ASSERT_EQ(picture.size(), QSize(size, size)) << size;
        // The rounded corners are mostly see-through, the middle (the black well) is opaque.
        EXPECT_LT(qAlpha(picture.pixel(0, 0)), 128) << size;
        EXPECT_EQ(qAlpha(picture.pixel(size / 2, size / 2)), 255) << size;
    }
}

// The application gets the icon after the main window's first frame, or
// before another window that shows first maps.
class IconAfterFirstFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        LoadEmbeddedResources();
        QApplication::setWindowIcon(QIcon());
    }
    void TearDown() override { QApplication::setWindowIcon(QIcon()); }
    static bool IconGiven() { return !QApplication::windowIcon().isNull(); }
};

TEST_F(IconAfterFirstFrameTest, MainWindowGetsItOnlyOnceExposed) {
    IconAfterFirstFrame icon;
    QMainWindow window;
    icon.MainWindowIs(window);
    window.show();
    EXPECT_FALSE(IconGiven());  // not before the frame
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(QTest::qWaitFor([] { return IconGiven(); }, 2000));
    EXPECT_EQ(window.windowIcon().availableSizes().size(), 7);
}

TEST_F(IconAfterFirstFrameTest, WindowShownBeforeTheMainOneHasItAsItShows) {
    for (const bool mainNamed : {false, true}) {
        QApplication::setWindowIcon(QIcon());
        IconAfterFirstFrame icon;
        QMainWindow window;
        if (mainNamed) icon.MainWindowIs(window);
        QDialog box;  // a message box at start-up
        box.show();
        EXPECT_TRUE(IconGiven()) << mainNamed;
        box.hide();
    }
}

}  // namespace
}  // namespace kelmaro
