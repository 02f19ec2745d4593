// The music switches on the real main window: the Music menu entry and the
// settings dialog's OK play or stop the theme at once, also while no game
// runs, and a pause that mutes the music holds it back until the resume.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <functional>
#include <memory>

#include "game/GameState.h"
#include "platform/Sound.h"
#include "settings/Options.h"
#include "tests/support/ScratchGameFolder.h"
#include "tests/support/SimulatedTime.h"
#include "ui/EmbeddedResources.h"
#include "ui/MainForm.h"
#include "ui/OptionsForm.h"

namespace kelmaro {
namespace {

using testing_support::ScratchGameFolder;
using testing_support::ScriptedDialogs;
using testing_support::SimulatedTime;

class MusicSwitchTest : public ::testing::Test {
protected:
    void SetUp() override {
        Options = TOptionsRec();
        ResetGameState();
        LoadEmbeddedResources();
        form = std::make_unique<TMainForm>(FilesInFolder(folder.AppDir()));
        form->FormCreate();
        form->show();
        dialogs.messages.clear();  // the first start's new highscore table
    }
    void TearDown() override {
        Game.Playing = false;  // lets the window close without a running game
        form.reset();
        platform::ShutdownSound();
    }

public:  // for the cases' lambdas
    void MenuClick() { form->MainMenuOptionsMusic->trigger(); }
    // Opens the settings dialog, lets change set its boxes, and presses OK.
    void DialogOk(const std::function<void(TOptionsForm&)>& change) {
        TOptionsForm dialog(*form, FilesInFolder(folder.AppDir()), form.get());
        change(dialog);
        dialog.BtnOK->click();
    }
    void DialogFlipsEnabled() {
        DialogOk([](TOptionsForm& d) { d.ChBoxMusicEnabled->setChecked(!d.ChBoxMusicEnabled->isChecked()); });
    }
    bool Playing() const { return form->MediaPlayer1.Playing(); }
    bool Checked() const { return form->MainMenuOptionsMusic->isChecked(); }

protected:
    ScratchGameFolder folder{KELMARO_GAME_FOLDER, "[General]\r\nAutoPause=0\r\n"};
    ScriptedDialogs dialogs;
    std::unique_ptr<TMainForm> form;
};

TEST_F(MusicSwitchTest, OnPlaysAndOffStopsAtOnceWithoutAGame) {
    struct Case {
        const char* name;
        void (MusicSwitchTest::*flip)();
    };
    for (const Case& c :
         {Case{"menu", &MusicSwitchTest::MenuClick}, Case{"dialog", &MusicSwitchTest::DialogFlipsEnabled}}) {
        SCOPED_TRACE(c.name);
        (this->*c.flip)();
        EXPECT_TRUE(Options.MusicEnabled);
        EXPECT_TRUE(Checked());
        EXPECT_TRUE(Playing());
        (this->*c.flip)();
        EXPECT_FALSE(Options.MusicEnabled);
        EXPECT_FALSE(Checked());
        EXPECT_FALSE(Playing());
    }
    EXPECT_EQ(dialogs.messages, QStringList());
}

// A switch changed in a pause: the music sounds in the pause only when it is
// on and not muted there, and after the countdown whenever it is on.
TEST_F(MusicSwitchTest, ChangedInAPauseTheMusicFollowsMuteWhenPaused) {
    struct Case {
        const char* name;
        bool musicBefore, muteBefore;
        std::function<void(MusicSwitchTest&)> change;
        bool inPause, inCountdown, afterResume;
    };
    const Case cases[] = {
        {"menu on, muted", false, true, [](MusicSwitchTest& t) { t.MenuClick(); }, false, false, true},
        {"dialog on, muted", false, true, [](MusicSwitchTest& t) { t.DialogFlipsEnabled(); }, false, false, true},
        {"menu on, not muted", false, false, [](MusicSwitchTest& t) { t.MenuClick(); }, true, true, true},
        {"dialog turns muting off", true, true,
         [](MusicSwitchTest& t) { t.DialogOk([](TOptionsForm& d) { d.ChBoxMusicMute->setChecked(false); }); }, true,
         true, true},
        {"dialog turns muting on", true, false,
         [](MusicSwitchTest& t) { t.DialogOk([](TOptionsForm& d) { d.ChBoxMusicMute->setChecked(true); }); }, false,
         false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Options.MusicMute = c.muteBefore;
        if (c.musicBefore != Options.MusicEnabled) MenuClick();
        ASSERT_EQ(Playing(), c.musicBefore);

        SimulatedTime time;
        bool inPause = false, checkedInPause = false, inCountdown = false, afterResume = false;
        time.At(100, [&] { form->MainMenuGamePauseClick(); });
        time.At(200, [&] {
            c.change(*this);
            inPause = Playing();
            checkedInPause = Checked();
        });
        time.At(300, [&] { form->MainMenuGamePauseClick(); });  // the resume counts down 1.5 s
        time.At(1000, [&] { inCountdown = Playing(); });
        time.At(2000, [&] {
            afterResume = Playing();
            form->MainMenuGameEndClick();
        });
        form->MainMenuGameNewClassicModeClick();

        EXPECT_TRUE(checkedInPause);
        EXPECT_EQ(inPause, c.inPause);
        EXPECT_EQ(inCountdown, c.inCountdown);
        EXPECT_EQ(afterResume, c.afterResume);
        MenuClick();  // off for the next case
        ASSERT_FALSE(Playing());
    }
    EXPECT_EQ(dialogs.messages, QStringList());
}

}  // namespace
}  // namespace kelmaro
