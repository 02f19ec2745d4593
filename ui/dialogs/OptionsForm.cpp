#include "ui/dialogs/OptionsForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <algorithm>
#include <stdexcept>
#include <utility>
#include <variant>

#include "platform/Application.h"
#include "platform/Cp1252.h"
#include "platform/Files.h"
#include "platform/Keys.h"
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

QLabel* MakeRightLabel(QWidget* parent, const char* name, const QString& caption, QRect geometry) {
    auto* label = Named(new QLabel(caption, parent), name, geometry);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    return label;
}

GroupBox* MakeGroupBox(QWidget* parent, const char* name, const QString& caption, QRect geometry) {
    return Named(new GroupBox(caption, parent), name, geometry);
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
    : DesignDialog(owner, QStringLiteral("Settings"), ClientSize),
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
    PageControl1->setCurrentWidget(TabSheetControls);
    for (QCheckBox* box : findChildren<QCheckBox*>()) WidenToShowCaption(box);
    for (QRadioButton* button : findChildren<QRadioButton*>()) WidenToShowCaption(button);
    for (QLabel* label : Label) WidenToShowCaption(label);
    WidenToShowCaption(LabelSoundScheme);
    for (GroupBox* box : findChildren<GroupBox*>()) WidenToHoldContents(box);

    BtnOK = MakeButton("BtnOK", QStringLiteral("&OK"), {80, 256, 73, 25});
    BtnCancel = MakeButton("BtnCancel", QStringLiteral("&Cancel"), {160, 256, 73, 25});

    // Connected before FormCreate fills the controls, so that a box whose
    // state FormCreate changes runs its handler as a click would.
    connect(ChBoxSoundEnabled, &QCheckBox::toggled, this, &TOptionsForm::ChBoxSoundEnabledClick);
    connect(ChBoxMusicEnabled, &QCheckBox::toggled, this, &TOptionsForm::ChBoxMusicEnabledClick);
    // An error that leaves OK (the settings file cannot be written) is shown
    // and ends the OK there: the dialog stays open.
    connect(BtnOK, &QPushButton::clicked, this, [this] {
        platform::RunHandler([this] {
            try {
                BtnOKClick();
            } catch (const FileWriteError& e) {
                platform::ShowHandlerError(QString::fromStdString(e.Message()));
            }
        });
    });
    connect(BtnCancel, &QPushButton::clicked, this, &TOptionsForm::BtnCancelClick);
}

void TOptionsForm::BuildControlsPage() {
    TabSheetControls = new QWidget;
    TabSheetControls->setObjectName(QStringLiteral("TabSheetControls"));
    PageControl1->addTab(TabSheetControls, QStringLiteral("Controls"));

    GroupBox1 = MakeGroupBox(TabSheetControls, "GroupBox1", QStringLiteral(" Movement "), {16, 16, 257, 97});
    // The keys the game loop acts on, two columns of three.
    struct KeyRow {
        const char* caption;
        std::uint16_t key;
    };
    static const KeyRow rows[6] = {{"Left:", platform::VK_LEFT},  {"Right:", platform::VK_RIGHT},
                                   {"Rotate:", platform::VK_UP},  {"Down:", platform::VK_DOWN},
                                   {"Drop:", platform::VK_SPACE}, {"Pause:", platform::VK_P}};
    for (int i = 0; i < 6; ++i) {
        const int left = i < 3 ? 8 : 136;
        const int top = 16 + 24 * (i % 3);
        const std::string number = std::to_string(i + 1);
        Label[i] = MakeRightLabel(GroupBox1, ("Label" + number).c_str(), QLatin1String(rows[i].caption),
                                  {left, top + 3, 41, 13});
        HotKey[i] =
            Named(new KeyDisplay(rows[i].key, GroupBox1), ("HotKey" + number).c_str(), {left + 48, top, 65, 19});
    }

    GrBoxBlockRotation =
        MakeGroupBox(TabSheetControls, "GrBoxBlockRotation", QStringLiteral(" Block-Rotation "), {84, 120, 121, 57});
    RaBtnBlockRotation1 = MakeRadioButton(GrBoxBlockRotation, "RaBtnBlockRotation1",
                                          QStringLiteral("Counter-clockwise"), {8, 16, 108, 17}, true);
    RaBtnBlockRotation2 =
        MakeRadioButton(GrBoxBlockRotation, "RaBtnBlockRotation2", QStringLiteral("Clockwise"), {8, 32, 73, 17}, false);
}

void TOptionsForm::BuildGeneralPage() {
    TabSheetGeneral = new QWidget;
    TabSheetGeneral->setObjectName(QStringLiteral("TabSheetGeneral"));
    PageControl1->addTab(TabSheetGeneral, QStringLiteral("General"));

    ChBoxNextBlock =
        MakeCheckBox(TabSheetGeneral, "ChBoxNextBlock", QStringLiteral("Show next block"), {40, 24, 97, 17}, true);
    ChBoxAutoPause = MakeCheckBox(TabSheetGeneral, "ChBoxAutoPause",
                                  QStringLiteral("Automatic (un)pause when switching tasks"), {40, 40, 225, 17}, true);
    ChBoxCountdown = MakeCheckBox(TabSheetGeneral, "ChBoxCountdown", QStringLiteral("Countdown when resuming game"),
                                  {40, 56, 177, 17}, true);
    ChBoxSmooth = MakeCheckBox(TabSheetGeneral, "ChBoxSmooth", QStringLiteral("Smooth scrolling when zapping lines"),
                               {40, 72, 193, 17}, true);

    GrBoxBlockScale =
        MakeGroupBox(TabSheetGeneral, "GrBoxBlockScale", QStringLiteral(" Block Scale "), {104, 112, 81, 73});
    RaBtnBlockScaleSmall =
        MakeRadioButton(GrBoxBlockScale, "RaBtnBlockScaleSmall", QStringLiteral("Small"), {8, 16, 49, 17}, true);
    RaBtnBlockScaleMedium =
        MakeRadioButton(GrBoxBlockScale, "RaBtnBlockScaleMedium", QStringLiteral("Medium"), {8, 32, 57, 17}, false);
    RaBtnBlockScaleLarge =
        MakeRadioButton(GrBoxBlockScale, "RaBtnBlockScaleLarge", QStringLiteral("Large"), {8, 48, 49, 17}, false);
}

void TOptionsForm::BuildSoundPage() {
    TabSheetSound = new QWidget;
    TabSheetSound->setObjectName(QStringLiteral("TabSheetSound"));
    PageControl1->addTab(TabSheetSound, QStringLiteral("Sound"));

    GrBoxSound = MakeGroupBox(TabSheetSound, "GrBoxSound", QStringLiteral(" Sound Effects "), {16, 8, 257, 121});
    ChBoxSoundEnabled =
        MakeCheckBox(GrBoxSound, "ChBoxSoundEnabled", QStringLiteral("Play sounds when"), {8, 16, 113, 17}, true);
    ChBoxSoundRotate =
        MakeCheckBox(GrBoxSound, "ChBoxSoundRotate", QStringLiteral("Rotating blocks"), {32, 32, 97, 17}, true);
    ChBoxSoundPlace =
        MakeCheckBox(GrBoxSound, "ChBoxSoundPlace", QStringLiteral("Placing blocks"), {32, 48, 89, 17}, true);
    ChBoxSoundDrop =
        MakeCheckBox(GrBoxSound, "ChBoxSoundDrop", QStringLiteral("Dropping blocks"), {32, 64, 97, 17}, true);
    ChBoxSoundZap = MakeCheckBox(GrBoxSound, "ChBoxSoundZap", QStringLiteral("Zapping lines"), {144, 32, 89, 17}, true);
    ChBoxSoundLevel =
        MakeCheckBox(GrBoxSound, "ChBoxSoundLevel", QStringLiteral("Advancing levels"), {144, 48, 105, 17}, true);
    ChBoxSoundClear =
        MakeCheckBox(GrBoxSound, "ChBoxSoundClear", QStringLiteral("Clearing playfield"), {144, 64, 105, 17}, true);
    LabelSoundScheme = MakeRightLabel(GrBoxSound, "LabelSoundScheme", QStringLiteral("Sound scheme:"), {8, 91, 73, 13});
    CoBoxSoundScheme = Named(new QComboBox(GrBoxSound), "CoBoxSoundScheme", {88, 88, 161, 21});
    CoBoxSoundScheme->setEditable(false);  // pick-only
    CoBoxSoundScheme->setItemDelegate(new FixedHeightItems(CoBoxSoundScheme));

    GrBoxMusic = MakeGroupBox(TabSheetSound, "GrBoxMusic", QStringLiteral(" Music "), {80, 136, 129, 57});
    ChBoxMusicEnabled =
        MakeCheckBox(GrBoxMusic, "ChBoxMusicEnabled", QStringLiteral("Enabled"), {8, 16, 65, 17}, false);
    ChBoxMusicMute =
        MakeCheckBox(GrBoxMusic, "ChBoxMusicMute", QStringLiteral("Mute when paused"), {8, 32, 113, 17}, true);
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
}

QCheckBox* TOptionsForm::CheckBoxOf(bool TOptionsRec::* field) const {
    const std::pair<bool TOptionsRec::*, QCheckBox*> boxes[] = {
        {&TOptionsRec::NextBlock, ChBoxNextBlock},       {&TOptionsRec::AutoPause, ChBoxAutoPause},
        {&TOptionsRec::Countdown, ChBoxCountdown},       {&TOptionsRec::Smooth, ChBoxSmooth},
        {&TOptionsRec::SoundEnabled, ChBoxSoundEnabled}, {&TOptionsRec::SoundRotate, ChBoxSoundRotate},
        {&TOptionsRec::SoundPlace, ChBoxSoundPlace},     {&TOptionsRec::SoundDrop, ChBoxSoundDrop},
        {&TOptionsRec::SoundZap, ChBoxSoundZap},         {&TOptionsRec::SoundLevel, ChBoxSoundLevel},
        {&TOptionsRec::SoundClear, ChBoxSoundClear},     {&TOptionsRec::MusicEnabled, ChBoxMusicEnabled},
        {&TOptionsRec::MusicMute, ChBoxMusicMute},
    };
    for (const auto& [boxField, box] : boxes)
        if (boxField == field) return box;
    throw std::logic_error("a setting without its check box");
}

void TOptionsForm::ShowSetting(const SettingEntry& setting, const TOptionsRec& o) {
    // The one setting of each other kind has controls of its own: the turning
    // direction, the block scale and the sound scheme.
    std::visit(FieldHandlers{
                   [&](bool TOptionsRec::* field) { CheckBoxOf(field)->setChecked(o.*field); },
                   [&](std::uint8_t TOptionsRec::* field) {
                       (o.*field == 1 ? RaBtnBlockRotation1 : RaBtnBlockRotation2)->setChecked(true);
                   },
                   [&](BlockScaleField scale) {
                       const std::int32_t value = o.*scale.Member;
                       (value == SmallBlockScale    ? RaBtnBlockScaleSmall
                        : value == MediumBlockScale ? RaBtnBlockScaleMedium
                                                    : RaBtnBlockScaleLarge)
                           ->setChecked(true);
                   },
                   [&](std::string TOptionsRec::* field) { SelectScheme(o.*field); },
               },
               setting.Field);
}

void TOptionsForm::TakeSetting(const SettingEntry& setting, TOptionsRec& o) const {
    std::visit(FieldHandlers{
                   [&](bool TOptionsRec::* field) { o.*field = CheckBoxOf(field)->isChecked(); },
                   [&](std::uint8_t TOptionsRec::* field) { o.*field = RaBtnBlockRotation1->isChecked() ? 1 : 2; },
                   [&](BlockScaleField scale) { o.*scale.Member = ChosenBlockScale(); },
                   [&](std::string TOptionsRec::* field) { o.*field = ChosenScheme(); },
               },
               setting.Field);
}

void TOptionsForm::SelectScheme(const std::string& schemeName) {
    // The entry that names the scheme, letter case ignored. On a file system
    // that tells "Default" from "default" both may exist: the exact one wins.
    const QString scheme = platform::FromCp1252(schemeName);
    int index = CoBoxSoundScheme->findText(scheme, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (index < 0) index = CoBoxSoundScheme->findText(scheme, Qt::MatchFixedString);
    CoBoxSoundScheme->setCurrentIndex(index);  // -1: nothing selected, the box shows nothing
}

void TOptionsForm::ChBoxSoundEnabledClick() {
    const bool on = ChBoxSoundEnabled->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{ChBoxSoundRotate, ChBoxSoundPlace, ChBoxSoundDrop, ChBoxSoundZap,
                                                      ChBoxSoundLevel, ChBoxSoundClear, CoBoxSoundScheme})
        w->setEnabled(on);
}

void TOptionsForm::ChBoxMusicEnabledClick() { ChBoxMusicMute->setEnabled(ChBoxMusicEnabled->isChecked()); }

std::int32_t TOptionsForm::ChosenBlockScale() const {
    if (RaBtnBlockScaleSmall->isChecked()) return SmallBlockScale;
    if (RaBtnBlockScaleMedium->isChecked()) return MediumBlockScale;
    return LargeBlockScale;
}

std::string TOptionsForm::ChosenScheme() const {
    return CoBoxSoundScheme->currentIndex() < 0 ? std::string() : platform::ToCp1252(CoBoxSoundScheme->currentText());
}

void TOptionsForm::BtnOKClick() {
    TOptionsRec& o = options_;
    if (!beforeOk_) beforeOk_ = o;
    host_.SetSoundMenuChecks(ChBoxSoundEnabled->isChecked(), ChBoxMusicEnabled->isChecked());

    // Each change is compared with what the options still hold, and only a
    // change is applied.
    const std::int32_t scale = ChosenBlockScale();
    if (scale != o.BlockScale) host_.ApplyBlockScale(scale);
    const std::string scheme = ChosenScheme();
    if (scheme != o.SoundScheme) host_.LoadSounds(scheme);  // letter case counts here
    if (ChBoxNextBlock->isChecked() != o.NextBlock) host_.ShowNextBlock(ChBoxNextBlock->isChecked());
    if (ChBoxAutoPause->isChecked() != o.AutoPause) host_.AttachTaskSwitchHandlers(ChBoxAutoPause->isChecked());
    if (ChBoxMusicEnabled->isChecked() != o.MusicEnabled || ChBoxMusicMute->isChecked() != o.MusicMute)
        host_.ApplyMusicSwitches(ChBoxMusicEnabled->isChecked(), ChBoxMusicMute->isChecked());

    for (const SettingEntry& setting : SettingsTable) TakeSetting(setting, o);

    // All sixteen keys in one replace. When it fails, the file stays as it
    // was and this throws: the dialog then stays open.
    WriteDialogSettings(settingsFile_, o, mayWrite_);
    beforeOk_.reset();
    accept();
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
    // As OK applied the changes, in its order, each only where it differs.
    const TOptionsRec& o = options_;
    host_.SetSoundMenuChecks(before.SoundEnabled, before.MusicEnabled);
    if (o.BlockScale != before.BlockScale) host_.ApplyBlockScale(before.BlockScale);
    if (o.SoundScheme != before.SoundScheme) host_.LoadSounds(before.SoundScheme);
    if (o.NextBlock != before.NextBlock) host_.ShowNextBlock(before.NextBlock);
    if (o.AutoPause != before.AutoPause) host_.AttachTaskSwitchHandlers(before.AutoPause);
    if (o.MusicEnabled != before.MusicEnabled || o.MusicMute != before.MusicMute)
        host_.ApplyMusicSwitches(before.MusicEnabled, before.MusicMute);
    options_ = before;
}

}  // namespace kelmaro
