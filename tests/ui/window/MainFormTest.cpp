// The main window: its layout for each block scale, its menu, repaints on a
// change of scale before, during and after a game, and the music switches.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cstdint>
#include <functional>

#include "game/BlockShapes.h"
#include "game/GameState.h"
#include "game/Playfield.h"
#include "platform/Fonts.h"
#include "platform/Sound.h"
#include "settings/Options.h"
#include "tests/support/CannotRun.h"
#include "tests/support/FilesInFolder.h"
#include "tests/support/ReadOnlyPlaces.h"
#include "tests/ui/window/MainFormFixture.h"
#include "ui/app/EmbeddedResources.h"
#include "ui/dialogs/OptionsForm.h"
#include "ui/window/MainForm.h"

namespace kelmaro {
namespace {

using testing_support::Component;
using testing_support::Find;
using testing_support::Item;
using testing_support::Label;
using testing_support::Picture;
using testing_support::ScriptedDialogs;

bool AllBlack(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0) return false;
    return true;
}

using MainFormTest = MainFormFixture;

// Every block a game can draw, at the scale's place for column 5, row 5, is
// the picture the art makes for the scale.
void ExpectBlocksDrawnAsTheArtMakesThem(TMainForm& form, int scale) {
    const ReferenceArt art(scale);
    for (std::uint8_t shape = 1; shape <= ShapeCount; ++shape) {
        for (std::uint8_t rotation = 1; rotation <= RotationCount; ++rotation) {
            TBlockRec block;
            block.Shape = shape;
            block.Rotation = rotation;
            block.X = block.Y = 5;
            form.ClearField();
            form.DrawBlock(block);
            QImage expected(WellColumns * scale, WellRows * scale, QImage::Format_RGB32);
            expected.fill(Qt::black);
            platform::Canvas canvas(expected);
            DrawBlock(canvas, art.blocks, block, scale);
            EXPECT_EQ(Picture(form, "ImgPlayfield"), expected)
                << "shape " << int(shape) << " rotation " << int(rotation);
        }
    }
}

TEST_F(MainFormTest, LayoutFollowsTheBlockScale) {
    struct Expect {
        int s;
        const char* item;
        QRect playfieldBevel, playfield, nextBevel, next, info, game, scoring;
        QSize client;
    };
    const Expect cases[] = {
        {15,
         "MainMenuOptionsBlockScaleSmall",
         {7, 7, 167, 377},
         {8, 8, 165, 375},
         {183, 7, 62, 62},
         {184, 8, 60, 60},
         {8, 98, 165, 32},
         {184, 80, 105, 73},
         {184, 160, 105, 105},
         {297, 387}},
        {20,
         "MainMenuOptionsBlockScaleMedium",
         {7, 7, 222, 502},
         {8, 8, 220, 500},
         {238, 7, 82, 82},
         {239, 8, 80, 80},
         {8, 128, 220, 32},
         {239, 100, 105, 73},
         {239, 180, 105, 105},
         {352, 512}},
        {27,
         "MainMenuOptionsBlockScaleLarge",
         {7, 7, 299, 677},
         {8, 8, 297, 675},
         {315, 7, 110, 110},
         {316, 8, 108, 108},
         {8, 170, 297, 32},
         {316, 128, 105, 73},
         {316, 208, 105, 105},
         {429, 687}},
    };
    for (const Expect& e : cases) {
        SCOPED_TRACE(e.s);
        Item(*form, e.item)->trigger();
        EXPECT_EQ(context.Options.BlockScale, e.s);
        EXPECT_TRUE(Item(*form, e.item)->isChecked());
        EXPECT_EQ(Component(*form, "BevelPlayfield")->geometry(), e.playfieldBevel);
        EXPECT_EQ(Component(*form, "ImgPlayfield")->geometry(), e.playfield);
        EXPECT_EQ(Component(*form, "BevelNext")->geometry(), e.nextBevel);
        EXPECT_EQ(Component(*form, "ImgNext")->geometry(), e.next);
        EXPECT_EQ(Component(*form, "LabelInfo")->geometry(), e.info);
        EXPECT_EQ(Component(*form, "GBoxGame")->geometry(), e.game);
        EXPECT_EQ(Component(*form, "GBoxScoring")->geometry(), e.scoring);
        EXPECT_EQ(Component(*form, "Client")->size(), e.client);
        EXPECT_EQ(Picture(*form, "ImgPlayfield").size(), e.playfield.size());
        EXPECT_EQ(Picture(*form, "ImgNext").size(), e.next.size());
        ExpectBlocksDrawnAsTheArtMakesThem(*form, e.s);
    }
    int checked = 0;
    for (const char* name :
         {"MainMenuOptionsBlockScaleSmall", "MainMenuOptionsBlockScaleMedium", "MainMenuOptionsBlockScaleLarge"})
        checked += Item(*form, name)->isChecked();
    EXPECT_EQ(checked, 1) << "the three scale items form one radio group";
}

TEST_F(MainFormTest, ComponentsAndLabelsAsDesigned) {
    EXPECT_EQ(form->windowTitle(), "Kelmaro 0.4b");
    EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(form->windowFlags() & Qt::WindowMinimizeButtonHint);
    const QLabel* info = Label(*form, "LabelInfo");
    EXPECT_FALSE(info->isVisible());
    EXPECT_EQ(info->text(), "Game Over");
    EXPECT_EQ(info->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(info->font().pixelSize(), 27);
    EXPECT_EQ(testing_support::Find<QGroupBox>(*form, "GBoxGame")->title(), " Game ");
    EXPECT_EQ(testing_support::Find<QGroupBox>(*form, "GBoxScoring")->title(), " Scoring ");

    struct LabelCase {
        const char* name;
        const char* caption;
        QRect geometry;
        Qt::Alignment align;
    };
    const LabelCase labels[] = {
        // Designed 10, 16; 31 wide: grown to the left to hold its caption.
        {"LabelScore", "Score:", {9, 16, 32, 13}, Qt::AlignRight},
        {"LabelLines", "Lines:", {8, 32, 33, 13}, Qt::AlignRight},
        {"LabelLevel", "Level:", {8, 48, 33, 13}, Qt::AlignRight},
        {"LabelScoreVal", "0", {48, 16, 49, 13}, Qt::AlignRight},
        {"LabelLinesVal", "0", {48, 32, 49, 13}, Qt::AlignRight},
        {"LabelLevelVal", "0", {48, 48, 49, 13}, Qt::AlignRight},
        {"LabelScoring5Val", "0", {72, 80, 25, 13}, Qt::AlignRight},
    };
    for (const LabelCase& l : labels) {
        auto* label = form->findChild<QLabel*>(l.name);
        ASSERT_NE(label, nullptr) << l.name;
        EXPECT_EQ(label->text(), l.caption) << l.name;
        EXPECT_EQ(label->geometry(), l.geometry) << l.name;
        EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, l.align) << l.name;
    }
    const char* scoring[] = {"Place a block:", "Zap 1 line:", "Zap 2 lines:", "Zap 3 lines:", "Zap 4 lines:"};
    for (int i = 0; i < 5; ++i) {
        auto* label = form->findChild<QLabel*>(QString("LabelScoring%1").arg(i + 1));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), scoring[i]);
        EXPECT_EQ(label->pos(), QPoint(8, 16 + 16 * i));
        // Sized to its text, and clear of the value beside it.
        EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(scoring[i]));
    }
}

TEST_F(MainFormTest, MenuItemsAsDesigned) {
    struct Item {
        const char* name;
        const char* caption;
        QKeySequence shortcut;
        bool enabled;
        bool checked;
    };
    const Item items[] = {
        {"MainMenuGameNewClassicMode", "&Classic mode", QKeySequence(Qt::Key_F1), true, false},
        {"MainMenuGameNewArcadeMode", "&Arcade mode", QKeySequence(Qt::Key_F2), false, false},
        {"MainMenuGamePause", "&Pause", QKeySequence(Qt::Key_P), false, false},
        {"MainMenuGameEnd", "&End", {}, false, false},
        {"MainMenuGameViewHighscores", "View &Highscores", {}, true, false},
        {"MainMenuGameExit", "E&xit", {}, true, false},
        {"MainMenuOptionsSettings", "&Settings...", {}, true, false},
        {"MainMenuOptionsBlockScaleSmall", "&Small (640 x 480)", {}, true, true},
        {"MainMenuOptionsBlockScaleMedium", "&Medium (800 x 600)", {}, true, false},
        {"MainMenuOptionsBlockScaleLarge", "&Large (1024 x 768)", {}, true, false},
        {"MainMenuOptionsFullScreen", "&Full screen", QKeySequence(Qt::Key_F11), true, false},  // added
        {"MainMenuOptionsSoundEffects", "Sound &Effects", {}, true, true},
        {"MainMenuOptionsMusic", "&Music", {}, true, false},  // enabled: the game has a theme
        {"MainMenuHelpAbout", "&About...", {}, true, false},
    };
    for (const Item& i : items) {
        auto* action = form->findChild<QAction*>(i.name);
        ASSERT_NE(action, nullptr) << i.name;
        EXPECT_EQ(action->text(), i.caption) << i.name;
        EXPECT_EQ(action->shortcut(), i.shortcut) << i.name;
        EXPECT_EQ(action->isEnabled(), i.enabled) << i.name;
        EXPECT_EQ(action->isChecked(), i.checked) << i.name;
    }
    QStringList bar;
    for (QAction* a : testing_support::Find<QMenuBar>(*form, "MainMenu")->actions()) bar << a->text();
    EXPECT_EQ(bar, QStringList({"&Game", "&Options", "&Help"}));
    for (const char* name : {"MainMenuGameSeparator1", "MainMenuGameSeparator2", "MainMenuOptionsSeparator1"}) {
        auto* separator = form->findChild<QAction*>(name);
        ASSERT_NE(separator, nullptr) << name;
        EXPECT_TRUE(separator->isSeparator());
    }
}

TEST_F(MainFormTest, ShortcutsOfDisabledItemsDoNothing) {
    QTest::keyClick(form, Qt::Key_P);   // Pause is disabled while no game runs
    QTest::keyClick(form, Qt::Key_F2);  // Arcade mode is disabled
    EXPECT_FALSE(Item(*form, "MainMenuGamePause")->isChecked());
    EXPECT_FALSE(program->Session().Playing());
    EXPECT_FALSE(Label(*form, "LabelInfo")->isVisible());
}

TEST_F(MainFormTest, BeforeAnyGameEveryScaleShowsBlackPictures) {
    for (const char* item : {"MainMenuOptionsBlockScaleLarge", "MainMenuOptionsBlockScaleMedium"}) {
        Item(*form, item)->trigger();
        EXPECT_TRUE(AllBlack(Picture(*form, "ImgPlayfield")));
        EXPECT_TRUE(AllBlack(Picture(*form, "ImgNext")));
    }
}

TEST_F(MainFormTest, ChoosingTheCheckedScaleAgainLeavesThePicture) {
    Game().Playfield[3][24] = 2;
    Game().Playfield[4][24] = 5;
    form->RedrawGraphics(false);
    const QImage before = Picture(*form, "ImgPlayfield");
    Item(*form, "MainMenuOptionsBlockScaleSmall")->trigger();
    EXPECT_TRUE(Item(*form, "MainMenuOptionsBlockScaleSmall")->isChecked());
    EXPECT_EQ(Picture(*form, "ImgPlayfield"), before);
}

// Small to Large in the middle of a game: settled cells, the falling block and
// the preview come back with 27-pixel tiles, and the game goes on.
TEST_F(MainFormTest, SwitchingScaleMidGameRedrawsEverythingAndTheGameGoesOn) {
    ScriptedDialogs dialogs;
    QImage playfieldAfterSwitch, previewAfterSwitch, expectedPlayfield;
    TBlockRec blockAtSwitch{};
    std::int32_t rowsSeenAfter = 0;

    time.At(100, [&] {
        for (int c = 1; c <= 5; ++c) Game().Playfield[c][24] = static_cast<std::uint8_t>(c);  // settled cells
        Item(*form, "MainMenuOptionsBlockScaleLarge")->trigger();
        playfieldAfterSwitch = Picture(*form, "ImgPlayfield");
        previewAfterSwitch = Picture(*form, "ImgNext");
        blockAtSwitch = Game().Block;
    });
    time.At(3000, [&] { rowsSeenAfter = Game().Block.Y - blockAtSwitch.Y; });
    EndAt(3010);
    PlayNewGame();

    ASSERT_EQ(playfieldAfterSwitch.size(), QSize(297, 675));
    // What a repaint at 27 shows: the settled cells and the block where it stood.
    const ReferenceArt art(27);
    QImage expected(297, 675, QImage::Format_RGB32);
    expected.fill(Qt::black);
    platform::Canvas canvas(expected);
    for (int c = 1; c <= 5; ++c) DrawSettledCell(canvas, art.tiles, 27, c, 24, static_cast<std::uint8_t>(c));
    DrawBlock(canvas, art.blocks, blockAtSwitch, 27);
    EXPECT_EQ(playfieldAfterSwitch, expected);

    ASSERT_EQ(previewAfterSwitch.size(), QSize(108, 108));
    QImage expectedPreview(108, 108, QImage::Format_RGB32);
    expectedPreview.fill(Qt::black);
    platform::Canvas previewCanvas(expectedPreview);
    art.blocks.Draw(previewCanvas, 0, 0, (blockAtSwitch.NextShape - 1) * 4);
    EXPECT_EQ(previewAfterSwitch, expectedPreview);
    EXPECT_FALSE(AllBlack(previewAfterSwitch));

    EXPECT_GE(rowsSeenAfter, 2) << "the block kept falling after the switch";
}

TEST_F(MainFormTest, AfterAGameOverAScaleChangeShowsTheFieldWithoutBlockAndMovesGameOver) {
    ScriptedDialogs dialogs;
    time.At(100, [&] { Game().Playfield[1][24] = Game().Playfield[2][24] = 3; });
    EndAt(500);
    PlayNewGame();
    ASSERT_FALSE(program->Session().Playing());
    ASSERT_FALSE(Game().Block.Placed) << "End lets the falling block move one more row, unplaced";
    const QLabel* info = Label(*form, "LabelInfo");
    ASSERT_TRUE(info->isVisible());
    ASSERT_EQ(info->text(), "Game Over");

    program->MainMenuOptionsBlockScaleMediumClick();
    EXPECT_TRUE(info->isVisible());
    EXPECT_EQ(info->y(), 6 * 20 + 8);
    EXPECT_TRUE(AllBlack(Picture(*form, "ImgNext"))) << "no preview after the game";

    // The field shows exactly the settled cells; the unplaced block is gone.
    const ReferenceArt art(20);
    QImage expected(220, 500, QImage::Format_RGB32);
    expected.fill(Qt::black);
    platform::Canvas canvas(expected);
    for (int r = 0; r <= LastInteriorRow; ++r)
        for (int c = 1; c <= LastInteriorColumn; ++c)
            DrawSettledCell(canvas, art.tiles, 20, c, r, Game().Playfield[c][r]);
    EXPECT_EQ(Picture(*form, "ImgPlayfield"), expected);
    EXPECT_FALSE(AllBlack(expected));
}

// In a game, the settings dialog's OK cannot write the read-only settings
// file and the player cancels: the window is as it was before the OK,
// scale, preview and menus.
TEST_F(MainFormTest, CancelAfterASettingsOkThatCouldNotWritePutsTheWindowBack) {
    testing_support::ReadOnlyPlaces readOnly;
    if (const std::string why = readOnly.MakeReadOnly(folder.AppDir() + "Kelmaro.ini", folder.AppDir()); !why.empty())
        KELMARO_CANNOT_RUN(why);
    QImage fieldBefore, previewBefore, fieldAfter, previewAfter;
    QSize clientInOk, clientAfter;
    bool soundCheckedInOk = true, soundCheckedAfter = false, smallCheckedAfter = false;
    time.At(100, [&] {
        fieldBefore = Picture(*form, "ImgPlayfield");
        previewBefore = Picture(*form, "ImgNext");
        TOptionsForm dialog(*program, context.Options, testing_support::FilesInFolder(folder.AppDir()), form,
                            FileSystemCheck());
        Find<QRadioButton>(dialog, "RaBtnBlockScaleLarge")->setChecked(true);
        Find<QCheckBox>(dialog, "ChBoxNextBlock")->setChecked(false);
        Find<QCheckBox>(dialog, "ChBoxSoundEnabled")->setChecked(false);
        Find<QPushButton>(dialog, "BtnOK")->click();
        clientInOk = Component(*form, "Client")->size();
        soundCheckedInOk = Item(*form, "MainMenuOptionsSoundEffects")->isChecked();
        Find<QPushButton>(dialog, "BtnCancel")->click();
        fieldAfter = Picture(*form, "ImgPlayfield");
        previewAfter = Picture(*form, "ImgNext");
        clientAfter = Component(*form, "Client")->size();
        soundCheckedAfter = Item(*form, "MainMenuOptionsSoundEffects")->isChecked();
        smallCheckedAfter = Item(*form, "MainMenuOptionsBlockScaleSmall")->isChecked();
    });
    EndAt(200);
    PlayNewGame();
    readOnly.Restore();

    ASSERT_EQ(dialogs.messages.size(), 2);  // the first start's new table, then the write
    EXPECT_EQ(dialogs.messages[1],
              QString::fromStdString("Unable to write to " + folder.AppDir() + "Kelmaro.ini: Permission denied."));
    EXPECT_EQ(clientInOk, QSize(429, 687)) << "the OK's changes were in effect";
    EXPECT_FALSE(soundCheckedInOk);
    EXPECT_EQ(clientAfter, QSize(297, 387));
    EXPECT_TRUE(smallCheckedAfter);
    EXPECT_TRUE(soundCheckedAfter);
    EXPECT_EQ(fieldAfter, fieldBefore);
    EXPECT_EQ(previewAfter, previewBefore);
    EXPECT_FALSE(AllBlack(previewBefore));
    EXPECT_EQ(context.Options.BlockScale, 15);
    EXPECT_TRUE(context.Options.SoundEnabled);
    EXPECT_TRUE(context.Options.NextBlock);
}

// The music switches: the Music menu entry and the settings dialog's OK play
// or stop the theme at once, also while no game runs, and a pause that mutes
// the music holds it back until the resume.
class MusicSwitchTest : public MainFormTest {
protected:
    void SetUp() override {
        MainFormTest::SetUp();
        dialogs.messages.clear();  // the first start's new highscore table
    }
    void TearDown() override {
        MainFormTest::TearDown();
        context.Audio.Shutdown();
    }

public:  // for the cases' lambdas
    void MenuClick() { Item(*form, "MainMenuOptionsMusic")->trigger(); }
    // Opens the settings dialog, lets change set its boxes, and presses OK.
    void DialogOk(const std::function<void(TOptionsForm&)>& change) {
        TOptionsForm dialog(*program, context.Options, testing_support::FilesInFolder(folder.AppDir()), form,
                            FileSystemCheck());
        change(dialog);
        Find<QPushButton>(dialog, "BtnOK")->click();
    }
    void DialogFlipsEnabled() {
        DialogOk([](TOptionsForm& d) {
            Find<QCheckBox>(d, "ChBoxMusicEnabled")->setChecked(!Find<QCheckBox>(d, "ChBoxMusicEnabled")->isChecked());
        });
    }
    bool Playing() const { return program->Music().Playing(); }
    bool Checked() const { return Item(*form, "MainMenuOptionsMusic")->isChecked(); }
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
        EXPECT_TRUE(context.Options.MusicEnabled);
        EXPECT_TRUE(Checked());
        EXPECT_TRUE(Playing());
        (this->*c.flip)();
        EXPECT_FALSE(context.Options.MusicEnabled);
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
         [](MusicSwitchTest& t) {
             t.DialogOk([](TOptionsForm& d) { Find<QCheckBox>(d, "ChBoxMusicMute")->setChecked(false); });
         },
         true, true, true},
        {"dialog turns muting on", true, false,
         [](MusicSwitchTest& t) {
             t.DialogOk([](TOptionsForm& d) { Find<QCheckBox>(d, "ChBoxMusicMute")->setChecked(true); });
         },
         false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        context.Options.MusicMute = c.muteBefore;
        if (c.musicBefore != context.Options.MusicEnabled) MenuClick();
        ASSERT_EQ(Playing(), c.musicBefore);

        // Each case goes on from where the clock stands.
        const std::uint32_t t = time.Elapsed();
        bool inPause = false, checkedInPause = false, inCountdown = false, afterResume = false;
        time.At(t + 100, [&] { program->MainMenuGamePauseClick(); });
        time.At(t + 200, [&] {
            c.change(*this);
            inPause = Playing();
            checkedInPause = Checked();
        });
        time.At(t + 300, [&] { program->MainMenuGamePauseClick(); });  // the resume counts down 1.5 s
        time.At(t + 1000, [&] { inCountdown = Playing(); });
        time.At(t + 2000, [&] {
            afterResume = Playing();
            program->MainMenuGameEndClick();
        });
        PlayNewGame();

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
