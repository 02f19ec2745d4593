#pragma once
// Shows a settings record in a failed expectation as the file's keys and
// values, so that the setting that differs can be read off.
#include <cstdint>
#include <ostream>
#include <string>
#include <variant>

#include "settings/Options.h"
#include "settings/SettingsTable.h"

namespace kelmaro {

inline void PrintTo(const TOptionsRec& options, std::ostream* out) {
    for (const SettingEntry& setting : SettingsTable) {
        *out << ' ' << setting.Key << '=';
        std::visit(FieldHandlers{
                       [&](bool TOptionsRec::* field) { *out << (options.*field ? 1 : 0); },
                       [&](std::uint8_t TOptionsRec::* field) { *out << int{options.*field}; },
                       [&](BlockScaleField scale) { *out << options.*scale.Member; },
                       [&](std::string TOptionsRec::* field) { *out << '"' << options.*field << '"'; },
                       [&](RangedNumberField number) { *out << int{options.*number.Member}; },
                       [&](KeyField key) { *out << options.Keys[KeyIndex(key.Action)]; },
                   },
                   setting.Field);
    }
}

}  // namespace kelmaro
