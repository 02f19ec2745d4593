#include "settings/SettingsFile.h"

#include <cstdlib>

#include "settings/IniFile.h"

namespace kelmaro {
namespace {

constexpr const char* kMainForm = "MainForm";
constexpr const char* kControls = "Controls";
constexpr const char* kGeneral = "General";
constexpr const char* kSound = "Sound";

std::int32_t CentredEdge(std::int32_t screen, std::int32_t window) {
    // Division truncates toward zero, also for a window larger than the screen.
    return static_cast<std::int32_t>((static_cast<std::int64_t>(screen) - window) / 2);
}

}  // namespace

std::int32_t NearestBlockScale(std::int32_t value) {
    constexpr std::int32_t kScales[] = {15, 20, 27};
    std::int32_t best = kScales[0];
    std::int64_t bestDistance = std::llabs(static_cast<std::int64_t>(value) - best);
    for (std::int32_t scale : kScales) {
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
    position.Left = ini.ReadInteger(kMainForm, "Left", CentredEdge(sizes.ScreenWidth, sizes.WindowWidth));
    position.Top = ini.ReadInteger(kMainForm, "Top", CentredEdge(sizes.ScreenHeight, sizes.WindowHeight));

    options.BlockRotation = static_cast<std::uint8_t>(
        static_cast<std::uint32_t>(ini.ReadInteger(kControls, "BlockRotation", defaults.BlockRotation)) & 0xFFU);

    options.NextBlock = ini.ReadBool(kGeneral, "NextBlock", defaults.NextBlock);
    options.AutoPause = ini.ReadBool(kGeneral, "AutoPause", defaults.AutoPause);
    options.Countdown = ini.ReadBool(kGeneral, "Countdown", defaults.Countdown);
    options.Smooth = ini.ReadBool(kGeneral, "Smooth", defaults.Smooth);
    // Only three scales have graphics and a layout; anything else is pulled
    // to the nearest of them rather than drawn without tiles.
    options.BlockScale = NearestBlockScale(ini.ReadInteger(kGeneral, "BlockScale", defaults.BlockScale));

    options.SoundEnabled = ini.ReadBool(kSound, "SoundEnabled", defaults.SoundEnabled);
    options.SoundRotate = ini.ReadBool(kSound, "SoundRotate", defaults.SoundRotate);
    options.SoundPlace = ini.ReadBool(kSound, "SoundPlace", defaults.SoundPlace);
    options.SoundDrop = ini.ReadBool(kSound, "SoundDrop", defaults.SoundDrop);
    options.SoundZap = ini.ReadBool(kSound, "SoundZap", defaults.SoundZap);
    options.SoundLevel = ini.ReadBool(kSound, "SoundLevel", defaults.SoundLevel);
    options.SoundClear = ini.ReadBool(kSound, "SoundClear", defaults.SoundClear);
    options.SoundScheme = ini.ReadString(kSound, "SoundScheme", defaults.SoundScheme);
    options.MusicEnabled = ini.ReadBool(kSound, "MusicEnabled", defaults.MusicEnabled);
    options.MusicMute = ini.ReadBool(kSound, "MusicMute", defaults.MusicMute);
    return position;
}

void WriteDialogSettings(const std::string& path, const TOptionsRec& options, const WritabilityCheck& mayWrite) {
    IniFile ini(path, mayWrite);
    ini.WriteInteger(kControls, "BlockRotation", options.BlockRotation);
    ini.WriteBool(kGeneral, "NextBlock", options.NextBlock);
    ini.WriteBool(kGeneral, "AutoPause", options.AutoPause);
    ini.WriteBool(kGeneral, "Countdown", options.Countdown);
    ini.WriteBool(kGeneral, "Smooth", options.Smooth);
    ini.WriteInteger(kGeneral, "BlockScale", options.BlockScale);
    ini.WriteBool(kSound, "SoundEnabled", options.SoundEnabled);
    ini.WriteBool(kSound, "SoundRotate", options.SoundRotate);
    ini.WriteBool(kSound, "SoundPlace", options.SoundPlace);
    ini.WriteBool(kSound, "SoundDrop", options.SoundDrop);
    ini.WriteBool(kSound, "SoundZap", options.SoundZap);
    ini.WriteBool(kSound, "SoundLevel", options.SoundLevel);
    ini.WriteBool(kSound, "SoundClear", options.SoundClear);
    ini.WriteString(kSound, "SoundScheme", options.SoundScheme);
    ini.WriteBool(kSound, "MusicEnabled", options.MusicEnabled);
    ini.WriteBool(kSound, "MusicMute", options.MusicMute);
}

void WriteShutdownSettings(const std::string& path, WindowPosition position, const TOptionsRec& options,
                           const WritabilityCheck& mayWrite) {
    IniFile ini(path, mayWrite);
    ini.WriteInteger(kMainForm, "Left", position.Left);
    ini.WriteInteger(kMainForm, "Top", position.Top);
    ini.WriteInteger(kGeneral, "BlockScale", options.BlockScale);
    ini.WriteBool(kSound, "SoundEnabled", options.SoundEnabled);
    ini.WriteBool(kSound, "MusicEnabled", options.MusicEnabled);
}

}  // namespace kelmaro
