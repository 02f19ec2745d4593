// Block scales that fit the screen: where the window has no room for a scale,
// the menu and the settings dialog grey it; a saved choice that does not fit
// shows the largest one that does while the file keeps the choice; a move to
// another screen greys and un-greys the scales and shrinks or grows the
// window, also in the middle of a game.
#include <QAction>
#include <QPushButton>
#include <QRadioButton>
#include <fstream>
#include <sstream>

#include "tests/support/FilesInFolder.h"
#include "tests/ui/window/ScreensFixture.h"
#include "ui/dialogs/OptionsForm.h"

namespace kelmaro {
namespace {

using testing_support::BigScreen;
using testing_support::Component;
using testing_support::DoubledScreen;
using testing_support::Item;
using testing_support::MediumScreen;
using testing_support::StartOn;

const char* const ScaleItems[3] = {"MainMenuOptionsBlockScaleSmall", "MainMenuOptionsBlockScaleMedium",
                                   "MainMenuOptionsBlockScaleLarge"};

// What the window shows of the block scales: the client area, the item
// checked, and which items can be chosen.
struct ScalesShown {
    QSize client;
    const char* checked;
    bool enabled[3];
};

class ScreenFit : public testing_support::ScreensFixture {
public:
    using ScreensFixture::ScreensFixture;

    ScalesShown Shown() const {
        ScalesShown shown{Component(*form, "Client")->size(), nullptr, {}};
        for (int i = 0; i < 3; ++i) {
            if (Item(*form, ScaleItems[i])->isChecked()) shown.checked = ScaleItems[i];
            shown.enabled[i] = Item(*form, ScaleItems[i])->isEnabled();
        }
        return shown;
    }
    void ExpectShown(const ScalesShown& expected) const {
        const ScalesShown shown = Shown();
        EXPECT_EQ(shown.client, expected.client);
        EXPECT_STREQ(shown.checked, expected.checked);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(shown.enabled[i], expected.enabled[i]) << ScaleItems[i];
    }
    std::string SettingsFile() const {
        std::ifstream in(folder.Path() / "Kelmaro.ini", std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
};

const ScalesShown SmallOnly{{297, 387}, ScaleItems[0], {true, false, false}};
const ScalesShown MediumOfTwo{{352, 512}, ScaleItems[1], {true, true, false}};
const ScalesShown LargeOfAll{{429, 687}, ScaleItems[2], {true, true, true}};

class StartOnTheDoubledScreen : public ScreenFit {
public:
    StartOnTheDoubledScreen() : ScreenFit(StartOn(DoubledScreen, LargeBlockScale)) {}
};

// Large was saved on a bigger screen: the 640 x 512 screen has room for Small
// only. The window shows Small, the menu and the dialog grey the others, and
// the file keeps Large for the next start on a screen that has room.
TEST_F(StartOnTheDoubledScreen, ShowsTheLargestScaleThatFitsAndKeepsThePlayersChoice) {
    ASSERT_EQ(WindowScreen(), DoubledScreen);
    ExpectShown(SmallOnly);
    EXPECT_EQ(context.Options.BlockScale, LargeBlockScale);

    {
        TOptionsForm dialog(*program, context.Options, testing_support::FilesInFolder(folder.AppDir()), form,
                            FileSystemCheck());
        EXPECT_TRUE(testing_support::Find<QRadioButton>(dialog, "RaBtnBlockScaleSmall")->isEnabled());
        EXPECT_FALSE(testing_support::Find<QRadioButton>(dialog, "RaBtnBlockScaleMedium")->isEnabled());
        EXPECT_FALSE(testing_support::Find<QRadioButton>(dialog, "RaBtnBlockScaleLarge")->isEnabled());
        EXPECT_TRUE(testing_support::Find<QRadioButton>(dialog, "RaBtnBlockScaleLarge")->isChecked())
            << "the player's choice, greyed";
        testing_support::Find<QPushButton>(dialog, "BtnOK")->click();
    }
    EXPECT_EQ(context.Options.BlockScale, LargeBlockScale) << "OK without a change keeps the choice";
    EXPECT_NE(SettingsFile().find("BlockScale=27\r\n"), std::string::npos) << SettingsFile();
    ExpectShown(SmallOnly);

    ShutDown(std::move(program));
    EXPECT_NE(SettingsFile().find("BlockScale=27\r\n"), std::string::npos) << SettingsFile();
}

class StartOnTheBigScreen : public ScreenFit {
public:
    StartOnTheBigScreen() : ScreenFit(StartOn(BigScreen, LargeBlockScale)) {}
};

// In the middle of a game the player drags the window from screen to screen;
// then chooses Medium where Large has no room and goes back.
TEST_F(StartOnTheBigScreen, MovingToAnotherScreenGreysShrinksAndGrowsWithTheGameGoingOn) {
    ExpectShown(LargeOfAll);
    struct Move {
        QRect screen;
        ScalesShown shown;
        int cell;
    };
    const Move moves[] = {{MediumScreen, MediumOfTwo, 20},
                          {DoubledScreen, SmallOnly, 15},
                          {BigScreen, LargeOfAll, 27},
                          {DoubledScreen, SmallOnly, 15}};
    std::uint32_t at = 100;
    for (const Move& move : moves) {
        time.At(at, [this, &move] {
            SCOPED_TRACE(move.screen.width());
            MoveTo(move.screen);
            ExpectShown(move.shown);
            EXPECT_EQ(context.Options.BlockScale, LargeBlockScale);
            // The falling block is drawn at the cell shown.
            const QImage field = testing_support::Picture(*form, "ImgPlayfield");
            ASSERT_EQ(field.size(), QSize(11 * move.cell, 25 * move.cell));
            EXPECT_TRUE(testing_support::BlockShows(field, Game().Block, move.cell));
        });
        at += 500;
    }
    int rowBefore = 0, rowAfter = 0;
    time.At(100, [&] { rowBefore = Game().Block.Y; });
    time.At(at, [&] {
        // Medium where it fits becomes the choice, and stays on the big screen.
        MoveTo(MediumScreen);
        Item(*form, ScaleItems[1])->trigger();
        EXPECT_EQ(context.Options.BlockScale, MediumBlockScale);
        MoveTo(BigScreen);
        ExpectShown({{352, 512}, ScaleItems[1], {true, true, true}});
        rowAfter = Game().Block.Y;
    });
    EndAt(at + 10);
    PlayNewGame();
    EXPECT_GE(rowAfter, rowBefore + 1) << "the block kept falling";
}

}  // namespace
}  // namespace kelmaro
