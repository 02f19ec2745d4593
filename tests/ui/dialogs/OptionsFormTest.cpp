// The settings dialog: its design, how it fills itself from the options, the
// scheme list, and what OK, Cancel and the keys do. A recording host stands
// in for the main window.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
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
#include "tests/support/AnsweredWritability.h"
#include "tests/support/FilesInFolder.h"
#include "tests/support/GameLanguage.h"
#include "tests/support/PrintOptions.h"
#include "tests/support/ScriptedDialogs.h"
#include "ui/dialogs/OptionsForm.h"
#include "ui/dialogs/OptionsFormHost.h"
#include "ui/widgets/GroupBox.h"
#include "ui/widgets/KeyDisplay.h"

namespace kelmaro {
namespace {

namespace fs = std::filesystem;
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

    Calls calls;
    std::vector<TOptionsRec> optionsSeen;

private:
    TOptionsRec* options_;

    void Record(std::string call) {
        calls.push_back(std::move(call));
        optionsSeen.push_back(*options_);
    }
};

// The design's control for every setting, a value away from its default
// that the control shows (a box toggled, a radio button checked, the other
// scheme chosen), and what OK asks of the window when the player makes that
// change and nothing else.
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

// What a check box, radio button or list shows.
QString StateOf(const QWidget* control) {
    if (auto* button = qobject_cast<const QAbstractButton*>(control)) return button->isChecked() ? "checked" : "clear";
    if (auto* list = qobject_cast<const QComboBox*>(control))
        return list->currentIndex() < 0 ? "nothing selected" : list->currentText();
    return "not a control";
}

// What every control of the dialog shows, by name.
std::map<QString, QString> ControlStates(const QWidget& form) {
    std::map<QString, QString> states;
    for (const QAbstractButton* button : form.findChildren<QAbstractButton*>())
        if (button->isCheckable()) states[button->objectName()] = StateOf(button);
    for (const QComboBox* list : form.findChildren<QComboBox*>()) states[list->objectName()] = StateOf(list);
    return states;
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
    void TearDown() override { fs::remove_all(appDir); }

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

    std::unique_ptr<TOptionsForm> Open(std::function<bool(const std::string&)> mayWrite = FileIsWritable) {
        checks.push_back(std::make_unique<testing_support::AnsweredWritability>(std::move(mayWrite)));
        auto form = std::make_unique<TOptionsForm>(host, options, testing_support::FilesInFolder(appDir), nullptr,
                                                   *checks.back());
        form->show();
        return form;
    }

    QStringList Entries(const TOptionsForm& form) const {
        QStringList entries;
        for (int i = 0; i < form.CoBoxSoundScheme->count(); ++i) entries << form.CoBoxSoundScheme->itemText(i);
        return entries;
    }

    std::string appDir;
    TOptionsRec options;  // the program's own, which the dialog shows and OK changes
    RecordingHost host{options};
    std::vector<std::unique_ptr<testing_support::AnsweredWritability>> checks;  // one for each Open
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

    QTabWidget* pages = form->PageControl1;
    EXPECT_EQ(pages->geometry(), QRect(8, 8, 297, 233));
    ASSERT_EQ(pages->count(), 3);
    if (english) {
        EXPECT_EQ(pages->tabText(0), "Controls");
        EXPECT_EQ(pages->tabText(1), "General");
        EXPECT_EQ(pages->tabText(2), "Sound");
    }
    EXPECT_EQ(pages->currentWidget(), form->TabSheetControls);

    // The defaults of the options are the design's states, so this is the design.
    struct Expect {
        QWidget* widget;
        QString text;
        QRect place;
        int checked;
    };  // checked: -1 no check
    const Expect cases[] = {
        {form->BtnOK, "&OK", {80, 256, 73, 25}, -1},
        {form->BtnCancel, "&Cancel", {160, 256, 73, 25}, -1},
        {form->GroupBox1, " Movement ", {16, 16, 257, 97}, -1},
        {form->Label[0], "Left:", {8, 19, 41, 13}, -1},
        {form->Label[1], "Right:", {8, 43, 41, 13}, -1},
        {form->Label[2], "Rotate:", {8, 67, 41, 13}, -1},
        {form->Label[3], "Down:", {136, 19, 41, 13}, -1},
        {form->Label[4], "Drop:", {136, 43, 41, 13}, -1},
        {form->Label[5], "Pause:", {136, 67, 41, 13}, -1},
        {form->GrBoxBlockRotation, " Block-Rotation ", {84, 120, 121, 57}, -1},
        {form->RaBtnBlockRotation1, "Counter-clockwise", {8, 16, 108, 17}, 1},
        {form->RaBtnBlockRotation2, "Clockwise", {8, 32, 73, 17}, 0},
        {form->ChBoxNextBlock, "Show next block", {40, 24, 97, 17}, 1},
        {form->ChBoxAutoPause, "Automatic (un)pause when switching tasks", {40, 40, 225, 17}, 1},
        {form->ChBoxCountdown, "Countdown when resuming game", {40, 56, 177, 17}, 1},
        {form->ChBoxSmooth, "Smooth scrolling when zapping lines", {40, 72, 193, 17}, 1},
        {form->GrBoxBlockScale, " Block Scale ", {104, 112, 81, 73}, -1},
        {form->RaBtnBlockScaleSmall, "Small", {8, 16, 49, 17}, 1},
        {form->RaBtnBlockScaleMedium, "Medium", {8, 32, 57, 17}, 0},
        {form->RaBtnBlockScaleLarge, "Large", {8, 48, 49, 17}, 0},
        {form->GrBoxSound, " Sound Effects ", {16, 8, 257, 121}, -1},
        {form->ChBoxSoundEnabled, "Play sounds when", {8, 16, 113, 17}, 1},
        {form->ChBoxSoundRotate, "Rotating blocks", {32, 32, 97, 17}, 1},
        {form->ChBoxSoundPlace, "Placing blocks", {32, 48, 89, 17}, 1},
        {form->ChBoxSoundDrop, "Dropping blocks", {32, 64, 97, 17}, 1},
        {form->ChBoxSoundZap, "Zapping lines", {144, 32, 89, 17}, 1},
        {form->ChBoxSoundLevel, "Advancing levels", {144, 48, 105, 17}, 1},
        {form->ChBoxSoundClear, "Clearing playfield", {144, 64, 105, 17}, 1},
        {form->LabelSoundScheme, "Sound scheme:", {8, 91, 73, 13}, -1},
        {form->CoBoxSoundScheme, "Default", {88, 88, 161, 21}, -1},
        {form->GrBoxMusic, " Music ", {80, 136, 129, 57}, -1},
        {form->ChBoxMusicEnabled, "Enabled", {8, 16, 65, 17}, 0},
        {form->ChBoxMusicMute, "Mute when paused", {8, 32, 113, 17}, 1},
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
            EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        } else if (auto* box = qobject_cast<QGroupBox*>(e.widget)) {
            text = box->title();
            room -= 16;  // on the frame line, inset from both ends
        } else if (auto* combo = qobject_cast<QComboBox*>(e.widget)) {
            text = combo->currentText();
            EXPECT_FALSE(combo->isEditable());
        }
        if (english || qobject_cast<QComboBox*>(e.widget)) {
            EXPECT_EQ(text, e.text);  // a scheme is named by its folder in every language
        }
        // At its design place. A caption wider than the design in this font
        // widens its control, never cuts the text; a group box grows with
        // its contents, on both sides.
        if (qobject_cast<QLabel*>(e.widget)) {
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
    EXPECT_TRUE(form->ChBoxMusicEnabled->isEnabled()) << "the game has a theme to switch on";
    EXPECT_FALSE(form->ChBoxMusicMute->isEnabled()) << "music is off";

    // The six keys are shown, not offered for change.
    const std::uint16_t keys[6] = {platform::VK_LEFT, platform::VK_RIGHT, platform::VK_UP,
                                   platform::VK_DOWN, platform::VK_SPACE, platform::VK_P};
    const char* const names[6] = {"Left", "Right", "Up", "Down", "Space", "P"};
    const QPoint places[6] = {{56, 16}, {56, 40}, {56, 64}, {184, 16}, {184, 40}, {184, 64}};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(form->HotKey[i]->VirtualKey(), keys[i]);
        if (english) {
            EXPECT_EQ(form->HotKey[i]->text(), names[i]);
        }
        EXPECT_EQ(form->HotKey[i]->geometry(), QRect(places[i], QSize(65, 19)));
        EXPECT_FALSE(form->HotKey[i]->isEnabled());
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
            form->BtnOK->click();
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
        EXPECT_EQ(StateOf(control), shownChanged);
        form->BtnOK->click();
        EXPECT_EQ(host.calls, design->calls);
        EXPECT_EQ(options, changed);
        EXPECT_EQ(ReadBack(), changed);
    }
}

// How FormCreate shows the options: the radio button that stands for a value
// the design has no button of, and what the click handlers leave enabled
// when it changes a box.
TEST_F(OptionsFormTest, OpensShowingOptions) {
    struct Case {
        const char* name;
        void (*change)(TOptionsRec&);
        QRadioButton* TOptionsForm::* rotation;
        QRadioButton* TOptionsForm::* scale;
        bool soundControlsEnabled;
    };
    const Case cases[] = {
        {"defaults", [](TOptionsRec&) {}, &TOptionsForm::RaBtnBlockRotation1, &TOptionsForm::RaBtnBlockScaleSmall,
         true},
        {"flipped", [](TOptionsRec& o) { o = Flipped(); }, &TOptionsForm::RaBtnBlockRotation2,
         &TOptionsForm::RaBtnBlockScaleMedium, false},
        {"rotation 0, scale 27",
         [](TOptionsRec& o) {
             o.BlockRotation = 0;
             o.BlockScale = 27;
         },
         &TOptionsForm::RaBtnBlockRotation2, &TOptionsForm::RaBtnBlockScaleLarge, true},
        {"scale 16", [](TOptionsRec& o) { o.BlockScale = 16; }, &TOptionsForm::RaBtnBlockRotation1,
         &TOptionsForm::RaBtnBlockScaleLarge, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        options = TOptionsRec();
        c.change(options);
        auto form = Open();
        EXPECT_TRUE((form.get()->*c.rotation)->isChecked());
        EXPECT_TRUE((form.get()->*c.scale)->isChecked());
        for (QWidget* w : std::initializer_list<QWidget*>{
                 form->ChBoxSoundRotate, form->ChBoxSoundPlace, form->ChBoxSoundDrop, form->ChBoxSoundZap,
                 form->ChBoxSoundLevel, form->ChBoxSoundClear, form->CoBoxSoundScheme})
            EXPECT_EQ(w->isEnabled(), c.soundControlsEnabled) << w->objectName().toStdString();
        // "Enabled" can always be changed; "Mute when paused" only while music is on.
        EXPECT_TRUE(form->ChBoxMusicEnabled->isEnabled());
        EXPECT_EQ(form->ChBoxMusicMute->isEnabled(), options.MusicEnabled);
    }
}

TEST_F(OptionsFormTest, PlaySoundsWhenGreysAndEnablesTheEventBoxesAndTheSchemeList) {
    options.SoundEnabled = false;
    options.SoundZap = false;
    auto form = Open();
    QList<QWidget*> dependent = {form->ChBoxSoundRotate, form->ChBoxSoundPlace, form->ChBoxSoundDrop,
                                 form->ChBoxSoundZap,    form->ChBoxSoundLevel, form->ChBoxSoundClear,
                                 form->CoBoxSoundScheme};
    for (QWidget* w : dependent) EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    form->PageControl1->setCurrentWidget(form->TabSheetSound);
    QTest::mouseClick(form->ChBoxSoundEnabled, Qt::LeftButton);
    for (QWidget* w : dependent) EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    // The boxes keep their states and the list its selection.
    EXPECT_FALSE(form->ChBoxSoundZap->isChecked());
    EXPECT_TRUE(form->ChBoxSoundRotate->isChecked());
    EXPECT_EQ(form->CoBoxSoundScheme->currentText(), "Default");
    QTest::mouseClick(form->ChBoxSoundEnabled, Qt::LeftButton);
    for (QWidget* w : dependent) EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
}

TEST_F(OptionsFormTest, MusicEnabledGreysAndEnablesMuteWhenPaused) {
    auto form = Open();
    form->PageControl1->setCurrentWidget(form->TabSheetSound);
    QTest::mouseClick(form->ChBoxMusicEnabled, Qt::LeftButton);
    EXPECT_TRUE(form->ChBoxMusicEnabled->isChecked());
    EXPECT_TRUE(form->ChBoxMusicMute->isEnabled());
    QTest::mouseClick(form->ChBoxMusicEnabled, Qt::LeftButton);
    EXPECT_FALSE(form->ChBoxMusicMute->isEnabled());
    EXPECT_TRUE(form->ChBoxMusicMute->isChecked()) << "greying keeps the state";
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
        EXPECT_EQ(form->CoBoxSoundScheme->currentIndex() >= 0, !c.selected.isEmpty());
        EXPECT_EQ(form->CoBoxSoundScheme->currentText(), c.selected);
        if (!c.choose.isEmpty()) form->CoBoxSoundScheme->setCurrentText(c.choose);
        form->BtnOK->click();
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
         [](TOptionsForm& f) { f.RaBtnBlockScaleSmall->setChecked(true); },
         {"menus 10", "scale 15"}},
        {"scale 16 unchanged still calls Large",
         [](TOptionsRec& o) { o.BlockScale = 16; },
         [](TOptionsForm&) {},
         {"menus 10", "scale 27"}},
        {"show next block on between games",
         [](TOptionsRec& o) { o.NextBlock = false; },
         [](TOptionsForm& f) { f.ChBoxNextBlock->setChecked(true); },
         {"menus 10", "next 1"}},
        {"automatic pause on",
         [](TOptionsRec& o) { o.AutoPause = false; },
         [](TOptionsForm& f) { f.ChBoxAutoPause->setChecked(true); },
         {"menus 10", "taskswitch 1"}},
        {"music on in the options: its check mark",
         [](TOptionsRec& o) { o.MusicEnabled = true; },
         [](TOptionsForm&) {},
         {"menus 11"}},
        {"music switched off",
         [](TOptionsRec& o) { o.MusicEnabled = true; },
         [](TOptionsForm& f) { f.ChBoxMusicEnabled->setChecked(false); },
         {"menus 10", "music 01"}},
        {"mute when paused changed: matters in a pause",
         [](TOptionsRec& o) { o.MusicEnabled = true; },
         [](TOptionsForm& f) { f.ChBoxMusicMute->setChecked(false); },
         {"menus 11", "music 10"}},
        {"switches without actions",
         [](TOptionsRec&) {},
         [](TOptionsForm& f) {
             f.RaBtnBlockRotation2->setChecked(true);
             f.ChBoxCountdown->setChecked(false);
             f.ChBoxSmooth->setChecked(false);
             f.ChBoxSoundDrop->setChecked(false);
         },
         {"menus 10"}},
        {"everything at once, in step order",
         [](TOptionsRec&) {},
         [](TOptionsForm& f) {
             f.ChBoxMusicEnabled->setChecked(true);
             f.ChBoxAutoPause->setChecked(false);
             f.ChBoxNextBlock->setChecked(false);
             f.CoBoxSoundScheme->setCurrentText("Other");
             f.RaBtnBlockScaleLarge->setChecked(true);
         },
         {"menus 11", "scale 27", "load 'Other'", "next 0", "taskswitch 0", "music 11"}},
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
        form->BtnOK->click();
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
        form->RaBtnBlockScaleLarge->setChecked(true);
        form->ChBoxNextBlock->setChecked(false);
        form->ChBoxAutoPause->setChecked(false);
        form->ChBoxSoundEnabled->setChecked(false);
        form->CoBoxSoundScheme->setCurrentText("Other");
        form->RaBtnBlockRotation2->setChecked(true);
        if (closeBox)
            EXPECT_TRUE(form->close());
        else
            QTest::mouseClick(form->BtnCancel, Qt::LeftButton);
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
    ScriptedDialogs dialogs;
    bool writable = false;
    int asked = 0;
    options = Flipped();
    auto form = Open([&](const std::string&) {
        ++asked;
        return writable;
    });
    form->RaBtnBlockScaleSmall->setChecked(true);
    form->CoBoxSoundScheme->setCurrentText("Default");
    form->ChBoxSoundEnabled->setChecked(true);
    form->ChBoxMusicMute->setChecked(true);
    form->BtnOK->click();

    EXPECT_EQ(dialogs.messages,
              QStringList{QString::fromStdString("Unable to write to " + IniPath() + ": Permission denied.")});
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(form->isVisible());
    EXPECT_NE(form->result(), QDialog::Accepted);
    EXPECT_EQ(host.calls, (Calls{"menus 11", "scale 15", "load 'Default'", "music 11"}));
    EXPECT_EQ(options.BlockScale, 15);
    EXPECT_EQ(options.SoundScheme, "Default");
    EXPECT_TRUE(options.MusicMute);
    EXPECT_EQ(ReadBack(), Flipped()) << "not one key of the file may change";

    writable = true;
    host.calls.clear();
    form->BtnOK->click();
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
        auto form = Open([](const std::string&) { return false; });
        form->RaBtnBlockScaleLarge->setChecked(true);
        form->CoBoxSoundScheme->setCurrentText("Default");
        form->ChBoxNextBlock->setChecked(true);
        form->ChBoxMusicEnabled->setChecked(false);
        form->BtnOK->click();
        form->ChBoxAutoPause->setChecked(true);
        form->ChBoxSoundEnabled->setChecked(true);
        form->BtnOK->click();
        ASSERT_EQ(dialogs.messages.size(), 2);
        ASSERT_TRUE(form->isVisible());
        host.calls.clear();

        if (closeBox)
            EXPECT_TRUE(form->close());
        else
            QTest::mouseClick(form->BtnCancel, Qt::LeftButton);
        EXPECT_FALSE(form->isVisible());
        EXPECT_EQ(host.calls, (Calls{"menus 01", "scale 20", "load 'Other'", "next 0", "taskswitch 0", "music 10"}));
        EXPECT_EQ(options, Flipped());
        EXPECT_FALSE(fs::exists(IniPath()));
    }
}

// No default and no cancel button: Enter presses only the focused button,
// Escape does nothing.
TEST_F(OptionsFormTest, EnterPressesOnlyTheFocusedButtonEscapeDoesNothing) {
    auto form = Open();
    form->activateWindow();
    form->PageControl1->setCurrentWidget(form->TabSheetGeneral);
    form->ChBoxCountdown->setFocus();
    QTest::keyClick(form->ChBoxCountdown, Qt::Key_Return);
    QTest::keyClick(form->ChBoxCountdown, Qt::Key_Escape);
    QTest::keyClick(form.get(), Qt::Key_Escape);
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(host.calls.empty());
    // A button that had the focus before does not become the default.
    form->BtnOK->setFocus();
    form->ChBoxCountdown->setFocus();
    QTest::keyClick(form->ChBoxCountdown, Qt::Key_Enter);
    EXPECT_TRUE(form->isVisible());

    form->BtnCancel->setFocus();
    QTest::keyClick(form->BtnCancel, Qt::Key_Return);
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(host.calls.empty());

    auto again = Open();
    again->BtnOK->setFocus();
    QTest::keyClick(again->BtnOK, Qt::Key_Enter);
    EXPECT_FALSE(again->isVisible());
    EXPECT_EQ(host.calls, Calls{"menus 10"});
}

// Shown modally, it opens on "Controls" and OK ends the modal loop.
TEST_F(OptionsFormTest, ShowModalOpensOnControlsAndReturnsAfterOk) {
    TOptionsForm form(host, options, testing_support::FilesInFolder(appDir), nullptr, FileSystemCheck());
    bool sawControls = false;
    QTimer::singleShot(0, &form, [&] {
        sawControls = form.isVisible() && form.PageControl1->currentWidget() == form.TabSheetControls;
        form.BtnOK->click();
    });
    form.ShowModal();
    EXPECT_TRUE(sawControls);
    EXPECT_EQ(host.calls, Calls{"menus 10"});
}

}  // namespace
}  // namespace kelmaro
