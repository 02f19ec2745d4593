#include "settings/SettingsFile.h"

#include <cstdlib>

#include "settings/IniFile.h"

namespace kelmaro {
namespace {

constexpr const char* MainFormSection = "MainForm";
constexpr const char* ControlsSection = "Controls";
constexpr const char* GeneralSection = "General";
constexpr const char* SoundSection = "Sound";

std::int32_t CentredEdge(std::int32_t screen, std::int32_t window) {
    // Division truncates toward zero, also for a window larger than the screen.
    return static_cast<std::int32_t>((static_cast<std::int64_t>(screen) - window) / 2);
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
    const TOptionsRec defaults;

    WindowPosition position;
    position.Left = ini.ReadInteger(MainFormSection, "Left", CentredEdge(sizes.ScreenWidth, sizes.WindowWidth));
    position.Top = ini.ReadInteger(MainFormSection, "Top", CentredEdge(sizes.ScreenHeight, sizes.WindowHeight));

    options.BlockRotation = static_cast<std::uint8_t>(
        static_cast<std::uint32_t>(ini.ReadInteger(ControlsSection, "BlockRotation", defaults.BlockRotation)) & 0xFFU);

    options.NextBlock = ini.ReadBool(GeneralSection, "NextBlock", defaults.NextBlock);
    options.AutoPause = ini.ReadBool(GeneralSection, "AutoPause", defaults.AutoPause);
    options.Countdown = ini.ReadBool(GeneralSection, "Countdown", defaults.Countdown);
    options.Smooth = ini.ReadBool(GeneralSection, "Smooth", defaults.Smooth);
    // Only three scales have graphics and a layout; anything else is pulled
    // to the nearest of them rather than drawn without tiles.
    options.BlockScale = NearestBlockScale(ini.ReadInteger(GeneralSection, "BlockScale", defaults.BlockScale));

    options.SoundEnabled = ini.ReadBool(SoundSection, "SoundEnabled", defaults.SoundEnabled);
    options.SoundRotate = ini.ReadBool(SoundSection, "SoundRotate", defaults.SoundRotate);
    options.SoundPlace = ini.ReadBool(SoundSection, "SoundPlace", defaults.SoundPlace);
    options.SoundDrop = ini.ReadBool(SoundSection, "SoundDrop", defaults.SoundDrop);
    options.SoundZap = ini.ReadBool(SoundSection, "SoundZap", defaults.SoundZap);
    options.SoundLevel = ini.ReadBool(SoundSection, "SoundLevel", defaults.SoundLevel);
    options.SoundClear = ini.ReadBool(SoundSection, "SoundClear", defaults.SoundClear);
    options.SoundScheme = ini.ReadString(SoundSection, "SoundScheme", defaults.SoundScheme);
    options.MusicEnabled = ini.ReadBool(SoundSection, "MusicEnabled", defaults.MusicEnabled);
    options.MusicMute = ini.ReadBool(SoundSection, "MusicMute", defaults.MusicMute);
    return position;
}

void WriteDialogSettings(const std::string& path, const TOptionsRec& options, const WritabilityCheck& mayWrite) {
    const IniValue values[] = {
        IniValue::Integer(ControlsSection, "BlockRotation", options.BlockRotation),
        IniValue::Bool(GeneralSection, "NextBlock", options.NextBlock),
        IniValue::Bool(GeneralSection, "AutoPause", options.AutoPause),
        IniValue::Bool(GeneralSection, "Countdown", options.Countdown),
        IniValue::Bool(GeneralSection, "Smooth", options.Smooth),
        IniValue::Integer(GeneralSection, "BlockScale", options.BlockScale),
        IniValue::Bool(SoundSection, "SoundEnabled", options.SoundEnabled),
        IniValue::Bool(SoundSection, "SoundRotate", options.SoundRotate),
        IniValue::Bool(SoundSection, "SoundPlace", options.SoundPlace),
        IniValue::Bool(SoundSection, "SoundDrop", options.SoundDrop),
        IniValue::Bool(SoundSection, "SoundZap", options.SoundZap),
        IniValue::Bool(SoundSection, "SoundLevel", options.SoundLevel),
        IniValue::Bool(SoundSection, "SoundClear", options.SoundClear),
        IniValue{SoundSection, "SoundScheme", options.SoundScheme},
        IniValue::Bool(SoundSection, "MusicEnabled", options.MusicEnabled),
        IniValue::Bool(SoundSection, "MusicMute", options.MusicMute),
    };
    IniFile(path, mayWrite).WriteValues(values);
}

void WriteShutdownSettings(const std::string& path, WindowPosition position, const TOptionsRec& options,
                           const WritabilityCheck& mayWrite) {
    const IniValue values[] = {
        IniValue::Integer(MainFormSection, "Left", position.Left),
        IniValue::Integer(MainFormSection, "Top", position.Top),
        IniValue::Integer(GeneralSection, "BlockScale", options.BlockScale),
        IniValue::Bool(SoundSection, "SoundEnabled", options.SoundEnabled),
        IniValue::Bool(SoundSection, "MusicEnabled", options.MusicEnabled),
    };
    IniFile(path, mayWrite).WriteValues(values);
}

}  // namespace kelmaro
