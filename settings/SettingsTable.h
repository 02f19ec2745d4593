#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "settings/Options.h"

// Every setting of "Kelmaro.ini", once: where it stands in the file, which
// field of TOptionsRec holds it, which writes carry it, which control of the
// settings dialog shows it and what the dialog's OK does in the running game
// when it changes. The start-up read, both writes and the settings dialog all
// work from this list, in its order, which is the order of the keys in the
// file and the order in which the dialog fills its controls. The defaults are
// those of TOptionsRec. The window position is no setting: it stays with the
// exit write.
//
// A new setting is its field in TOptionsRec, its entry below and its control
// on its page of the settings dialog (ui/dialogs/OptionsForm.cpp), named as
// the entry names it. A new kind of action is also a value of SettingAction,
// a method of OptionsFormHost and its case in TOptionsForm::ApplyChanges.
namespace kelmaro {

// The block scale: written as an integer; a value read that is not one of the
// three drawable scales is pulled to the nearest of them.
struct BlockScaleField {
    std::int32_t TOptionsRec::* Member;
};

// A number of a range, written as an integer; a value read outside the range
// gives the default.
struct RangedNumberField {
    std::uint8_t TOptionsRec::* Member;
    std::int32_t Lowest, Highest;
};

// One action's key in TOptionsRec::Keys, written as its virtual-key code. A
// code read that no action may have gives the action's design key, and so
// do codes that two actions share (settings/KeyBindings.h).
struct KeyField {
    KeyAction Action;
};

// How a setting is read and written follows from its field:
//   bool         "1" or "0"; read like an integer, any non-zero number is on
//   std::uint8_t an integer; reading keeps its low 8 bits
//   block scale  see BlockScaleField
//   std::string  the text as it is; a key present with an empty value is empty
//   ranged       see RangedNumberField
//   key          see KeyField
using SettingField = std::variant<bool TOptionsRec::*, std::uint8_t TOptionsRec::*, BlockScaleField,
                                  std::string TOptionsRec::*, RangedNumberField, KeyField>;

// One handler per kind of field (or of control), for std::visit.
template <typename... Handlers>
struct FieldHandlers : Handlers... {
    using Handlers::operator()...;
};
// Spelt out for compilers that do not yet deduce it for an aggregate (clang 14).
template <typename... Handlers>
FieldHandlers(Handlers...) -> FieldHandlers<Handlers...>;

// The writes that carry a setting.
enum SettingWrites : unsigned {
    DialogWrite = 1U << 0,  // the settings dialog's OK
    ExitWrite = 1U << 1,    // program exit, after the window position
    // The settings dialog's OK, for a setting the game added to the file: only
    // where the value differs from the default or the file holds the key
    // already, so that a player who never changes it keeps the file as it was.
    DialogWriteWhenChosen = 1U << 2,
};

// The settings dialog's controls, named as the dialog names its components.
//
// A check box shows an on-or-off setting.
struct CheckBoxControl {
    std::string_view Name;
};

// One button of a radio group and the number it stands for.
struct RadioChoice {
    std::string_view Name;
    std::int32_t Value;
};

// A radio group shows a number: the first button that stands for the number
// is checked, and the last one stands for every other number too. OK takes
// the number of the checked button.
struct RadioGroupControl {
    std::span<const RadioChoice> Buttons;

    constexpr const RadioChoice& ButtonFor(std::int32_t value) const {
        for (const RadioChoice& button : Buttons)
            if (button.Value == value) return button;
        return Buttons.back();
    }
};

// The sound schemes found in the "Sound" folder, as a pick-only list; the
// entry whose text matches the setting, letter case ignored, is selected.
struct SchemeListControl {
    std::string_view Name;
};

// A key display: it shows an action's key and, while it has the focus, takes
// the next key pressed as the action's key (settings/KeyBindings.h).
struct KeyCaptureControl {
    std::string_view Name;
};

// A spin box shows a number of a range.
struct SpinBoxControl {
    std::string_view Name;
};

using SettingControl =
    std::variant<CheckBoxControl, RadioGroupControl, SchemeListControl, KeyCaptureControl, SpinBoxControl>;

// What the dialog's OK does in the running game when a setting has changed,
// in the order in which OK does it, with the values it is about to store. An
// action that several changed settings name runs once. (Before these, on
// every OK, the main menu's Sound Effects and Music check marks take the two
// switches.)
enum class SettingAction {
    None,
    BlockScale,          // the block-scale menu command: rebuild and redraw the graphics
    SoundScheme,         // load the scheme's six sounds
    NextBlockPreview,    // draw or blacken the preview
    TaskSwitchHandlers,  // attach or detach the automatic pause
    MusicSwitches,       // play or stop the music
    TileLook,            // the tiles' look: rebuild and redraw the graphics
    LandingPreview,      // draw or blacken the landing preview
    PauseKey,            // the Pause item's shortcut follows the pause key
};

struct SettingEntry {
    std::string_view Section;
    std::string_view Key;
    SettingField Field;
    unsigned Writes;  // SettingWrites
    SettingControl Control;
    SettingAction Apply = SettingAction::None;

    bool WrittenBy(SettingWrites write) const { return (Writes & write) != 0; }
};

inline constexpr RadioChoice BlockRotationButtons[] = {
    {"RaBtnBlockRotation1", 1},  // counter-clockwise
    {"RaBtnBlockRotation2", 2},  // clockwise, as every value but 1 turns
};
inline constexpr RadioChoice BlockScaleButtons[] = {
    {"RaBtnBlockScaleSmall", SmallBlockScale},
    {"RaBtnBlockScaleMedium", MediumBlockScale},
    {"RaBtnBlockScaleLarge", LargeBlockScale},
};

inline constexpr auto SettingsTable = std::to_array<SettingEntry>({
    {"Controls", "BlockRotation", &TOptionsRec::BlockRotation, DialogWrite, RadioGroupControl{BlockRotationButtons}},
    {"General", "NextBlock", &TOptionsRec::NextBlock, DialogWrite, CheckBoxControl{"ChBoxNextBlock"},
     SettingAction::NextBlockPreview},
    {"General", "AutoPause", &TOptionsRec::AutoPause, DialogWrite, CheckBoxControl{"ChBoxAutoPause"},
     SettingAction::TaskSwitchHandlers},
    {"General", "Countdown", &TOptionsRec::Countdown, DialogWrite, CheckBoxControl{"ChBoxCountdown"}},
    {"General", "Smooth", &TOptionsRec::Smooth, DialogWrite, CheckBoxControl{"ChBoxSmooth"}},
    {"General", "BlockScale", BlockScaleField{&TOptionsRec::BlockScale}, DialogWrite | ExitWrite,
     RadioGroupControl{BlockScaleButtons}, SettingAction::BlockScale},
    {"Sound", "SoundEnabled", &TOptionsRec::SoundEnabled, DialogWrite | ExitWrite,
     CheckBoxControl{"ChBoxSoundEnabled"}},
    {"Sound", "SoundRotate", &TOptionsRec::SoundRotate, DialogWrite, CheckBoxControl{"ChBoxSoundRotate"}},
    {"Sound", "SoundPlace", &TOptionsRec::SoundPlace, DialogWrite, CheckBoxControl{"ChBoxSoundPlace"}},
    {"Sound", "SoundDrop", &TOptionsRec::SoundDrop, DialogWrite, CheckBoxControl{"ChBoxSoundDrop"}},
    {"Sound", "SoundZap", &TOptionsRec::SoundZap, DialogWrite, CheckBoxControl{"ChBoxSoundZap"}},
    {"Sound", "SoundLevel", &TOptionsRec::SoundLevel, DialogWrite, CheckBoxControl{"ChBoxSoundLevel"}},
    {"Sound", "SoundClear", &TOptionsRec::SoundClear, DialogWrite, CheckBoxControl{"ChBoxSoundClear"}},
    {"Sound", "SoundScheme", &TOptionsRec::SoundScheme, DialogWrite, SchemeListControl{"CoBoxSoundScheme"},
     SettingAction::SoundScheme},
    {"Sound", "MusicEnabled", &TOptionsRec::MusicEnabled, DialogWrite | ExitWrite, CheckBoxControl{"ChBoxMusicEnabled"},
     SettingAction::MusicSwitches},
    {"Sound", "MusicMute", &TOptionsRec::MusicMute, DialogWrite, CheckBoxControl{"ChBoxMusicMute"},
     SettingAction::MusicSwitches},

    // The game's additions, each written by the dialog once chosen.
    {"Controls", "KeyLeft", KeyField{KeyAction::Left}, DialogWriteWhenChosen, KeyCaptureControl{"HotKey1"}},
    {"Controls", "KeyRight", KeyField{KeyAction::Right}, DialogWriteWhenChosen, KeyCaptureControl{"HotKey2"}},
    {"Controls", "KeyRotate", KeyField{KeyAction::Rotate}, DialogWriteWhenChosen, KeyCaptureControl{"HotKey3"}},
    {"Controls", "KeyDown", KeyField{KeyAction::Down}, DialogWriteWhenChosen, KeyCaptureControl{"HotKey4"}},
    {"Controls", "KeyDrop", KeyField{KeyAction::Drop}, DialogWriteWhenChosen, KeyCaptureControl{"HotKey5"}},
    {"Controls", "KeyPause", KeyField{KeyAction::Pause}, DialogWriteWhenChosen, KeyCaptureControl{"HotKey6"},
     SettingAction::PauseKey},
    {"General", "StartLevel", RangedNumberField{&TOptionsRec::StartLevel, LowestStartLevel, HighestStartLevel},
     DialogWriteWhenChosen, SpinBoxControl{"SpEdStartLevel"}},
    {"General", "LandingPreview", &TOptionsRec::LandingPreview, DialogWriteWhenChosen,
     CheckBoxControl{"ChBoxLandingPreview"}, SettingAction::LandingPreview},
    {"General", "ColourBlindTiles", &TOptionsRec::ColourBlindTiles, DialogWriteWhenChosen,
     CheckBoxControl{"ChBoxColourBlindTiles"}, SettingAction::TileLook},
    {"General", "KeepKeyPresses", &TOptionsRec::KeepKeyPresses, DialogWriteWhenChosen,
     CheckBoxControl{"ChBoxKeepKeyPresses"}},
});

// Whether two option records hold different values of a setting (texts
// compared exactly, letter case counting).
inline bool SettingDiffers(const SettingEntry& setting, const TOptionsRec& a, const TOptionsRec& b) {
    return std::visit(
        FieldHandlers{
            [&](BlockScaleField scale) { return a.*scale.Member != b.*scale.Member; },
            [&](RangedNumberField number) { return a.*number.Member != b.*number.Member; },
            [&](KeyField field) { return a.Keys[KeyIndex(field.Action)] != b.Keys[KeyIndex(field.Action)]; },
            [&](auto TOptionsRec::* field) { return a.*field != b.*field; },
        },
        setting.Field);
}

// Each control shows the kind of value it can: a check box an on-or-off
// setting, a radio group a number, the scheme list a text, a key display a
// key and a spin box a number of a range.
constexpr bool ControlFitsField(const SettingEntry& setting) {
    const SettingField& field = setting.Field;
    if (std::holds_alternative<KeyCaptureControl>(setting.Control)) return std::holds_alternative<KeyField>(field);
    if (std::holds_alternative<SpinBoxControl>(setting.Control))
        return std::holds_alternative<RangedNumberField>(field);
    if (std::holds_alternative<CheckBoxControl>(setting.Control))
        return std::holds_alternative<bool TOptionsRec::*>(field);
    if (std::holds_alternative<RadioGroupControl>(setting.Control))
        return !std::get<RadioGroupControl>(setting.Control).Buttons.empty() &&
               (std::holds_alternative<std::uint8_t TOptionsRec::*>(field) ||
                std::holds_alternative<BlockScaleField>(field));
    return std::holds_alternative<std::string TOptionsRec::*>(field);
}
static_assert(std::all_of(SettingsTable.begin(), SettingsTable.end(), ControlFitsField),
              "a setting whose control cannot show its value");

// Whether the options hold the setting's default.
inline bool AtDefault(const SettingEntry& setting, const TOptionsRec& options) {
    return !SettingDiffers(setting, options, TOptionsRec{});
}

}  // namespace kelmaro
