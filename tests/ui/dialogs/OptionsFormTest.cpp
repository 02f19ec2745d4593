// The settings dialog: its design, how it fills itself from the options, the
// scheme list, and what OK, Cancel and the keys do. A recording host stands
// in for the main window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Fonts.h"
#include "platform/Keys.h"
#include "settings/FileReplace.h"
#include "settings/Options.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsTable.h"
#include "tests/support/CannotRun.h"
#include "tests/support/FilesInFolder.h"
#include "tests/support/GameLanguage.h"
#include "tests/support/PrintOptions.h"
#include "tests/support/ReadOnlyPlaces.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/WidgetsByName.h"
#include "ui/dialogs/OptionsForm.h"
#include "ui/dialogs/OptionsFormHost.h"
#include "ui/widgets/GroupBox.h"
#include "ui/widgets/KeyDisplay.h"

namespace kelmaro {
namespace {

namespace fs = std::filesystem;
using testing_support::Find;
using testing_support::ScriptedDialogs;
using Calls = std::vector<std::string>;

// Records what OK asks of the main window, and what the options held then.
class RecordingHost : public OptionsFormHost {
public:
    explicit RecordingHost(TOptionsRec& options) : options_(&options) {}

    void SetSoundMenuChecks(bool sound, bool music) override {
        Record("menus " + std::to_string(sound) + std::to_string(music));
    }
    void ApplyBlockScale(int scale) override {
        Record("scale " + std::to_string(scale));
        options_->BlockScale = scale;  // as the menu command does
    }
    void LoadSounds(const std::string& scheme) override { Record("load '" + scheme + "'"); }
    void ShowNextBlock(bool show) override { Record("next " + std::to_string(show)); }
    void AttachTaskSwitchHandlers(bool attach) override { Record("taskswitch " + std::to_string(attach)); }
    void ApplyMusicSwitches(bool enabled, bool mute) override {
        Record("music " + std::to_string(enabled) + std::to_string(mute));
    }
    void ApplyTileLook(bool colourBlind) override { Record("tiles " + std::to_string(colourBlind)); }
    void ShowLandingPreview(bool show) override { Record("landing " + std::to_string(show)); }
    void ApplyKeys(const KeyBindings& keys) override {
        Record("pause key " + std::to_string(keys[KeyIndex(KeyAction::Pause)]));
    }

    Calls calls;
    std::vector<TOptionsRec> optionsSeen;

private:
    TOptionsRec* options_;

    void Record(std::string call) {
        calls.push_back(std::move(call));
        optionsSeen.push_back(*options_);
    }
};

// The design's control for every setting (for the game's additions, their
// control on "Controls" or "Extras"), a value away from its default that the
// control shows (a box toggled, a radio button checked, the other scheme
// chosen, a letter for a key, a higher start level), and what OK asks of the
// window when the player makes that change and nothing else.
struct DesignSetting {
    std::string_view key;
    const char* control;
    void (*change)(TOptionsRec&);
    Calls calls;
};
const DesignSetting DesignSettings[] = {
    {"BlockRotation", "RaBtnBlockRotation2", [](TOptionsRec& o) { o.BlockRotation = 2; }, {"menus 10"}},
    {"NextBlock", "ChBoxNextBlock", [](TOptionsRec& o) { o.NextBlock = false; }, {"menus 10", "next 0"}},
    {"AutoPause", "ChBoxAutoPause", [](TOptionsRec& o) { o.AutoPause = false; }, {"menus 10", "taskswitch 0"}},
    {"Countdown", "ChBoxCountdown", [](TOptionsRec& o) { o.Countdown = false; }, {"menus 10"}},
    {"Smooth", "ChBoxSmooth", [](TOptionsRec& o) { o.Smooth = false; }, {"menus 10"}},
    {"BlockScale", "RaBtnBlockScaleMedium", [](TOptionsRec& o) { o.BlockScale = 20; }, {"menus 10", "scale 20"}},
    {"SoundEnabled", "ChBoxSoundEnabled", [](TOptionsRec& o) { o.SoundEnabled = false; }, {"menus 00"}},
    {"SoundRotate", "ChBoxSoundRotate", [](TOptionsRec& o) { o.SoundRotate = false; }, {"menus 10"}},
    {"SoundPlace", "ChBoxSoundPlace", [](TOptionsRec& o) { o.SoundPlace = false; }, {"menus 10"}},
    {"SoundDrop", "ChBoxSoundDrop", [](TOptionsRec& o) { o.SoundDrop = false; }, {"menus 10"}},
    {"SoundZap", "ChBoxSoundZap", [](TOptionsRec& o) { o.SoundZap = false; }, {"menus 10"}},
    {"SoundLevel", "ChBoxSoundLevel", [](TOptionsRec& o) { o.SoundLevel = false; }, {"menus 10"}},
    {"SoundClear", "ChBoxSoundClear", [](TOptionsRec& o) { o.SoundClear = false; }, {"menus 10"}},
    {"SoundScheme", "CoBoxSoundScheme", [](TOptionsRec& o) { o.SoundScheme = "Other"; }, {"menus 10", "load 'Other'"}},
    {"MusicEnabled", "ChBoxMusicEnabled", [](TOptionsRec& o) { o.MusicEnabled = true; }, {"menus 11", "music 11"}},
    {"MusicMute", "ChBoxMusicMute", [](TOptionsRec& o) { o.MusicMute = false; }, {"menus 10", "music 00"}},
    {"KeyLeft", "HotKey1", [](TOptionsRec& o) { o.Keys[KeyIndex(KeyAction::Left)] = 'A'; }, {"menus 10"}},
    {"KeyRight", "HotKey2", [](TOptionsRec& o) { o.Keys[KeyIndex(KeyAction::Right)] = 'D'; }, {"menus 10"}},
    {"KeyRotate", "HotKey3", [](TOptionsRec& o) { o.Keys[KeyIndex(KeyAction::Rotate)] = 'W'; }, {"menus 10"}},
    {"KeyDown", "HotKey4", [](TOptionsRec& o) { o.Keys[KeyIndex(KeyAction::Down)] = 'S'; }, {"menus 10"}},
    {"KeyDrop", "HotKey5", [](TOptionsRec& o) { o.Keys[KeyIndex(KeyAction::Drop)] = 13; }, {"menus 10"}},
    {"KeyPause",
     "HotKey6",
     [](TOptionsRec& o) { o.Keys[KeyIndex(KeyAction::Pause)] = 'Q'; },
     {"menus 10", "pause key 81"}},
    {"StartLevel", "SpEdStartLevel", [](TOptionsRec& o) { o.StartLevel = 7; }, {"menus 10"}},
    {"LandingPreview",
     "ChBoxLandingPreview",
     [](TOptionsRec& o) { o.LandingPreview = true; },
     {"menus 10", "landing 1"}},
    {"ColourBlindTiles",
     "ChBoxColourBlindTiles",
     [](TOptionsRec& o) { o.ColourBlindTiles = true; },
     {"menus 10", "tiles 1"}},
    {"KeepKeyPresses", "ChBoxKeepKeyPresses", [](TOptionsRec& o) { o.KeepKeyPresses = true; }, {"menus 10"}},
};

const DesignSetting* DesignOf(std::string_view key) {
    for (const DesignSetting& setting : DesignSettings)
        if (setting.key == key) return &setting;
    return nullptr;
}

// Every setting away from its default.
TOptionsRec Flipped() {
    TOptionsRec o;
    for (const DesignSetting& setting : DesignSettings) setting.change(o);
    return o;
}

// What a check box, radio button, list, key display or spin box shows.
QString StateOf(const QWidget* control) {
    if (auto* button = qobject_cast<const QAbstractButton*>(control)) return button->isChecked() ? "checked" : "clear";
    if (auto* list = qobject_cast<const QComboBox*>(control))
        return list->currentIndex() < 0 ? "nothing selected" : list->currentText();
    if (auto* display = dynamic_cast<const KeyDisplay*>(control)) return "key " + display->text();
    if (auto* spin = qobject_cast<const QSpinBox*>(control)) return QString::number(spin->value());
    return "not a control";
}

// What every control of the dialog shows, by name.
std::map<QString, QString> ControlStates(const QWidget& form) {
    std::map<QString, QString> states;
    for (const QAbstractButton* button : form.findChildren<QAbstractButton*>())
        if (button->isCheckable()) states[button->objectName()] = StateOf(button);
    for (const QComboBox* list : form.findChildren<QComboBox*>()) states[list->objectName()] = StateOf(list);
    for (const KeyDisplay* display : form.findChildren<KeyDisplay*>()) states[display->objectName()] = StateOf(display);
    for (const QSpinBox* spin : form.findChildren<QSpinBox*>()) states[spin->objectName()] = StateOf(spin);
    return states;
}

// The player clicks a key display and presses a key.
void PressOn(KeyDisplay* display, int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::mouseClick(display, Qt::LeftButton);
    QTest::keyClick(display, static_cast<Qt::Key>(qtKey), modifiers);
}

// A game folder of its own per test: "Sound" with the schemes "Default" and
// "Other", and no settings file.
class OptionsFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::LoadEmbeddedFonts();
        char pattern[] = "/tmp/kelmaro-options-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        appDir = std::string(pattern) + "/";
        AddSoundEntry("Default/");
        AddSoundEntry("Other/");
    }
    void TearDown() override {
        readOnly.Restore();
        fs::remove_all(appDir);
    }

    // A folder when the name ends with '/', else a plain file.
    void AddSoundEntry(const std::string& name) {
        const fs::path path = fs::path(appDir) / "Sound" / name;
        fs::create_directories(name.back() == '/' ? path : path.parent_path());
        if (name.back() != '/') std::ofstream(path) << "x";
    }

    std::string IniPath() const { return appDir + "Kelmaro.ini"; }

    TOptionsRec ReadBack() const {
        TOptionsRec read;
        ReadStartupSettings(IniPath(), {1024, 768, 300, 400}, read);
        return read;
    }

    std::unique_ptr<TOptionsForm> Open() {
        auto form = std::make_unique<TOptionsForm>(host, options, testing_support::FilesInFolder(appDir), nullptr,
                                                   FileSystemCheck());
        form->show();
        return form;
    }

    QStringList Entries(const TOptionsForm& form) const {
        const QComboBox* list = Find<QComboBox>(form, "CoBoxSoundScheme");
        QStringList entries;
        for (int i = 0; i < list->count(); ++i) entries << list->itemText(i);
        return entries;
    }

    std::string appDir;
    TOptionsRec options;  // the program's own, which the dialog shows and OK changes
    RecordingHost host{options};
    testing_support::ReadOnlyPlaces readOnly;  // the settings file or the game folder made read-only
};

// In English the design's texts; in every language its places and states,
// each caption fitting where it is drawn and clear of its neighbours.
class OptionsFormDesign : public OptionsFormTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(OptionsFormDesign, CaptionsPlacesAndDesignStates) {
    const testing_support::InLanguage language(GetParam());
    const bool english = GetParam() == "en";
    auto form = Open();
    if (english) {
        EXPECT_EQ(form->windowTitle(), "Settings");
    }
    EXPECT_EQ(form->size(), QSize(313, 289));
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
    EXPECT_EQ(form->pos(), QPoint(190, 101));
    EXPECT_TRUE(form->isModal());
    const Qt::WindowFlags flags = form->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));

    QTabWidget* pages = Find<QTabWidget>(*form, "PageControl1");
    EXPECT_EQ(pages->geometry(), QRect(8, 8, 297, 233));
    ASSERT_EQ(pages->count(), 4);
    if (english) {
        EXPECT_EQ(pages->tabText(0), "Controls");
        EXPECT_EQ(pages->tabText(1), "General");
        EXPECT_EQ(pages->tabText(2), "Sound");
        EXPECT_EQ(pages->tabText(3), "Extras") << "the game's additions, after the design's pages";
    }
    EXPECT_EQ(pages->widget(3), Find<QWidget>(*form, "TabSheetExtras"));
    EXPECT_EQ(pages->currentWidget(), Find<QWidget>(*form, "TabSheetControls"));

    // The defaults of the options are the design's states, so this is the
    // design; below it, the game's additions.
    struct Expect {
        QWidget* widget;
        QString text;
        QRect place;
        int checked;                           // -1 no check
        Qt::Alignment align = Qt::AlignRight;  // of a label's text
    };
    const Expect cases[] = {
        {Find<QPushButton>(*form, "BtnOK"), "&OK", {80, 256, 73, 25}, -1},
        {Find<QPushButton>(*form, "BtnCancel"), "&Cancel", {160, 256, 73, 25}, -1},
        {Find<QGroupBox>(*form, "GroupBox1"), " Movement ", {16, 16, 257, 97}, -1},
        {Find<QLabel>(*form, "Label1"), "Left:", {8, 19, 41, 13}, -1},
        {Find<QLabel>(*form, "Label2"), "Right:", {8, 43, 41, 13}, -1},
        {Find<QLabel>(*form, "Label3"), "Rotate:", {8, 67, 41, 13}, -1},
        {Find<QLabel>(*form, "Label4"), "Down:", {136, 19, 41, 13}, -1},
        {Find<QLabel>(*form, "Label5"), "Drop:", {136, 43, 41, 13}, -1},
        {Find<QLabel>(*form, "Label6"), "Pause:", {136, 67, 41, 13}, -1},
        {Find<QGroupBox>(*form, "GrBoxBlockRotation"), " Block-Rotation ", {84, 120, 121, 57}, -1},
        {Find<QRadioButton>(*form, "RaBtnBlockRotation1"), "Counter-clockwise", {8, 16, 108, 17}, 1},
        {Find<QRadioButton>(*form, "RaBtnBlockRotation2"), "Clockwise", {8, 32, 73, 17}, 0},
        {Find<QCheckBox>(*form, "ChBoxNextBlock"), "Show next block", {40, 24, 97, 17}, 1},
        {Find<QCheckBox>(*form, "ChBoxAutoPause"), "Automatic (un)pause when switching tasks", {40, 40, 225, 17}, 1},
        {Find<QCheckBox>(*form, "ChBoxCountdown"), "Countdown when resuming game", {40, 56, 177, 17}, 1},
        {Find<QCheckBox>(*form, "ChBoxSmooth"), "Smooth scrolling when zapping lines", {40, 72, 193, 17}, 1},
        {Find<QGroupBox>(*form, "GrBoxBlockScale"), " Block Scale ", {104, 112, 81, 73}, -1},
        {Find<QRadioButton>(*form, "RaBtnBlockScaleSmall"), "Small", {8, 16, 49, 17}, 1},
        {Find<QRadioButton>(*form, "RaBtnBlockScaleMedium"), "Medium", {8, 32, 57, 17}, 0},
        {Find<QRadioButton>(*form, "RaBtnBlockScaleLarge"), "Large", {8, 48, 49, 17}, 0},
        {Find<QGroupBox>(*form, "GrBoxSound"), " Sound Effects ", {16, 8, 257, 121}, -1},
        {Find<QCheckBox>(*form, "ChBoxSoundEnabled"), "Play sounds when", {8, 16, 113, 17}, 1},
        {Find<QCheckBox>(*form, "ChBoxSoundRotate"), "Rotating blocks", {32, 32, 97, 17}, 1},
        {Find<QCheckBox>(*form, "ChBoxSoundPlace"), "Placing blocks", {32, 48, 89, 17}, 1},
        {Find<QCheckBox>(*form, "ChBoxSoundDrop"), "Dropping blocks", {32, 64, 97, 17}, 1},
        {Find<QCheckBox>(*form, "ChBoxSoundZap"), "Zapping lines", {144, 32, 89, 17}, 1},
        {Find<QCheckBox>(*form, "ChBoxSoundLevel"), "Advancing levels", {144, 48, 105, 17}, 1},
        {Find<QCheckBox>(*form, "ChBoxSoundClear"), "Clearing playfield", {144, 64, 105, 17}, 1},
        {Find<QLabel>(*form, "LabelSoundScheme"), "Sound scheme:", {8, 91, 73, 13}, -1},
        {Find<QComboBox>(*form, "CoBoxSoundScheme"), "Default", {88, 88, 161, 21}, -1},
        {Find<QGroupBox>(*form, "GrBoxMusic"), " Music ", {80, 136, 129, 57}, -1},
        {Find<QCheckBox>(*form, "ChBoxMusicEnabled"), "Enabled", {8, 16, 65, 17}, 0},
        {Find<QCheckBox>(*form, "ChBoxMusicMute"), "Mute when paused", {8, 32, 113, 17}, 1},

        {Find<QLabel>(*form, "LabelKeyNote"), "", {16, 178, 177, 26}, -1, Qt::AlignLeft},
        {Find<QPushButton>(*form, "BtnDefaultKeys"), "&Defaults", {200, 178, 73, 25}, -1},
        // As the "General" page stands its boxes, from the same place.
        {Find<QCheckBox>(*form, "ChBoxLandingPreview"), "Show where the block will land", {40, 24, 169, 17}, 0},
        {Find<QCheckBox>(*form, "ChBoxColourBlindTiles"), "Tiles for colour-blind players", {40, 40, 161, 17}, 0},
        {Find<QCheckBox>(*form, "ChBoxKeepKeyPresses"), "Keep every key press", {40, 56, 121, 17}, 0},
        {Find<QLabel>(*form, "LabelStartLevel"), "Start at level:", {40, 107, 101, 13}, -1, Qt::AlignLeft},
        {Find<QSpinBox>(*form, "SpEdStartLevel"), "1", {148, 104, 41, 21}, -1},
    };
    for (const Expect& e : cases) {
        SCOPED_TRACE(e.widget->objectName().toStdString());
        const QRect place = e.widget->geometry();
        const QFontMetrics metrics(e.widget->font());
        QString text;
        int room = place.width();  // where the text is drawn
        if (auto* button = qobject_cast<QPushButton*>(e.widget)) {
            text = button->text();
            room -= 8;
        } else if (auto* button = qobject_cast<QAbstractButton*>(e.widget)) {
            text = button->text();
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = text;
            const bool radio = qobject_cast<QRadioButton*>(button);
            room = button->style()
                       ->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option,
                                        button)
                       .width();
            if (e.checked >= 0) {
                EXPECT_EQ(button->isChecked(), e.checked == 1);
            }
        } else if (auto* label = qobject_cast<QLabel*>(e.widget)) {
            text = label->text();
            EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, e.align);
        } else if (auto* box = qobject_cast<QGroupBox*>(e.widget)) {
            text = box->title();
            room -= 16;  // on the frame line, inset from both ends
        } else if (auto* combo = qobject_cast<QComboBox*>(e.widget)) {
            text = combo->currentText();
            EXPECT_FALSE(combo->isEditable());
        } else if (auto* spin = qobject_cast<QSpinBox*>(e.widget)) {
            text = spin->text();
            EXPECT_EQ(spin->minimum(), 1);
            EXPECT_EQ(spin->maximum(), 10);
        }
        if (english || qobject_cast<QComboBox*>(e.widget)) {
            EXPECT_EQ(text, e.text);  // a scheme is named by its folder in every language
        }
        // At its design place. A caption wider than the design in this font
        // widens its control, never cuts the text; a group box grows with
        // its contents, on both sides.
        if (qobject_cast<QLabel*>(e.widget) && e.align == Qt::AlignRight) {
            EXPECT_EQ(place.right(), e.place.right());  // right-aligned: grows to the left
        } else if (qobject_cast<QGroupBox*>(e.widget)) {
            EXPECT_EQ(place.left() + place.right(), e.place.left() + e.place.right()) << "centred as designed";
            EXPECT_EQ(place.top(), e.place.top());
        } else {
            EXPECT_EQ(place.topLeft(), e.place.topLeft());
        }
        EXPECT_EQ(place.height(), e.place.height());
        EXPECT_GE(place.width(), e.place.width());
        EXPECT_LE(metrics.horizontalAdvance(QString(text).remove('&')), room);
        // Nothing is clipped: each control lies inside its parent's frame and
        // overlaps none of its neighbours (rows of boxes 16 pixels apart share
        // one line of their 17, as designed).
        QWidget* parent = e.widget->parentWidget();
        const int frame = qobject_cast<QGroupBox*>(parent) ? 2 : 0;
        EXPECT_TRUE(parent->rect().adjusted(frame, frame, -frame, -frame).contains(place));
        for (const Expect& other : cases) {
            if (other.widget != e.widget && other.widget->parentWidget() == parent) {
                const QRect otherPlace = other.widget->geometry().adjusted(0, 0, 0, -1);
                EXPECT_FALSE(place.adjusted(0, 0, 0, -1).intersects(otherPlace))
                    << other.widget->objectName().toStdString();
            }
        }
    }
    EXPECT_TRUE(Find<QCheckBox>(*form, "ChBoxMusicEnabled")->isEnabled()) << "the game has a theme to switch on";
    EXPECT_FALSE(Find<QCheckBox>(*form, "ChBoxMusicMute")->isEnabled()) << "music is off";

    // The six keys, at the design's places, now for the player to change.
    const std::uint16_t keys[6] = {platform::VK_LEFT, platform::VK_RIGHT, platform::VK_UP,
                                   platform::VK_DOWN, platform::VK_SPACE, platform::VK_P};
    const char* const names[6] = {"Left", "Right", "Up", "Down", "Space", "P"};
    const QPoint places[6] = {{56, 16}, {56, 40}, {56, 64}, {184, 16}, {184, 40}, {184, 64}};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i + 1);
        const KeyDisplay* display = Find<KeyDisplay>(*form, ("HotKey" + std::to_string(i + 1)).c_str());
        EXPECT_EQ(display->VirtualKey(), keys[i]);
        if (english) {
            EXPECT_EQ(display->text(), names[i]);
        }
        EXPECT_EQ(display->geometry(), QRect(places[i], QSize(65, 19)));
        EXPECT_TRUE(display->isEnabled());
        EXPECT_EQ(display->focusPolicy(), Qt::StrongFocus) << "a click or Tab reaches it";
    }

    // The fourth row of boxes on "Extras" is the game pads' switch, if any.
    const QRect padRow(40, 72, 225, 17);
    for (const QWidget* w : Find<QWidget>(*form, "TabSheetExtras")->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->objectName() != "ChBoxGamePads") {
            // Rows of boxes share one line of their 17.
            EXPECT_FALSE(w->geometry().adjusted(0, 0, 0, -1).intersects(padRow)) << w->objectName().toStdString();
        }
}

INSTANTIATE_TEST_SUITE_P(Languages, OptionsFormDesign, ::testing::ValuesIn(testing_support::EveryLanguage()),
                         testing_support::LanguageName);

// Each setting on its own: a dialog opened on a value away from its default
// shows it in the design's control and OK keeps it; opened on the defaults,
// that control shows otherwise, and the player's change reaches this setting
// alone, in the options and in the file, with the window asked for what the
// design asks. A setting without its design above fails here.
TEST_F(OptionsFormTest, EachSettingIsShownAndTakenByItsDesignsControl) {
    for (const SettingEntry& setting : SettingsTable) {
        SCOPED_TRACE(std::string(setting.Key));
        const DesignSetting* design = DesignOf(setting.Key);
        ASSERT_NE(design, nullptr) << "write down the design's control for this setting";
        TOptionsRec changed;
        design->change(changed);
        ASSERT_NE(changed, TOptionsRec{});

        options = changed;
        host = RecordingHost(options);
        QString shownChanged;
        {
            auto form = Open();
            shownChanged = StateOf(form->findChild<QWidget*>(design->control));
            Find<QPushButton>(*form, "BtnOK")->click();
            EXPECT_EQ(options, changed) << "shown as " << shownChanged.toStdString();
        }

        fs::remove(IniPath());
        options = TOptionsRec();
        host = RecordingHost(options);
        auto form = Open();
        auto* control = form->findChild<QWidget*>(design->control);
        ASSERT_NE(control, nullptr);
        EXPECT_NE(StateOf(control), shownChanged);
        if (auto* button = qobject_cast<QAbstractButton*>(control))
            button->toggle();  // also a box greyed by its switch
        else if (auto* list = qobject_cast<QComboBox*>(control))
            list->setCurrentText("Other");
        else if (auto* display = dynamic_cast<KeyDisplay*>(control))
            PressOn(display,
                    platform::QtKeyFromVirtualKey(changed.Keys[KeyIndex(std::get<KeyField>(setting.Field).Action)]));
        else if (auto* spin = qobject_cast<QSpinBox*>(control))
            spin->setValue(changed.StartLevel);
        EXPECT_EQ(StateOf(control), shownChanged);
        Find<QPushButton>(*form, "BtnOK")->click();
        EXPECT_EQ(host.calls, design->calls);
        EXPECT_EQ(options, changed);
        EXPECT_EQ(ReadBack(), changed);
    }
}

// The key displays as the player uses them: a click or Tab onto one, then a
// key. A key it may take is shown and the display stops waiting; any other
// key leaves the display waiting, with a note saying why; Escape ends the
// wait and keeps the key. OK stores what the displays show.
TEST_F(OptionsFormTest, AKeyPressedOnADisplayIsTakenOrRefusedWithANote) {
    struct Case {
        const char* name;
        KeyAction action;
        int key;
        Qt::KeyboardModifiers modifiers;
        QString shown;
        std::uint16_t bound;  // the action's key after OK
        bool stillWaiting;
        QString note;
    };
    const Case cases[] = {
        {"a letter", KeyAction::Left, Qt::Key_A, Qt::NoModifier, "A", 'A', false, ""},
        {"a digit of the keypad", KeyAction::Drop, Qt::Key_4, Qt::KeypadModifier, "4", '4', false, ""},
        {"Return, which never reaches the dialog", KeyAction::Drop, Qt::Key_Return, Qt::NoModifier, "Return", 13, false,
         ""},
        {"Escape keeps the key", KeyAction::Left, Qt::Key_Escape, Qt::NoModifier, "Left", 37, false, ""},
        {"F1 starts games", KeyAction::Left, Qt::Key_F1, Qt::NoModifier, "Left", 37, true, "F1 cannot be chosen."},
        {"a letter with Shift", KeyAction::Right, Qt::Key_A, Qt::ShiftModifier, "Right", 39, true,
         "Shift+A cannot be chosen."},
        {"another action's key", KeyAction::Left, Qt::Key_Up, Qt::NoModifier, "Left", 37, true,
         "Up is already the key for Rotate."},
        {"Shift alone waits for its key", KeyAction::Left, Qt::Key_Shift, Qt::ShiftModifier, "Left", 37, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        options = TOptionsRec();
        auto form = Open();
        const std::string name = "HotKey" + std::to_string(KeyIndex(c.action) + 1);
        auto* display = Find<KeyDisplay>(*form, name.c_str());
        PressOn(display, c.key, c.modifiers);
        EXPECT_EQ(display->text(), c.shown);
        EXPECT_EQ(display->Capturing(), c.stillWaiting);
        EXPECT_EQ(Find<QLabel>(*form, "LabelKeyNote")->text(), c.note);
        EXPECT_TRUE(form->isVisible()) << "the key went to the dialog";

        Find<QPushButton>(*form, "BtnOK")->click();
        KeyBindings expected = DesignKeys;
        expected[KeyIndex(c.action)] = c.bound;
        EXPECT_EQ(options.Keys, expected);
    }
}

// A key taken is free again once its action has another; Defaults gives every
// action the game's own key back, and Tab moves on without choosing a key.
TEST_F(OptionsFormTest, KeysMaySwapPlacesAndDefaultsPutsTheGamesOwnBack) {
    auto form = Open();
    auto* left = Find<KeyDisplay>(*form, "HotKey1");
    auto* right = Find<KeyDisplay>(*form, "HotKey2");
    PressOn(right, Qt::Key_X);
    PressOn(left, Qt::Key_Right);
    PressOn(right, Qt::Key_Left);
    EXPECT_EQ(left->text(), "Right");
    EXPECT_EQ(right->text(), "Left");
    Find<QPushButton>(*form, "BtnOK")->click();
    EXPECT_EQ(options.Keys, (KeyBindings{39, 37, 38, 40, 32, 80}));
    EXPECT_EQ(host.calls, Calls{"menus 10"}) << "the pause key did not change";

    host.calls.clear();
    auto again = Open();
    EXPECT_EQ(Find<KeyDisplay>(*again, "HotKey1")->text(), "Right");
    PressOn(Find<KeyDisplay>(*again, "HotKey6"), Qt::Key_Q);
    PressOn(Find<KeyDisplay>(*again, "HotKey3"), Qt::Key_Down);
    EXPECT_FALSE(Find<QLabel>(*again, "LabelKeyNote")->text().isEmpty());
    Find<QPushButton>(*again, "BtnDefaultKeys")->click();
    EXPECT_TRUE(Find<QLabel>(*again, "LabelKeyNote")->text().isEmpty());
    for (int i = 0; i < KeyActionCount; ++i)
        EXPECT_EQ(Find<KeyDisplay>(*again, ("HotKey" + std::to_string(i + 1)).c_str())->VirtualKey(), DesignKeys[i]);

    auto* rotate = Find<KeyDisplay>(*again, "HotKey3");
    rotate->setFocus();
    QTest::keyClick(rotate, Qt::Key_Tab);
    EXPECT_EQ(rotate->VirtualKey(), DesignKeys[KeyIndex(KeyAction::Rotate)]);
    EXPECT_EQ(again->focusWidget(), Find<KeyDisplay>(*again, "HotKey4")) << "Tab goes to the next key";

    Find<QPushButton>(*again, "BtnOK")->click();
    EXPECT_EQ(options.Keys, DesignKeys);
    EXPECT_EQ(host.calls, (Calls{"menus 10"})) << "the pause key is P again, as it was";
}

// How FormCreate shows the options: the radio button that stands for a value
// the design has no button of, and what the click handlers leave enabled
// when it changes a box.
TEST_F(OptionsFormTest, OpensShowingOptions) {
    struct Case {
        const char* name;
        void (*change)(TOptionsRec&);
        const char* rotation;
        const char* scale;
        bool soundControlsEnabled;
    };
    const Case cases[] = {
        {"defaults", [](TOptionsRec&) {}, "RaBtnBlockRotation1", "RaBtnBlockScaleSmall", true},
        {"flipped", [](TOptionsRec& o) { o = Flipped(); }, "RaBtnBlockRotation2", "RaBtnBlockScaleMedium", false},
        {"rotation 0, scale 27",
         [](TOptionsRec& o) {
             o.BlockRotation = 0;
             o.BlockScale = 27;
         },
         "RaBtnBlockRotation2", "RaBtnBlockScaleLarge", true},
        {"scale 16", [](TOptionsRec& o) { o.BlockScale = 16; }, "RaBtnBlockRotation1", "RaBtnBlockScaleLarge", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        options = TOptionsRec();
        c.change(options);
        auto form = Open();
        EXPECT_TRUE(Find<QRadioButton>(*form, c.rotation)->isChecked());
        EXPECT_TRUE(Find<QRadioButton>(*form, c.scale)->isChecked());
        for (QWidget* w : std::initializer_list<QWidget*>{
                 Find<QCheckBox>(*form, "ChBoxSoundRotate"), Find<QCheckBox>(*form, "ChBoxSoundPlace"),
                 Find<QCheckBox>(*form, "ChBoxSoundDrop"), Find<QCheckBox>(*form, "ChBoxSoundZap"),
                 Find<QCheckBox>(*form, "ChBoxSoundLevel"), Find<QCheckBox>(*form, "ChBoxSoundClear"),
                 Find<QComboBox>(*form, "CoBoxSoundScheme")})
            EXPECT_EQ(w->isEnabled(), c.soundControlsEnabled) << w->objectName().toStdString();
        // "Enabled" can always be changed; "Mute when paused" only while music is on.
        EXPECT_TRUE(Find<QCheckBox>(*form, "ChBoxMusicEnabled")->isEnabled());
        EXPECT_EQ(Find<QCheckBox>(*form, "ChBoxMusicMute")->isEnabled(), options.MusicEnabled);
    }
}

TEST_F(OptionsFormTest, PlaySoundsWhenGreysAndEnablesTheEventBoxesAndTheSchemeList) {
    options.SoundEnabled = false;
    options.SoundZap = false;
    auto form = Open();
    QList<QWidget*> dependent = {Find<QCheckBox>(*form, "ChBoxSoundRotate"), Find<QCheckBox>(*form, "ChBoxSoundPlace"),
                                 Find<QCheckBox>(*form, "ChBoxSoundDrop"),   Find<QCheckBox>(*form, "ChBoxSoundZap"),
                                 Find<QCheckBox>(*form, "ChBoxSoundLevel"),  Find<QCheckBox>(*form, "ChBoxSoundClear"),
                                 Find<QComboBox>(*form, "CoBoxSoundScheme")};
    for (QWidget* w : dependent) EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    Find<QTabWidget>(*form, "PageControl1")->setCurrentWidget(Find<QWidget>(*form, "TabSheetSound"));
    QTest::mouseClick(Find<QCheckBox>(*form, "ChBoxSoundEnabled"), Qt::LeftButton);
    for (QWidget* w : dependent) EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    // The boxes keep their states and the list its selection.
    EXPECT_FALSE(Find<QCheckBox>(*form, "ChBoxSoundZap")->isChecked());
    EXPECT_TRUE(Find<QCheckBox>(*form, "ChBoxSoundRotate")->isChecked());
    EXPECT_EQ(Find<QComboBox>(*form, "CoBoxSoundScheme")->currentText(), "Default");
    QTest::mouseClick(Find<QCheckBox>(*form, "ChBoxSoundEnabled"), Qt::LeftButton);
    for (QWidget* w : dependent) EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
}

TEST_F(OptionsFormTest, MusicEnabledGreysAndEnablesMuteWhenPaused) {
    auto form = Open();
    Find<QTabWidget>(*form, "PageControl1")->setCurrentWidget(Find<QWidget>(*form, "TabSheetSound"));
    QTest::mouseClick(Find<QCheckBox>(*form, "ChBoxMusicEnabled"), Qt::LeftButton);
    EXPECT_TRUE(Find<QCheckBox>(*form, "ChBoxMusicEnabled")->isChecked());
    EXPECT_TRUE(Find<QCheckBox>(*form, "ChBoxMusicMute")->isEnabled());
    QTest::mouseClick(Find<QCheckBox>(*form, "ChBoxMusicEnabled"), Qt::LeftButton);
    EXPECT_FALSE(Find<QCheckBox>(*form, "ChBoxMusicMute")->isEnabled());
    EXPECT_TRUE(Find<QCheckBox>(*form, "ChBoxMusicMute")->isChecked()) << "greying keeps the state";
}

// The scheme list: what "Sound" holds, what opens selected, and what OK
// loads and stores.
TEST_F(OptionsFormTest, SchemeListSelectionAndWhatOkLoads) {
    struct Case {
        const char* name;
        std::vector<std::string> extraEntries;  // beside "Default/" and "Other/"
        bool removeSoundFolder;
        std::string scheme;
        QStringList entries;
        QString selected;  // empty: nothing selected
        QString choose;    // picked by the player before OK, if not empty
        Calls loads;       // LoadSounds calls on OK
        std::string stored;
    };
    const Case cases[] = {
        {"plain file, hidden entries, letter case in sorting",
         {"beta.wav", ".hidden/", ".hidden.wav", "alpha/", "Zeta/"},
         false,
         "Default",
         {"alpha", "beta.wav", "Default", "Other", "Zeta"},
         "Default",
         "",
         {},
         "Default"},
        {"a plain file can be chosen",
         {"beta.wav"},
         false,
         "Default",
         {"beta.wav", "Default", "Other"},
         "Default",
         "beta.wav",
         {"load 'beta.wav'"},
         "beta.wav"},
        {"differs only in letter case: selected, reloaded, entry's text stored",
         {},
         false,
         "dEFAULT",
         {"Default", "Other"},
         "Default",
         "",
         {"load 'Default'"},
         "Default"},
        {"two entries differ only in case: the exact one is selected",
         {"default/"},
         false,
         "default",
         {"Default", "default", "Other"},
         "default",
         "",
         {},
         "default"},
        {"matches nothing: nothing selected, the empty name loaded and stored",
         {},
         false,
         "Missing",
         {"Default", "Other"},
         "",
         "",
         {"load ''"},
         ""},
        {"no Sound folder", {}, true, "Default", {}, "", "", {"load ''"}, ""},
        {"empty name and no match: nothing to load", {}, false, "", {"Default", "Other"}, "", "", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(appDir + "Sound");
        if (!c.removeSoundFolder) {
            AddSoundEntry("Default/");
            AddSoundEntry("Other/");
            for (const std::string& entry : c.extraEntries) AddSoundEntry(entry);
        }
        options = TOptionsRec();
        options.SoundScheme = c.scheme;
        host.calls.clear();

        auto form = Open();
        EXPECT_EQ(Entries(*form), c.entries);
        EXPECT_EQ(Find<QComboBox>(*form, "CoBoxSoundScheme")->currentIndex() >= 0, !c.selected.isEmpty());
        EXPECT_EQ(Find<QComboBox>(*form, "CoBoxSoundScheme")->currentText(), c.selected);
        if (!c.choose.isEmpty()) Find<QComboBox>(*form, "CoBoxSoundScheme")->setCurrentText(c.choose);
        Find<QPushButton>(*form, "BtnOK")->click();
        EXPECT_FALSE(form->isVisible());
        Calls expected = {"menus 10"};
        expected.insert(expected.end(), c.loads.begin(), c.loads.end());
        EXPECT_EQ(host.calls, expected);
        EXPECT_EQ(options.SoundScheme, c.stored);
        EXPECT_EQ(ReadBack().SoundScheme, c.stored);
    }
}

// OK applies what changed (compared with the options as they still are), in
// the design's order, then copies every control into the options and writes
// the sixteen keys. (One setting changed from its default is in
// EachSettingIsShownAndTakenByItsDesignsControl.)
TEST_F(OptionsFormTest, OkAppliesOnlyWhatChanged) {
    struct Case {
        const char* name;
        void (*before)(TOptionsRec&);
        void (*change)(TOptionsForm&);
        Calls calls;
    };
    const Case cases[] = {
        {"nothing changed", [](TOptionsRec&) {}, [](TOptionsForm&) {}, {"menus 10"}},
        {"scale small from large",
         [](TOptionsRec& o) { o.BlockScale = 27; },
         [](TOptionsForm& f) { Find<QRadioButton>(f, "RaBtnBlockScaleSmall")->setChecked(true); },
         {"menus 10", "scale 15"}},
        {"scale 16 unchanged still calls Large",
         [](TOptionsRec& o) { o.BlockScale = 16; },
         [](TOptionsForm&) {},
         {"menus 10", "scale 27"}},
        {"show next block on between games",
         [](TOptionsRec& o) { o.NextBlock = false; },
         [](TOptionsForm& f) { Find<QCheckBox>(f, "ChBoxNextBlock")->setChecked(true); },
         {"menus 10", "next 1"}},
        {"automatic pause on",
         [](TOptionsRec& o) { o.AutoPause = false; },
         [](TOptionsForm& f) { Find<QCheckBox>(f, "ChBoxAutoPause")->setChecked(true); },
         {"menus 10", "taskswitch 1"}},
        {"music on in the options: its check mark",
         [](TOptionsRec& o) { o.MusicEnabled = true; },
         [](TOptionsForm&) {},
         {"menus 11"}},
        {"music switched off",
         [](TOptionsRec& o) { o.MusicEnabled = true; },
         [](TOptionsForm& f) { Find<QCheckBox>(f, "ChBoxMusicEnabled")->setChecked(false); },
         {"menus 10", "music 01"}},
        {"mute when paused changed: matters in a pause",
         [](TOptionsRec& o) { o.MusicEnabled = true; },
         [](TOptionsForm& f) { Find<QCheckBox>(f, "ChBoxMusicMute")->setChecked(false); },
         {"menus 11", "music 10"}},
        {"switches without actions",
         [](TOptionsRec&) {},
         [](TOptionsForm& f) {
             Find<QRadioButton>(f, "RaBtnBlockRotation2")->setChecked(true);
             Find<QCheckBox>(f, "ChBoxCountdown")->setChecked(false);
             Find<QCheckBox>(f, "ChBoxSmooth")->setChecked(false);
             Find<QCheckBox>(f, "ChBoxSoundDrop")->setChecked(false);
         },
         {"menus 10"}},
        {"everything at once, in step order",
         [](TOptionsRec&) {},
         [](TOptionsForm& f) {
             Find<QCheckBox>(f, "ChBoxMusicEnabled")->setChecked(true);
             Find<QCheckBox>(f, "ChBoxAutoPause")->setChecked(false);
             Find<QCheckBox>(f, "ChBoxNextBlock")->setChecked(false);
             Find<QComboBox>(f, "CoBoxSoundScheme")->setCurrentText("Other");
             Find<QRadioButton>(f, "RaBtnBlockScaleLarge")->setChecked(true);
         },
         {"menus 11", "scale 27", "load 'Other'", "next 0", "taskswitch 0", "music 11"}},
        {"the additions at once, after the design's",
         [](TOptionsRec&) {},
         [](TOptionsForm& f) {
             PressOn(Find<KeyDisplay>(f, "HotKey6"), Qt::Key_Q);
             PressOn(Find<KeyDisplay>(f, "HotKey1"), Qt::Key_A);
             Find<QSpinBox>(f, "SpEdStartLevel")->setValue(10);
             Find<QCheckBox>(f, "ChBoxKeepKeyPresses")->setChecked(true);
             Find<QCheckBox>(f, "ChBoxLandingPreview")->setChecked(true);
             Find<QCheckBox>(f, "ChBoxColourBlindTiles")->setChecked(true);
             Find<QRadioButton>(f, "RaBtnBlockScaleMedium")->setChecked(true);
         },
         {"menus 10", "scale 20", "tiles 1", "landing 1", "pause key 81"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The file holds other values for every key, so each key OK writes shows.
        WriteDialogSettings(IniPath(), Flipped());
        WriteShutdownSettings(IniPath(), {33, 44}, Flipped());
        options = TOptionsRec();
        c.before(options);
        const TOptionsRec before = options;
        host = RecordingHost(options);

        auto form = Open();
        c.change(*form);
        Find<QPushButton>(*form, "BtnOK")->click();
        EXPECT_FALSE(form->isVisible());
        EXPECT_EQ(form->result(), QDialog::Accepted);
        EXPECT_EQ(host.calls, c.calls);
        // The actions saw the options as they were: the copy comes after them.
        for (std::size_t i = 0; i < host.optionsSeen.size(); ++i) {
            TOptionsRec seen = host.optionsSeen[i];
            seen.BlockScale = before.BlockScale;  // the scale command sets it itself
            EXPECT_EQ(seen, before) << host.calls[i];
        }

        // Every control went into the options: a dialog opened on them shows
        // what this one showed.
        EXPECT_EQ(ControlStates(*Open()), ControlStates(*form));
        // All sixteen keys are in the file; the window position is left alone.
        TOptionsRec read;
        const WindowPosition position = ReadStartupSettings(IniPath(), {1024, 768, 300, 400}, read);
        EXPECT_EQ(read, options);
        EXPECT_EQ(position.Left, 33);
        EXPECT_EQ(position.Top, 44);
    }
}

TEST_F(OptionsFormTest, CancelAndTheCloseBoxChangeNothing) {
    for (const bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "Cancel");
        options = TOptionsRec();
        host = RecordingHost(options);
        auto form = Open();
        Find<QRadioButton>(*form, "RaBtnBlockScaleLarge")->setChecked(true);
        Find<QCheckBox>(*form, "ChBoxNextBlock")->setChecked(false);
        Find<QCheckBox>(*form, "ChBoxAutoPause")->setChecked(false);
        Find<QCheckBox>(*form, "ChBoxSoundEnabled")->setChecked(false);
        Find<QComboBox>(*form, "CoBoxSoundScheme")->setCurrentText("Other");
        Find<QRadioButton>(*form, "RaBtnBlockRotation2")->setChecked(true);
        if (closeBox)
            EXPECT_TRUE(form->close());
        else
            QTest::mouseClick(Find<QPushButton>(*form, "BtnCancel"), Qt::LeftButton);
        EXPECT_FALSE(form->isVisible());
        EXPECT_TRUE(host.calls.empty());
        EXPECT_EQ(options, TOptionsRec());
        EXPECT_FALSE(fs::exists(IniPath()));
    }
}

// A settings file that cannot be written ends the OK at the write: the error
// says why, the dialog stays open, the changes before the write are in
// effect and the file keeps every old key. A second OK that can write
// stores the dialog's values and closes.
TEST_F(OptionsFormTest, SettingsFileThatCannotBeWrittenLeavesTheDialogOpenAndTheFileWhole) {
    WriteDialogSettings(IniPath(), Flipped());
    if (const std::string why = readOnly.MakeReadOnly(IniPath(), appDir); !why.empty()) KELMARO_CANNOT_RUN(why);
    ScriptedDialogs dialogs;
    options = Flipped();
    auto form = Open();
    Find<QRadioButton>(*form, "RaBtnBlockScaleSmall")->setChecked(true);
    Find<QComboBox>(*form, "CoBoxSoundScheme")->setCurrentText("Default");
    Find<QCheckBox>(*form, "ChBoxSoundEnabled")->setChecked(true);
    Find<QCheckBox>(*form, "ChBoxMusicMute")->setChecked(true);
    Find<QPushButton>(*form, "BtnOK")->click();

    EXPECT_EQ(dialogs.messages,
              QStringList{QString::fromStdString("Unable to write to " + IniPath() + ": Permission denied.")});
    EXPECT_TRUE(form->isVisible());
    EXPECT_NE(form->result(), QDialog::Accepted);
    EXPECT_EQ(host.calls, (Calls{"menus 11", "scale 15", "load 'Default'", "music 11"}));
    EXPECT_EQ(options.BlockScale, 15);
    EXPECT_EQ(options.SoundScheme, "Default");
    EXPECT_TRUE(options.MusicMute);
    EXPECT_EQ(ReadBack(), Flipped()) << "not one key of the file may change";

    readOnly.Restore();
    host.calls.clear();
    Find<QPushButton>(*form, "BtnOK")->click();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_EQ(host.calls, Calls{"menus 11"}) << "the changes are in effect already";
    EXPECT_EQ(ReadBack(), options);
}

// Cancel or the close box after OKs that could not write puts back the
// options and, through the window, everything the first OK changed; a
// change made between two failed OKs goes back too.
TEST_F(OptionsFormTest, CancelAfterAFailedOkPutsBackWhatTheOkChanged) {
    for (const bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "Cancel");
        ScriptedDialogs dialogs;
        options = Flipped();
        host = RecordingHost(options);
        // No settings file yet, and the folder takes none.
        if (const std::string why = readOnly.MakeReadOnly(appDir, appDir); !why.empty()) KELMARO_CANNOT_RUN(why);
        auto form = Open();
        Find<QRadioButton>(*form, "RaBtnBlockScaleLarge")->setChecked(true);
        Find<QComboBox>(*form, "CoBoxSoundScheme")->setCurrentText("Default");
        Find<QCheckBox>(*form, "ChBoxNextBlock")->setChecked(true);
        Find<QCheckBox>(*form, "ChBoxMusicEnabled")->setChecked(false);
        Find<QPushButton>(*form, "BtnOK")->click();
        Find<QCheckBox>(*form, "ChBoxAutoPause")->setChecked(true);
        Find<QCheckBox>(*form, "ChBoxSoundEnabled")->setChecked(true);
        Find<QPushButton>(*form, "BtnOK")->click();
        ASSERT_EQ(dialogs.messages.size(), 2);
        ASSERT_TRUE(form->isVisible());
        host.calls.clear();

        if (closeBox)
            EXPECT_TRUE(form->close());
        else
            QTest::mouseClick(Find<QPushButton>(*form, "BtnCancel"), Qt::LeftButton);
        EXPECT_FALSE(form->isVisible());
        EXPECT_EQ(host.calls, (Calls{"menus 01", "scale 20", "load 'Other'", "next 0", "taskswitch 0", "music 10"}));
        EXPECT_EQ(options, Flipped());
        EXPECT_FALSE(fs::exists(IniPath()));
        readOnly.Restore();
    }
}

// No default and no cancel button: Enter presses only the focused button,
// Escape does nothing.
TEST_F(OptionsFormTest, EnterPressesOnlyTheFocusedButtonEscapeDoesNothing) {
    auto form = Open();
    form->activateWindow();
    Find<QTabWidget>(*form, "PageControl1")->setCurrentWidget(Find<QWidget>(*form, "TabSheetGeneral"));
    Find<QCheckBox>(*form, "ChBoxCountdown")->setFocus();
    QTest::keyClick(Find<QCheckBox>(*form, "ChBoxCountdown"), Qt::Key_Return);
    QTest::keyClick(Find<QCheckBox>(*form, "ChBoxCountdown"), Qt::Key_Escape);
    QTest::keyClick(form.get(), Qt::Key_Escape);
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(host.calls.empty());
    // A button that had the focus before does not become the default.
    Find<QPushButton>(*form, "BtnOK")->setFocus();
    Find<QCheckBox>(*form, "ChBoxCountdown")->setFocus();
    QTest::keyClick(Find<QCheckBox>(*form, "ChBoxCountdown"), Qt::Key_Enter);
    EXPECT_TRUE(form->isVisible());

    Find<QPushButton>(*form, "BtnCancel")->setFocus();
    QTest::keyClick(Find<QPushButton>(*form, "BtnCancel"), Qt::Key_Return);
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(host.calls.empty());

    auto again = Open();
    Find<QPushButton>(*again, "BtnOK")->setFocus();
    QTest::keyClick(Find<QPushButton>(*again, "BtnOK"), Qt::Key_Enter);
    EXPECT_FALSE(again->isVisible());
    EXPECT_EQ(host.calls, Calls{"menus 10"});
}

// Shown modally, it opens on "Controls" and OK ends the modal loop.
TEST_F(OptionsFormTest, ShowModalOpensOnControlsAndReturnsAfterOk) {
    TOptionsForm form(host, options, testing_support::FilesInFolder(appDir), nullptr, FileSystemCheck());
    bool sawControls = false;
    QTimer::singleShot(0, &form, [&] {
        sawControls = form.isVisible() && Find<QTabWidget>(form, "PageControl1")->currentWidget() ==
                                              Find<QWidget>(form, "TabSheetControls");
        Find<QPushButton>(form, "BtnOK")->click();
    });
    form.ShowModal();
    EXPECT_TRUE(sawControls);
    EXPECT_EQ(host.calls, Calls{"menus 10"});
}

}  // namespace
}  // namespace kelmaro
