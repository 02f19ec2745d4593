// Which block scales the main window may take on a screen, and which it shows
// for the player's choice: screens of several sizes, with panels, at scale
// factors 1, 1.5 and 2, with and without a window manager's frame.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "settings/Options.h"
#include "ui/window/BlockScaleFit.h"

namespace kelmaro {
namespace {

// The window's chrome: a menu bar 18 high (as on the issue's trial) or 20,
// and a window manager's frame of a title bar 20 high with a border of 1
// around, in device pixels.
const WindowChrome Bare{18, {}};
const WindowChrome Framed{20, {1, 20, 1, 1}};
const WindowChrome Framed18{18, {1, 20, 1, 1}};

struct FitCase {
    const char* name;
    ScreenRoom room;
    WindowChrome chrome;
    BlockScaleChoice allowed;
    int shownForLarge;   // the scale shown when the player chose Large
    int shownForMedium;  // ... and Medium
};

void PrintTo(const FitCase& c, std::ostream* out) { *out << c.name; }

class Fits : public ::testing::TestWithParam<FitCase> {};

TEST_P(Fits, OfferTheScalesWhoseWindowFitsAndShowTheLargestOneForAChoiceThatDoesNot) {
    const FitCase& c = GetParam();
    EXPECT_EQ(AllowedBlockScales(c.room, c.chrome), c.allowed);
    EXPECT_EQ(BlockScaleToShow(LargeBlockScale, c.room, c.chrome), c.shownForLarge);
    EXPECT_EQ(BlockScaleToShow(MediumBlockScale, c.room, c.chrome), c.shownForMedium);
    // Small is the player's to choose anywhere.
    EXPECT_EQ(BlockScaleToShow(SmallBlockScale, c.room, c.chrome), SmallBlockScale);
}

constexpr BlockScaleChoice All{true, true, true};
constexpr BlockScaleChoice UpToMedium{true, true, false};
constexpr BlockScaleChoice OnlySmall{true, false, false};

INSTANTIATE_TEST_SUITE_P(BlockScaleFit, Fits,
                         ::testing::Values(
                             // 640 x 512 logical pixels: Medium is 704 x 1060 device pixels there.
                             FitCase{"Issue1280x1024AtFactor2", {{1280, 1024}, 2}, Bare, OnlySmall, 15, 15},
                             FitCase{"TheSameScreenAtFactor1", {{1280, 1024}, 1}, Bare, All, 27, 20},
                             FitCase{"Screen1024x768WithAPanelAndAFrame", {{1024, 738}, 1}, Framed, All, 27, 20},
                             FitCase{"Screen800x600", {{800, 600}, 1}, Framed, UpToMedium, 20, 20},
                             FitCase{"Screen640x480", {{640, 480}, 1}, Framed, OnlySmall, 15, 15},
                             // Large framed is 431 x 728: the edges of fitting.
                             FitCase{"LargeJustFits", {{431, 728}, 1}, Framed, All, 27, 20},
                             FitCase{"LargeOnePixelTooHigh", {{431, 727}, 1}, Framed, UpToMedium, 20, 20},
                             FitCase{"LargeOnePixelTooWide", {{430, 728}, 1}, Framed, UpToMedium, 20, 20},
                             // The frame is the window manager's, in device pixels: at factor 2 it
                             // is not doubled, and it decides here (Medium is 1060 high without).
                             FitCase{"Factor2FullHdWithoutAFrame", {{1920, 1080}, 2}, Bare, UpToMedium, 20, 20},
                             FitCase{"Factor2FullHdWithAFrame", {{1920, 1080}, 2}, Framed18, OnlySmall, 15, 15},
                             // At 1.5 Large is 429 x 705 logical, 643.5 x 1057.5 rounded up by Qt.
                             FitCase{"Factor1_5RoundsUp", {{1920, 1079}, 1.5}, Framed18, All, 27, 20},
                             FitCase{"Factor1_5OnePixelShort", {{1920, 1078}, 1.5}, Framed18, UpToMedium, 20, 20},
                             // Where even Small does not fit, it stays: its title bar stays in reach.
                             FitCase{"NothingFits", {{1024, 768}, 2}, Bare, OnlySmall, 15, 15}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BlockScaleFit, TheIssuesMediumWindowIs704x1060DevicePixels) {
    EXPECT_EQ(OuterDeviceSize(MediumBlockScale, 2, Bare), QSize(704, 1060));
    EXPECT_EQ(OuterDeviceSize(LargeBlockScale, 2, Bare), QSize(858, 1410));
}

}  // namespace
}  // namespace kelmaro
