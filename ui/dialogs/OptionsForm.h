#pragma once
#include <QString>
#include <optional>
#include <string>

#include "settings/FileReplace.h"
#include "settings/KeyActions.h"
#include "settings/Options.h"
#include "ui/app/GameFiles.h"
#include "ui/dialogs/DesignDialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QWidget;

namespace kelmaro {

class GroupBox;
class KeyDisplay;
class OptionsFormHost;
struct SettingEntry;

// Options > Settings: every setting on four tab pages, the design's three
// and "Extras" with the game's additions. It reads the options when it is
// created; OK applies the changes to the running program through the host,
// copies them into the options and writes the settings file. When the file
// cannot be written, the dialog says why and stays open with the changes in
// effect: OK may be tried again, and Cancel (or the close box) puts the
// options and the window back as they were before the first OK.
//
// The six key displays of "Controls" take the key pressed while one has the
// focus as its action's key; a key another action has is refused with a note
// naming that action, and "Defaults" gives every action the game's own key.
//
// Its components carry the design's names as object names; tests find them
// by these.
class TOptionsForm : public DesignDialog {
    Q_OBJECT
public:
    // options are the program's own, which OK changes; files name the program
    // folder, whose "Sound" folder holds the schemes, and the settings file
    // that OK writes.
    // mayWrite decides whether the settings file may be written.
    TOptionsForm(OptionsFormHost& host, TOptionsRec& options, const GameFiles& files, QWidget* owner,
                 const WritabilityCheck& mayWrite);

    // Handlers. A check box's click handler runs whenever its state changes,
    // by the player or by FormCreate.
    void FormCreate();
    void ChBoxSoundEnabledClick();
    void ChBoxMusicEnabledClick();
    void BtnOKClick();
    void BtnCancelClick();
    // A key pressed on the display of an action.
    void HotKeyPress(KeyAction action, std::uint16_t virtualKey, bool modifiersHeld, const QString& name);
    void BtnDefaultKeysClick();

    // Cancel, the close box, and the program ending while the dialog is open.
    void reject() override;

private:
    void BuildComponents();
    void BuildControlsPage();
    void BuildGeneralPage();
    void BuildSoundPage();
    void BuildExtrasPage();
    void ListSoundSchemes();
    // The settings, each through the control SettingsTable names for it.
    void ShowSetting(const SettingEntry& setting, const TOptionsRec& o);
    void TakeSetting(const SettingEntry& setting, TOptionsRec& o) const;
    TOptionsRec ChosenOptions() const;
    KeyBindings KeysShown() const;
    static QString ActionName(KeyAction action);
    // What OK does in the running game to go from one set of options to the
    // other, through the host; from the options to the ones before the first
    // OK, it undoes that OK.
    void ApplyChanges(const TOptionsRec& from, const TOptionsRec& to);
    void UndoAppliedChanges();

    OptionsFormHost& host_;
    TOptionsRec& options_;
    std::string appDir_;
    std::string settingsFile_;
    const WritabilityCheck& mayWrite_;
    // The options as they were before an OK applied them; set from the first OK
    // until the dialog closes.
    std::optional<TOptionsRec> beforeOk_;

    // Components, named as in the dialog's design.
    QTabWidget* PageControl1 = nullptr;
    QWidget *TabSheetControls = nullptr, *TabSheetGeneral = nullptr, *TabSheetSound = nullptr;
    QPushButton *BtnOK = nullptr, *BtnCancel = nullptr;

    GroupBox* GroupBox1 = nullptr;
    QLabel* Label[KeyActionCount] = {};       // Label1 .. Label6
    KeyDisplay* HotKey[KeyActionCount] = {};  // HotKey1 .. HotKey6, in the order of KeyActions
    GroupBox* GrBoxBlockRotation = nullptr;
    QRadioButton *RaBtnBlockRotation1 = nullptr, *RaBtnBlockRotation2 = nullptr;
    QLabel* LabelKeyNote = nullptr;  // why a key was refused
    QPushButton* BtnDefaultKeys = nullptr;

    QCheckBox *ChBoxNextBlock = nullptr, *ChBoxAutoPause = nullptr, *ChBoxCountdown = nullptr, *ChBoxSmooth = nullptr;
    GroupBox* GrBoxBlockScale = nullptr;
    QRadioButton *RaBtnBlockScaleSmall = nullptr, *RaBtnBlockScaleMedium = nullptr, *RaBtnBlockScaleLarge = nullptr;

    GroupBox* GrBoxSound = nullptr;
    QCheckBox* ChBoxSoundEnabled = nullptr;
    QCheckBox *ChBoxSoundRotate = nullptr, *ChBoxSoundPlace = nullptr, *ChBoxSoundDrop = nullptr,
              *ChBoxSoundZap = nullptr, *ChBoxSoundLevel = nullptr, *ChBoxSoundClear = nullptr;
    QLabel* LabelSoundScheme = nullptr;
    QComboBox* CoBoxSoundScheme = nullptr;
    GroupBox* GrBoxMusic = nullptr;
    QCheckBox *ChBoxMusicEnabled = nullptr, *ChBoxMusicMute = nullptr;

    QWidget* TabSheetExtras = nullptr;
    QCheckBox *ChBoxLandingPreview = nullptr, *ChBoxColourBlindTiles = nullptr, *ChBoxKeepKeyPresses = nullptr;
    QLabel* LabelStartLevel = nullptr;
    QSpinBox* SpEdStartLevel = nullptr;
};

}  // namespace kelmaro
