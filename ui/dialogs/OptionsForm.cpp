#include "ui/dialogs/OptionsForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <algorithm>
#include <cstdint>
#include <set>
#include <stdexcept>
#include <string_view>
#include <variant>

#include "platform/Application.h"
#include "platform/Cp1252.h"
#include "platform/Files.h"
#include "settings/KeyBindings.h"
#include "settings/Options.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsTable.h"
#include "ui/dialogs/OptionsFormHost.h"
#include "ui/widgets/CaptionFit.h"
#include "ui/widgets/GroupBox.h"
#include "ui/widgets/KeyDisplay.h"

namespace kelmaro {
namespace {

constexpr QSize ClientSize(313, 289);
constexpr QPoint DesignPosition(190, 101);

template <typename Widget>
Widget* Named(Widget* widget, const char* name, QRect geometry) {
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(geometry);
    return widget;
}

QCheckBox* MakeCheckBox(QWidget* parent, const char* name, const QString& caption, QRect geometry, bool checked) {
    auto* box = Named(new QCheckBox(caption, parent), name, geometry);
    box->setChecked(checked);
    return box;
}

QRadioButton* MakeRadioButton(QWidget* parent, const char* name, const QString& caption, QRect geometry, bool checked) {
    auto* button = Named(new QRadioButton(caption, parent), name, geometry);
    button->setChecked(checked);
    return button;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, QRect geometry, Qt::Alignment align) {
    auto* label = Named(new QLabel(caption, parent), name, geometry);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(align | Qt::AlignTop);
    return label;
}

QLabel* MakeRightLabel(QWidget* parent, const char* name, const QString& caption, QRect geometry) {
    return MakeLabel(parent, name, caption, geometry, Qt::AlignRight);
}

GroupBox* MakeGroupBox(QWidget* parent, const char* name, const QString& caption, QRect geometry) {
    return Named(new GroupBox(caption, parent), name, geometry);
}

// A control of the dialog by the name SettingsTable gives it.
template <typename Control>
Control* ControlNamed(const QWidget& form, std::string_view name) {
    auto* control = form.findChild<Control*>(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
    if (!control) throw std::logic_error("the settings dialog has no control " + std::string(name));
    return control;
}

// The number a setting shown by a radio group holds, and storing one.
std::int32_t NumberIn(const SettingField& field, const TOptionsRec& o) {
    if (const auto* scale = std::get_if<BlockScaleField>(&field)) return o.*scale->Member;
    return o.*std::get<std::uint8_t TOptionsRec::*>(field);
}
void SetNumber(const SettingField& field, TOptionsRec& o, std::int32_t value) {
    if (const auto* scale = std::get_if<BlockScaleField>(&field))
        o.*scale->Member = value;
    else
        o.*std::get<std::uint8_t TOptionsRec::*>(field) = static_cast<std::uint8_t>(value);
}

void SelectScheme(QComboBox* list, const std::string& schemeName) {
    // The entry that names the scheme, letter case ignored. On a file system
    // that tells "Default" from "default" both may exist: the exact one wins.
    const QString scheme = platform::FromCp1252(schemeName);
    int index = list->findText(scheme, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (index < 0) index = list->findText(scheme, Qt::MatchFixedString);
    list->setCurrentIndex(index);  // -1: nothing selected, the box shows nothing
}

// The scheme list's entries are 13 pixels high, as designed.
class FixedHeightItems : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), 13};
    }
};

}  // namespace

TOptionsForm::TOptionsForm(OptionsFormHost& host, TOptionsRec& options, const GameFiles& files, QWidget* owner,
                           const WritabilityCheck& mayWrite)
    : DesignDialog(owner,
                   //: The settings dialog's title.
                   tr("Settings"), ClientSize),
      host_(host),
      options_(options),
      appDir_(files.AppDir),
      settingsFile_(files.SettingsFile),
      mayWrite_(mayWrite) {
    setObjectName(QStringLiteral("OptionsForm"));
    BuildComponents();
    move(DesignPosition);  // the design's place on the screen, not centred
    platform::RunHandler([this] { FormCreate(); });
}

void TOptionsForm::BuildComponents() {
    // Created in focus order: the page control, then OK, then Cancel.
    PageControl1 = Named(new QTabWidget(this), "PageControl1", {8, 8, 297, 233});
    BuildControlsPage();
    BuildGeneralPage();
    BuildSoundPage();
    BuildExtrasPage();
    PageControl1->setCurrentWidget(TabSheetControls);
    for (QCheckBox* box : findChildren<QCheckBox*>()) WidenToShowCaption(box);
    for (QRadioButton* button : findChildren<QRadioButton*>()) WidenToShowCaption(button);
    for (QLabel* label : Label) WidenToShowCaption(label);
    WidenToShowCaption(LabelSoundScheme);
    for (GroupBox* box : findChildren<GroupBox*>()) WidenToHoldContents(box);

    //: Applies and saves the settings; at most 65 pixels. & marks the access key.
    BtnOK = MakeButton("BtnOK", tr("&OK"), {80, 256, 73, 25});
    //: Closes the dialog without changing anything; at most 65 pixels. & marks the access key, which must differ
    //: from OK's.
    BtnCancel = MakeButton("BtnCancel", tr("&Cancel"), {160, 256, 73, 25});

    // Connected before FormCreate fills the controls, so that a box whose
    // state FormCreate changes runs its handler as a click would.
    connect(ChBoxSoundEnabled, &QCheckBox::toggled, this, &TOptionsForm::ChBoxSoundEnabledClick);
    connect(ChBoxMusicEnabled, &QCheckBox::toggled, this, &TOptionsForm::ChBoxMusicEnabledClick);
    // An error that leaves OK (the settings file cannot be written) is shown
    // and ends the OK there: the dialog stays open.
    connect(BtnOK, &QPushButton::clicked, this, [this] { platform::RunHandler([this] { BtnOKClick(); }); });
    connect(BtnCancel, &QPushButton::clicked, this, &TOptionsForm::BtnCancelClick);
    connect(BtnDefaultKeys, &QPushButton::clicked, this, &TOptionsForm::BtnDefaultKeysClick);
    for (KeyAction action : KeyActions) {
        HotKey[KeyIndex(action)]->SetPressHandler(
            [this, action](std::uint16_t key, bool modifiersHeld, const QString& name) {
                HotKeyPress(action, key, modifiersHeld, name);
            });
    }
}

void TOptionsForm::BuildControlsPage() {
    TabSheetControls = new QWidget;
    TabSheetControls->setObjectName(QStringLiteral("TabSheetControls"));
    //: The tab of the page that shows the game's keys.
    PageControl1->addTab(TabSheetControls, tr("Controls"));

    //: The caption of the group box of the keys that move the block; keep the spaces at the ends.
    GroupBox1 = MakeGroupBox(TabSheetControls, "GroupBox1", tr(" Movement "), {16, 16, 257, 97});
    // The keys of the six actions, in the order of KeyActions, two columns of three.
    static const char* const captions[KeyActionCount] = {
        //: The key that moves the falling block one column to the left. At most 44 pixels (some 8 characters).
        QT_TR_NOOP("Left:"),
        //: The key that moves the falling block one column to the right. At most 44 pixels.
        QT_TR_NOOP("Right:"),
        //: The key that turns the falling block. At most 44 pixels.
        QT_TR_NOOP("Rotate:"),
        //: The key that moves the falling block down one row at once (a soft drop). At most 44 pixels.
        QT_TR_NOOP("Down:"),
        //: The key that drops the block to the bottom at once (a hard drop). At most 44 pixels.
        QT_TR_NOOP("Drop:"),
        //: The key that pauses and resumes the game. At most 44 pixels.
        QT_TR_NOOP("Pause:")};
    for (KeyAction action : KeyActions) {
        const int i = static_cast<int>(KeyIndex(action));
        const int left = i < 3 ? 8 : 136;
        const int top = 16 + 24 * (i % 3);
        const std::string number = std::to_string(i + 1);
        Label[i] = MakeRightLabel(GroupBox1, ("Label" + number).c_str(), tr(captions[i]), {left, top + 3, 41, 13});
        HotKey[i] = Named(new KeyDisplay(DesignKeys[KeyIndex(action)], GroupBox1), ("HotKey" + number).c_str(),
                          {left + 48, top, 65, 19});
    }

    GrBoxBlockRotation = MakeGroupBox(TabSheetControls, "GrBoxBlockRotation",
                                      //: The caption of the group box of the direction the block turns in, at
                                      //: most 109 pixels (some 20 characters); keep the spaces at the ends.
                                      tr(" Block-Rotation "), {84, 120, 121, 57});
    RaBtnBlockRotation1 =
        MakeRadioButton(GrBoxBlockRotation, "RaBtnBlockRotation1",
                        //: The block turns counter-clockwise (anticlockwise); at most 90 pixels (some 16 characters).
                        tr("Counter-clockwise"), {8, 16, 108, 17}, true);
    RaBtnBlockRotation2 = MakeRadioButton(GrBoxBlockRotation, "RaBtnBlockRotation2",
                                          //: The block turns clockwise; at most 90 pixels (some 16 characters).
                                          tr("Clockwise"), {8, 32, 73, 17}, false);

    // Below the design's groups: why a key was refused, and the game's own keys back.
    LabelKeyNote = MakeLabel(TabSheetControls, "LabelKeyNote", QString(), {16, 178, 177, 26}, Qt::AlignLeft);
    LabelKeyNote->setWordWrap(true);
    BtnDefaultKeys = Named(new QPushButton(
                               //: Gives the six actions the game's own keys back; at most 65 pixels (some 12
                               //: characters).
                               tr("&Defaults"), TabSheetControls),
                           "BtnDefaultKeys", {200, 178, 73, 25});
    BtnDefaultKeys->setAutoDefault(false);
}

void TOptionsForm::BuildGeneralPage() {
    TabSheetGeneral = new QWidget;
    TabSheetGeneral->setObjectName(QStringLiteral("TabSheetGeneral"));
    //: The tab of the page of the general settings.
    PageControl1->addTab(TabSheetGeneral, tr("General"));

    ChBoxNextBlock =
        MakeCheckBox(TabSheetGeneral, "ChBoxNextBlock",
                     //: Shows the block that comes after the falling one in the preview box. At most 228 pixels.
                     tr("Show next block"), {40, 24, 97, 17}, true);
    ChBoxAutoPause = MakeCheckBox(TabSheetGeneral, "ChBoxAutoPause",
                                  //: The game pauses while the player works in another program, and goes on when
                                  //: they come back. At most 228 pixels (some 42 characters).
                                  tr("Automatic (un)pause when switching tasks"), {40, 40, 225, 17}, true);
    ChBoxCountdown = MakeCheckBox(TabSheetGeneral, "ChBoxCountdown",
                                  //: A 3-2-1 countdown before a paused game goes on. At most 228 pixels.
                                  tr("Countdown when resuming game"), {40, 56, 177, 17}, true);
    ChBoxSmooth = MakeCheckBox(
        TabSheetGeneral, "ChBoxSmooth",
        //: The rows above removed (zapped) rows slide down smoothly instead of jumping. At most 228 pixels.
        tr("Smooth scrolling when zapping lines"), {40, 72, 193, 17}, true);

    GrBoxBlockScale = MakeGroupBox(TabSheetGeneral, "GrBoxBlockScale",
                                   //: The caption of the group box of the size of the blocks on the screen, at
                                   //: most 65 pixels (some 12 characters); keep the spaces at the ends.
                                   tr(" Block Scale "), {104, 112, 81, 73});
    RaBtnBlockScaleSmall = MakeRadioButton(GrBoxBlockScale, "RaBtnBlockScaleSmall",
                                           //: The small block size; at most 46 pixels (some 8 characters).
                                           tr("Small"), {8, 16, 49, 17}, true);
    RaBtnBlockScaleMedium = MakeRadioButton(GrBoxBlockScale, "RaBtnBlockScaleMedium",
                                            //: The medium block size; at most 46 pixels.
                                            tr("Medium"), {8, 32, 57, 17}, false);
    RaBtnBlockScaleLarge = MakeRadioButton(GrBoxBlockScale, "RaBtnBlockScaleLarge",
                                           //: The large block size; at most 46 pixels.
                                           tr("Large"), {8, 48, 49, 17}, false);
}

void TOptionsForm::BuildSoundPage() {
    TabSheetSound = new QWidget;
    TabSheetSound->setObjectName(QStringLiteral("TabSheetSound"));
    //: The tab of the page of the sound settings.
    PageControl1->addTab(TabSheetSound, tr("Sound"));

    //: The caption of the group box of the sound effects; keep the spaces at the ends.
    GrBoxSound = MakeGroupBox(TabSheetSound, "GrBoxSound", tr(" Sound Effects "), {16, 8, 257, 121});
    ChBoxSoundEnabled = MakeCheckBox(GrBoxSound, "ChBoxSoundEnabled",
                                     //: Heads the list of events below it that play a sound: "Play sounds when" +
                                     //: "Rotating blocks", and so on. At most 220 pixels.
                                     tr("Play sounds when"), {8, 16, 113, 17}, true);
    ChBoxSoundRotate =
        MakeCheckBox(GrBoxSound, "ChBoxSoundRotate",
                     //: A sound when the player turns a block. Left column: at most 92 pixels (some 17 characters).
                     tr("Rotating blocks"), {32, 32, 97, 17}, true);
    ChBoxSoundPlace = MakeCheckBox(GrBoxSound, "ChBoxSoundPlace",
                                   //: A sound when a block lands and settles. Left column: at most 92 pixels.
                                   tr("Placing blocks"), {32, 48, 89, 17}, true);
    ChBoxSoundDrop =
        MakeCheckBox(GrBoxSound, "ChBoxSoundDrop",
                     //: A sound when the player drops a block to the bottom. Left column: at most 92 pixels.
                     tr("Dropping blocks"), {32, 64, 97, 17}, true);
    ChBoxSoundZap =
        MakeCheckBox(GrBoxSound, "ChBoxSoundZap",
                     //: A sound when full rows are removed. Right column: at most 87 pixels (some 16 characters).
                     tr("Zapping lines"), {144, 32, 89, 17}, true);
    ChBoxSoundLevel = MakeCheckBox(GrBoxSound, "ChBoxSoundLevel",
                                   //: A sound when the game reaches the next level. Right column: at most 87 pixels.
                                   tr("Advancing levels"), {144, 48, 105, 17}, true);
    ChBoxSoundClear =
        MakeCheckBox(GrBoxSound, "ChBoxSoundClear",
                     //: A sound when the player empties the whole well (a bonus). Right column: at most 87 pixels.
                     tr("Clearing playfield"), {144, 64, 105, 17}, true);
    LabelSoundScheme = MakeRightLabel(GrBoxSound, "LabelSoundScheme",
                                      //: Before the list of sound schemes (sets of sounds); right-aligned, at most
                                      //: 76 pixels (some 14 characters).
                                      tr("Sound scheme:"), {8, 91, 73, 13});
    CoBoxSoundScheme = Named(new QComboBox(GrBoxSound), "CoBoxSoundScheme", {88, 88, 161, 21});
    CoBoxSoundScheme->setEditable(false);  // pick-only
    CoBoxSoundScheme->setItemDelegate(new FixedHeightItems(CoBoxSoundScheme));

    //: The caption of the group box of the music; keep the spaces at the ends.
    GrBoxMusic = MakeGroupBox(TabSheetSound, "GrBoxMusic", tr(" Music "), {80, 136, 129, 57});
    ChBoxMusicEnabled = MakeCheckBox(GrBoxMusic, "ChBoxMusicEnabled",
                                     //: The music is on; at most 95 pixels (some 17 characters).
                                     tr("Enabled"), {8, 16, 65, 17}, false);
    ChBoxMusicMute =
        MakeCheckBox(GrBoxMusic, "ChBoxMusicMute",
                     //: The music is silent while the game is paused; at most 95 pixels (some 17 characters).
                     tr("Mute when paused"), {8, 32, 113, 17}, true);
}

void TOptionsForm::BuildExtrasPage() {
    TabSheetExtras = new QWidget;
    TabSheetExtras->setObjectName(QStringLiteral("TabSheetExtras"));
    //: The tab of the page with the options the game adds to its design (a landing preview, tiles for
    //: colour-blind players, a start level...); the four tabs share 297 pixels.
    PageControl1->addTab(TabSheetExtras, tr("Extras"));

    // Placed as the "General" page places its boxes.
    ChBoxLandingPreview = MakeCheckBox(TabSheetExtras, "ChBoxLandingPreview",
                                       //: Dim tiles show where a drop would put the falling block; at most 225 pixels
                                       //: (some 40 characters).
                                       tr("Show where the block will land"), {40, 24, 169, 17}, false);
    ChBoxColourBlindTiles = MakeCheckBox(TabSheetExtras, "ChBoxColourBlindTiles",
                                         //: Blocks in colours that colour-blind players tell apart, each with a mark of
                                         //: its own; at most 225 pixels (some 40 characters).
                                         tr("Tiles for colour-blind players"), {40, 40, 161, 17}, false);
    ChBoxKeepKeyPresses = MakeCheckBox(TabSheetExtras, "ChBoxKeepKeyPresses",
                                       //: Every key pressed counts, also several within a fiftieth of a second, not
                                       //: only the last one; at most 225 pixels (some 40 characters).
                                       tr("Keep every key press"), {40, 56, 121, 17}, false);
    ChBoxGamePads = MakeCheckBox(TabSheetExtras, "ChBoxGamePads",
                                 //: Game controllers (pads) play as the keys do; off, the game leaves every pad
                                 //: alone. At most 225 pixels (some 40 characters).
                                 tr("Use game pads"), {40, 72, 97, 17}, true);

    LabelStartLevel = MakeLabel(TabSheetExtras, "LabelStartLevel",
                                //: Beside the number of the level (1 to 10) every new game starts at; at most 101
                                //: pixels (some 18 characters).
                                tr("Start at level:"), {40, 107, 101, 13}, Qt::AlignLeft);
    SpEdStartLevel = Named(new QSpinBox(TabSheetExtras), "SpEdStartLevel", {148, 104, 41, 21});
    SpEdStartLevel->setRange(LowestStartLevel, HighestStartLevel);
    SpEdStartLevel->setValue(LowestStartLevel);
    LabelStartLevel->setBuddy(SpEdStartLevel);
}

void TOptionsForm::ListSoundSchemes() {
    // Every entry of "Sound" that is not hidden, folders and plain files
    // alike; a missing folder lists nothing.
    QStringList names;
    for (const std::string& name : platform::ListFolder(appDir_ + "Sound", "*.*"))
        names << QString::fromStdString(name);
    // Sorted as the player reads them, letter case ignored.
    std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    CoBoxSoundScheme->clear();
    CoBoxSoundScheme->addItems(names);
}

void TOptionsForm::FormCreate() {
    ListSoundSchemes();
    // In the order of the file, as the controls have always been filled.
    for (const SettingEntry& setting : SettingsTable) ShowSetting(setting, options_);
    ChBoxMusicEnabledClick();  // also when the box kept its state: music off greys "Mute when paused"
    // A block scale whose window does not fit the screen cannot be chosen.
    for (const RadioChoice& size : BlockScaleButtons)
        ControlNamed<QRadioButton>(*this, size.Name)->setEnabled(host_.BlockScaleAllowed(size.Value));
}

void TOptionsForm::ShowSetting(const SettingEntry& setting, const TOptionsRec& o) {
    std::visit(
        FieldHandlers{
            [&](const CheckBoxControl& box) {
                ControlNamed<QCheckBox>(*this, box.Name)->setChecked(o.*std::get<bool TOptionsRec::*>(setting.Field));
            },
            [&](const RadioGroupControl& group) {
                const RadioChoice& button = group.ButtonFor(NumberIn(setting.Field, o));
                ControlNamed<QRadioButton>(*this, button.Name)->setChecked(true);
            },
            [&](const SchemeListControl& list) {
                SelectScheme(ControlNamed<QComboBox>(*this, list.Name),
                             o.*std::get<std::string TOptionsRec::*>(setting.Field));
            },
            [&](const KeyCaptureControl& display) {
                const KeyAction action = std::get<KeyField>(setting.Field).Action;
                ControlNamed<KeyDisplay>(*this, display.Name)->SetVirtualKey(o.Keys[KeyIndex(action)]);
            },
            [&](const SpinBoxControl& spin) {
                ControlNamed<QSpinBox>(*this, spin.Name)
                    ->setValue(o.*std::get<RangedNumberField>(setting.Field).Member);
            },
        },
        setting.Control);
}

void TOptionsForm::TakeSetting(const SettingEntry& setting, TOptionsRec& o) const {
    std::visit(FieldHandlers{
                   [&](const CheckBoxControl& box) {
                       o.*std::get<bool TOptionsRec::*>(setting.Field) =
                           ControlNamed<QCheckBox>(*this, box.Name)->isChecked();
                   },
                   [&](const RadioGroupControl& group) {
                       // The last button also when none is checked, as it stands for every other number.
                       const auto checked =
                           std::find_if(group.Buttons.begin(), group.Buttons.end() - 1, [&](const RadioChoice& button) {
                               return ControlNamed<QRadioButton>(*this, button.Name)->isChecked();
                           });
                       SetNumber(setting.Field, o, checked->Value);
                   },
                   [&](const SchemeListControl& list) {
                       const QComboBox* box = ControlNamed<QComboBox>(*this, list.Name);
                       o.*std::get<std::string TOptionsRec::*>(setting.Field) =
                           box->currentIndex() < 0 ? std::string() : platform::ToCp1252(box->currentText());
                   },
                   [&](const KeyCaptureControl& display) {
                       const KeyAction action = std::get<KeyField>(setting.Field).Action;
                       o.Keys[KeyIndex(action)] = ControlNamed<KeyDisplay>(*this, display.Name)->VirtualKey();
                   },
                   [&](const SpinBoxControl& spin) {
                       o.*std::get<RangedNumberField>(setting.Field).Member =
                           static_cast<std::uint8_t>(ControlNamed<QSpinBox>(*this, spin.Name)->value());
                   },
               },
               setting.Control);
}

TOptionsRec TOptionsForm::ChosenOptions() const {
    TOptionsRec chosen = options_;
    for (const SettingEntry& setting : SettingsTable) TakeSetting(setting, chosen);
    return chosen;
}

void TOptionsForm::ChBoxSoundEnabledClick() {
    const bool on = ChBoxSoundEnabled->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{ChBoxSoundRotate, ChBoxSoundPlace, ChBoxSoundDrop, ChBoxSoundZap,
                                                      ChBoxSoundLevel, ChBoxSoundClear, CoBoxSoundScheme})
        w->setEnabled(on);
}

void TOptionsForm::ChBoxMusicEnabledClick() { ChBoxMusicMute->setEnabled(ChBoxMusicEnabled->isChecked()); }

QString TOptionsForm::ActionName(KeyAction action) {
    // The actions as the "Controls" page names them, in the order of KeyActions.
    static const char* const names[KeyActionCount] = {
        //: The action of moving the block left, named in a note such as "Up is already the key for Rotate."
        QT_TR_NOOP("Left"),
        //: The action of moving the block right, named in a note such as "Up is already the key for Rotate."
        QT_TR_NOOP("Right"),
        //: The action of turning the block, named in a note such as "Up is already the key for Rotate."
        QT_TR_NOOP("Rotate"),
        //: The action of moving the block down a row, named in a note such as "Up is already the key for Rotate."
        QT_TR_NOOP("Down"),
        //: The action of dropping the block, named in a note such as "Up is already the key for Rotate."
        QT_TR_NOOP("Drop"),
        //: The action of pausing the game, named in a note such as "Up is already the key for Rotate."
        QT_TR_NOOP("Pause")};
    return tr(names[KeyIndex(action)]);
}

KeyBindings TOptionsForm::KeysShown() const {
    KeyBindings keys{};
    for (KeyAction action : KeyActions) keys[KeyIndex(action)] = HotKey[KeyIndex(action)]->VirtualKey();
    return keys;
}

void TOptionsForm::HotKeyPress(KeyAction action, std::uint16_t virtualKey, bool modifiersHeld, const QString& name) {
    KeyDisplay* display = HotKey[KeyIndex(action)];
    const KeyCapture capture = CaptureKey(KeysShown(), action, virtualKey, modifiersHeld);
    switch (capture.Outcome) {
    case KeyCaptureOutcome::Bound:
        display->SetVirtualKey(capture.Keys[KeyIndex(action)]);
        display->EndCapture();
        LabelKeyNote->clear();
        break;
    case KeyCaptureOutcome::Cancelled:
        display->EndCapture();
        LabelKeyNote->clear();
        break;
    case KeyCaptureOutcome::Refused:
        // The display goes on waiting for a key it can take.
        LabelKeyNote->setText(name.isEmpty()
                                  //: Below the keys, when the key pressed has no name (at most two lines of 177
                                  //: pixels).
                                  ? tr("This key cannot be chosen.")
                                  //: Below the keys, when the key pressed (%1, as the desktop names it, such as F1
                                  //: or Shift+A) is one an action may not have; at most two lines of 177 pixels.
                                  : tr("%1 cannot be chosen.").arg(name));
        break;
    case KeyCaptureOutcome::Taken:
        //: Below the keys, when the key pressed (%1, such as Up) is another action's (%2, such as Rotate); at most
        //: two lines of 177 pixels.
        LabelKeyNote->setText(tr("%1 is already the key for %2.").arg(name, ActionName(capture.Holder)));
        break;
    }
}

void TOptionsForm::BtnDefaultKeysClick() {
    for (KeyAction action : KeyActions) HotKey[KeyIndex(action)]->SetVirtualKey(DesignKeys[KeyIndex(action)]);
    LabelKeyNote->clear();
}

void TOptionsForm::BtnOKClick() {
    if (!beforeOk_) beforeOk_ = options_;
    const TOptionsRec chosen = ChosenOptions();
    // Each action sees the options as they still are: the copy comes after them.
    ApplyChanges(options_, chosen);
    options_ = chosen;
    // The design's sixteen keys and the additions chosen, in one replace. When it fails, the file stays as it
    // was and this throws: the dialog then stays open.
    WriteDialogSettings(settingsFile_, options_, mayWrite_);
    beforeOk_.reset();
    accept();
}

void TOptionsForm::ApplyChanges(const TOptionsRec& from, const TOptionsRec& to) {
    // Only what changed is applied; an action that several settings share
    // runs once. All are chosen before the first runs, as the block-scale
    // command changes the options it is compared with.
    std::set<SettingAction> due;  // in the order OK runs them
    for (const SettingEntry& setting : SettingsTable)
        if (setting.Apply != SettingAction::None && SettingDiffers(setting, from, to)) due.insert(setting.Apply);

    host_.SetSoundMenuChecks(to.SoundEnabled, to.MusicEnabled);  // on every OK
    for (const SettingAction action : due) {
        switch (action) {
        case SettingAction::None: break;
        case SettingAction::BlockScale: host_.ApplyBlockScale(to.BlockScale); break;
        case SettingAction::SoundScheme: host_.LoadSounds(to.SoundScheme); break;
        case SettingAction::NextBlockPreview: host_.ShowNextBlock(to.NextBlock); break;
        case SettingAction::TaskSwitchHandlers: host_.AttachTaskSwitchHandlers(to.AutoPause); break;
        case SettingAction::MusicSwitches: host_.ApplyMusicSwitches(to.MusicEnabled, to.MusicMute); break;
        case SettingAction::TileLook: host_.ApplyTileLook(to.ColourBlindTiles); break;
        case SettingAction::LandingPreview: host_.ShowLandingPreview(to.LandingPreview); break;
        case SettingAction::PauseKey: host_.ApplyKeys(to.Keys); break;
        case SettingAction::GamePads: host_.UseGamePads(to.UseGamePads); break;
        }
    }
}

void TOptionsForm::BtnCancelClick() { reject(); }

void TOptionsForm::reject() {
    platform::RunHandler([this] { UndoAppliedChanges(); });
    DesignDialog::reject();
}

void TOptionsForm::UndoAppliedChanges() {
    if (!beforeOk_) return;
    const TOptionsRec before = *beforeOk_;
    beforeOk_.reset();
    ApplyChanges(options_, before);
    options_ = before;
}

}  // namespace kelmaro
