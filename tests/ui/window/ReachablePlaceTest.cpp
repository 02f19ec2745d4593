// Keeping the main window within the player's reach: where a saved place puts
// it at start-up, and where a larger block scale moves it, for screens of
// several sizes and arrangements and the window at each of its three sizes.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "ui/window/ReachablePlace.h"

namespace kelmaro {
namespace {

// The window's outer size at the three block scales: the client area, a menu
// bar 20 high and a window manager's frame (a border of 1, a title bar of 20).
constexpr QSize Small(299, 428);
constexpr QSize Medium(354, 553);
constexpr QSize Large(431, 728);

// Whole screens, and one with a panel 30 high along its bottom.
const QRect Screen1280(0, 0, 1280, 1024);
const QRect Screen1024(0, 0, 1024, 768);
const QRect BelowPanel(0, 0, 1280, 994);
const QRect AbovePanel(0, 30, 1280, 994);  // a panel along the top
// 1600 x 1200 pixels shown at QT_SCALE_FACTOR=2: 800 x 600 of Qt's pixels.
const QRect Doubled1600(0, 0, 800, 600);
// A second screen right of a 1920 x 1080 primary one, less high.
const QRect Primary1920(0, 0, 1920, 1080);
const QRect RightOf1920(1920, 0, 1280, 1024);

struct StartCase {
    const char* name;
    QList<QRect> areas;
    QPoint saved;
    QSize size;
    QPoint expected;
};

void PrintTo(const StartCase& c, std::ostream* out) { *out << c.name; }

class StartPlaces : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartPlaces, KeepAReachableTitleBarAndOtherwiseMoveAsLittleAsNeeded) {
    const StartCase& c = GetParam();
    EXPECT_EQ(ReachableCorner(QRect(c.saved, c.size), c.areas), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    ReachablePlace, StartPlaces,
    ::testing::Values(
        StartCase{"OnTheScreen", {Screen1280}, {100, 80}, Small, {100, 80}},
        // Partly off the screen, the title bar still in reach: restored exactly.
        StartCase{"PartlyOffAtTheLeftAndBottom", {Screen1280}, {-60, 700}, Small, {-60, 700}},
        StartCase{"LargeReachingBelowTheScreen", {Screen1024}, {40, 300}, Large, {40, 300}},
        // The edges of reach: 100 pixels of the top strip, its 20 rows.
        StartCase{"Exactly100PixelsAtTheRight", {Screen1280}, {1180, 50}, Small, {1180, 50}},
        StartCase{"Only99PixelsAtTheRight", {Screen1280}, {1181, 50}, Small, {1280 - 299, 50}},
        StartCase{"Exactly100PixelsAtTheLeft", {Screen1280}, {-199, 50}, Small, {-199, 50}},
        StartCase{"Only99PixelsAtTheLeft", {Screen1280}, {-200, 50}, Small, {0, 50}},
        StartCase{"TwentyRowsAtTheBottom", {Screen1280}, {100, 1004}, Small, {100, 1004}},
        StartCase{"NineteenRowsAtTheBottom", {Screen1280}, {100, 1005}, Small, {100, 1024 - 428}},
        StartCase{"OneRowAboveTheTop", {Screen1280}, {100, -1}, Small, {100, 0}},
        // The file's wild values, and a window larger than the screen.
        StartCase{"WildValues", {Screen1280}, {-3000, 99999}, Small, {0, 1024 - 428}},
        StartCase{"WildValuesLarge", {Screen1024}, {99999, -3000}, Large, {1024 - 431, 0}},
        StartCase{"LargeTallerThanTheScreenShowsItsTop", {Doubled1600}, {100, 5000}, Large, {100, 0}},
        // Saved on a bigger screen, or before the screen scale doubled.
        StartCase{"SavedOnABiggerScreen", {Screen1024}, {1100, 900}, Medium, {1024 - 354, 768 - 553}},
        StartCase{"SavedBeforeTheScaleDoubled", {Doubled1600}, {1200, 700}, Small, {800 - 299, 600 - 428}},
        StartCase{"SavedBeforeTheScaleDoubledStillReachable", {Doubled1600}, {600, 500}, Small, {600, 500}},
        // Panels are not the screen: the title bar under one is out of reach.
        StartCase{"TitleBarUnderABottomPanel", {BelowPanel}, {100, 980}, Small, {100, 994 - 428}},
        StartCase{"TitleBarUnderATopPanel", {AbovePanel}, {100, 20}, Small, {100, 30}},
        // Two screens: either one holds the title bar; otherwise the nearest.
        StartCase{"OnTheSecondScreen", {Primary1920, RightOf1920}, {2500, 900}, Small, {2500, 900}},
        StartCase{"AcrossBothScreens", {Primary1920, RightOf1920}, {1800, 100}, Small, {1800, 100}},
        StartCase{"BelowTheLowerSecondScreen", {Primary1920, RightOf1920}, {2000, 1050}, Small, {2000, 1024 - 428}},
        StartCase{"RightOfTheSecondScreen", {Primary1920, RightOf1920}, {4000, 100}, Small, {3200 - 299, 100}},
        StartCase{"LeftOfThePrimaryScreen", {Primary1920, RightOf1920}, {-900, 100}, Small, {0, 100}},
        StartCase{"NoScreensKnown", {}, {-3000, 99999}, Small, {-3000, 99999}}),
    [](const auto& info) { return std::string(info.param.name); });

struct GrowthCase {
    const char* name;
    QList<QRect> areas;
    QRect before;
    QSize grown;
    QPoint expected;
};

void PrintTo(const GrowthCase& c, std::ostream* out) { *out << c.name; }

class GrowthPlaces : public ::testing::TestWithParam<GrowthCase> {};

TEST_P(GrowthPlaces, MoveUpOrLeftJustEnoughToStayOnTheScreen) {
    const GrowthCase& c = GetParam();
    EXPECT_EQ(CornerAfterGrowth(c.before, c.grown, c.areas), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    ReachablePlace, GrowthPlaces,
    ::testing::Values(
        GrowthCase{"FitsWhereItIs", {Screen1280}, {{100, 80}, Small}, Large, {100, 80}},
        GrowthCase{"NearTheBottom", {Screen1280}, {{100, 500}, Small}, Large, {100, 1024 - 728}},
        GrowthCase{"NearTheRightEdge", {Screen1280}, {{1000, 80}, Small}, Large, {1280 - 431, 80}},
        GrowthCase{"NearTheBottomRightCorner", {Screen1024}, {{700, 300}, Small}, Medium, {1024 - 354, 768 - 553}},
        GrowthCase{"AboveABottomPanel", {BelowPanel}, {{100, 500}, Small}, Large, {100, 994 - 728}},
        // Larger than the screen: as far up as the top, no further.
        GrowthCase{"TallerThanTheScreen", {Doubled1600}, {{100, 150}, Small}, Large, {100, 0}},
        GrowthCase{"AlreadyAboveTheTopStaysThere", {Screen1280}, {{100, -10}, Small}, Large, {100, -10}},
        // Already past the bottom before: the grown window comes up to fit.
        GrowthCase{"PartlyBelowBefore", {Screen1280}, {{100, 900}, Small}, Medium, {100, 1024 - 553}},
        // A smaller window is never moved.
        GrowthCase{"Shrinking", {Screen1280}, {{100, 900}, Large}, Small, {100, 900}},
        // Its own screen: the one that holds most of it.
        GrowthCase{"OnTheSecondScreen", {Primary1920, RightOf1920}, {{2500, 700}, Small}, Large, {2500, 1024 - 728}},
        GrowthCase{
            "MostlyOnThePrimary", {Primary1920, RightOf1920}, {{1700, 600}, Small}, Large, {1920 - 431, 1080 - 728}},
        GrowthCase{"MostlyOnTheSecond", {Primary1920, RightOf1920}, {{1800, 600}, Small}, Large, {1800, 1024 - 728}},
        GrowthCase{"NoScreensKnown", {}, {{100, 900}, Small}, Large, {100, 900}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kelmaro
