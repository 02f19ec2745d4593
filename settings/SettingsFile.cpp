#include "settings/SettingsFile.h"

#include <cstdlib>
#include <string_view>
#include <variant>
#include <vector>

#include "settings/IniFile.h"
#include "settings/KeyBindings.h"
#include "settings/SettingsTable.h"

namespace kelmaro {
namespace {

// The window position: the one value in the file that is no setting.
constexpr std::string_view MainFormSection = "MainForm";

std::int32_t CentredEdge(std::int32_t screen, std::int32_t window) {
    // Division truncates toward zero, also for a window larger than the screen.
    return static_cast<std::int32_t>((static_cast<std::int64_t>(screen) - window) / 2);
}

void ReadSetting(const IniFile& ini, const SettingEntry& setting, const TOptionsRec& defaults, TOptionsRec& options) {
    const auto section = setting.Section;
    const auto key = setting.Key;
    std::visit(
        FieldHandlers{
            [&](bool TOptionsRec::* field) { options.*field = ini.ReadBool(section, key, defaults.*field); },
            [&](std::uint8_t TOptionsRec::* field) {
                const auto number = static_cast<std::uint32_t>(ini.ReadInteger(section, key, defaults.*field));
                options.*field = static_cast<std::uint8_t>(number & 0xFFU);
            },
            [&](BlockScaleField scale) {
                // Only three scales have graphics and a layout; anything else is pulled
                // to the nearest of them rather than drawn without tiles.
                options.*scale.Member = NearestBlockScale(ini.ReadInteger(section, key, defaults.*scale.Member));
            },
            [&](std::string TOptionsRec::* field) { options.*field = ini.ReadString(section, key, defaults.*field); },
            [&](RangedNumberField number) {
                const std::int32_t value = ini.ReadInteger(section, key, defaults.*number.Member);
                const bool inRange = value >= number.Lowest && value <= number.Highest;
                options.*number.Member = inRange ? static_cast<std::uint8_t>(value) : defaults.*number.Member;
            },
            [&](KeyField field) {
                const std::size_t index = KeyIndex(field.Action);
                options.Keys[index] =
                    StoredKeyOrDesignKey(field.Action, ini.ReadInteger(section, key, defaults.Keys[index]));
            },
        },
        setting.Field);
}

IniValue ValueToWrite(const SettingEntry& setting, const TOptionsRec& options) {
    const auto section = setting.Section;
    const auto key = setting.Key;
    return std::visit(
        FieldHandlers{
            [&](bool TOptionsRec::* field) { return IniValue::Bool(section, key, options.*field); },
            [&](std::uint8_t TOptionsRec::* field) { return IniValue::Integer(section, key, options.*field); },
            [&](BlockScaleField scale) { return IniValue::Integer(section, key, options.*scale.Member); },
            [&](std::string TOptionsRec::* field) { return IniValue{section, key, options.*field}; },
            [&](RangedNumberField number) { return IniValue::Integer(section, key, options.*number.Member); },
            [&](KeyField field) { return IniValue::Integer(section, key, options.Keys[KeyIndex(field.Action)]); },
        },
        setting.Field);
}

// The settings a write carries, in the file's order. The dialog writes the
// game's additions where the player chose them, and where the file has them.
void AppendWrittenSettings(SettingWrites write, const TOptionsRec& options, std::vector<IniValue>& values) {
    for (const SettingEntry& setting : SettingsTable) {
        if (setting.WrittenBy(write)) {
            values.push_back(ValueToWrite(setting, options));
        } else if (write == DialogWrite && setting.WrittenBy(DialogWriteWhenChosen)) {
            values.push_back(ValueToWrite(setting, options));
            values.back().OnlyWhereItStands = AtDefault(setting, options);
        }
    }
}

}  // namespace

std::int32_t NearestBlockScale(std::int32_t value) {
    constexpr std::int32_t Scales[] = {SmallBlockScale, MediumBlockScale, LargeBlockScale};
    std::int32_t best = Scales[0];
    std::int64_t bestDistance = std::llabs(static_cast<std::int64_t>(value) - best);
    for (std::int32_t scale : Scales) {
        const std::int64_t distance = std::llabs(static_cast<std::int64_t>(value) - scale);
        if (distance < bestDistance) {  // strict: a tie keeps the smaller scale
            best = scale;
            bestDistance = distance;
        }
    }
    return best;
}

WindowPosition ReadStartupSettings(const std::string& path, const CentringSizes& sizes, TOptionsRec& options) {
    const IniFile ini(path);
    WindowPosition position;
    position.Left = ini.ReadInteger(MainFormSection, "Left", CentredEdge(sizes.ScreenWidth, sizes.WindowWidth));
    position.Top = ini.ReadInteger(MainFormSection, "Top", CentredEdge(sizes.ScreenHeight, sizes.WindowHeight));
    const TOptionsRec defaults;
    for (const SettingEntry& setting : SettingsTable) ReadSetting(ini, setting, defaults, options);
    // Each key read alone may be one that another action has too.
    options.Keys = WithoutSharedKeys(options.Keys);
    return position;
}

void WriteDialogSettings(const std::string& path, const TOptionsRec& options, const WritabilityCheck& mayWrite) {
    std::vector<IniValue> values;
    AppendWrittenSettings(DialogWrite, options, values);
    IniFile(path, mayWrite).WriteValues(values);
}

void WriteShutdownSettings(const std::string& path, WindowPosition position, const TOptionsRec& options,
                           const WritabilityCheck& mayWrite) {
    std::vector<IniValue> values = {
        IniValue::Integer(MainFormSection, "Left", position.Left),
        IniValue::Integer(MainFormSection, "Top", position.Top),
    };
    AppendWrittenSettings(ExitWrite, options, values);
    IniFile(path, mayWrite).WriteValues(values);
}

}  // namespace kelmaro
