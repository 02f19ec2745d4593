#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "settings/Options.h"

// Every setting of "Kelmaro.ini", once: where it stands in the file, which
// field of TOptionsRec holds it, and which writes carry it. The start-up read,
// both writes and the settings dialog all work from this list, in its order,
// which is the order of the keys in the file. The defaults are those of
// TOptionsRec. The window position is no setting: it stays with the exit write.
namespace kelmaro {

// The block scale: written as an integer; a value read that is not one of the
// three drawable scales is pulled to the nearest of them.
struct BlockScaleField {
    std::int32_t TOptionsRec::* Member;
};

// How a setting is read and written follows from its field:
//   bool         "1" or "0"; read like an integer, any non-zero number is on
//   std::uint8_t an integer; reading keeps its low 8 bits
//   block scale  see BlockScaleField
//   std::string  the text as it is; a key present with an empty value is empty
using SettingField =
    std::variant<bool TOptionsRec::*, std::uint8_t TOptionsRec::*, BlockScaleField, std::string TOptionsRec::*>;

// One handler per kind of field, for std::visit on a SettingEntry's Field.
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
};

struct SettingEntry {
    std::string_view Section;
    std::string_view Key;
    SettingField Field;
    unsigned Writes;  // SettingWrites

    bool WrittenBy(SettingWrites write) const { return (Writes & write) != 0; }
};

inline constexpr std::array<SettingEntry, 16> SettingsTable = {{
    {"Controls", "BlockRotation", &TOptionsRec::BlockRotation, DialogWrite},
    {"General", "NextBlock", &TOptionsRec::NextBlock, DialogWrite},
    {"General", "AutoPause", &TOptionsRec::AutoPause, DialogWrite},
    {"General", "Countdown", &TOptionsRec::Countdown, DialogWrite},
    {"General", "Smooth", &TOptionsRec::Smooth, DialogWrite},
    {"General", "BlockScale", BlockScaleField{&TOptionsRec::BlockScale}, DialogWrite | ExitWrite},
    {"Sound", "SoundEnabled", &TOptionsRec::SoundEnabled, DialogWrite | ExitWrite},
    {"Sound", "SoundRotate", &TOptionsRec::SoundRotate, DialogWrite},
    {"Sound", "SoundPlace", &TOptionsRec::SoundPlace, DialogWrite},
    {"Sound", "SoundDrop", &TOptionsRec::SoundDrop, DialogWrite},
    {"Sound", "SoundZap", &TOptionsRec::SoundZap, DialogWrite},
    {"Sound", "SoundLevel", &TOptionsRec::SoundLevel, DialogWrite},
    {"Sound", "SoundClear", &TOptionsRec::SoundClear, DialogWrite},
    {"Sound", "SoundScheme", &TOptionsRec::SoundScheme, DialogWrite},
    {"Sound", "MusicEnabled", &TOptionsRec::MusicEnabled, DialogWrite | ExitWrite},
    {"Sound", "MusicMute", &TOptionsRec::MusicMute, DialogWrite},
}};

}  // namespace kelmaro
