#include "sound/Sounds.h"

#include "platform/Cp1252.h"
#include "platform/Sound.h"
#include "settings/Options.h"
#include "sound/LoadFailure.h"
#include "sound/SoundFiles.h"
#include "sound/SoundNames.h"

namespace kelmaro {

namespace {

// The event's own switch, in the order of SoundNames.
bool EventSwitchedOn(std::size_t index) {
    const bool switches[] = {Options.SoundRotate, Options.SoundPlace, Options.SoundDrop,
                             Options.SoundZap,    Options.SoundLevel, Options.SoundClear};
    return switches[index];
}

}  // namespace

void LoadSounds(SoundBuffers& sounds, const std::string& appDir, const std::string& scheme) {
    // The name comes from the settings in Windows-1252; folders are named in
    // the system's own encoding.
    const std::string folderName = platform::FromCp1252(scheme).toStdString();
    const bool schemeIsFolder = NamesSchemeFolder(folderName);
    for (std::size_t i = 0; i < SoundNames.size(); ++i) {
        const std::string path = SoundFilePath(appDir, folderName, SoundNames[i]);
        SoundFileContent file;
        if (schemeIsFolder)
            file = ReadSoundFile(path);
        else
            file.problem = "File doesn't exist";  // never read outside "Sound"

        // The effect playing decodes its own copy, so a buffer may change at
        // any time.
        if (file.problem.empty())
            sounds[i] = std::move(file.bytes);
        else
            ReportLoadFailure(path, file.problem);
    }
}

void PlaySoundEvent(const SoundBuffers& sounds, std::string_view name) {
    if (!Options.SoundEnabled) return;
    const auto index = SoundIndex(name);
    if (!index || !EventSwitchedOn(*index)) return;
    const std::vector<std::uint8_t>& buffer = sounds[*index];
    platform::PlayWavFromMemory(buffer.empty() ? nullptr : buffer.data(), buffer.size());
}

void FreeSounds(SoundBuffers& sounds) {
    platform::PlayWavFromMemory(nullptr, 0);
    for (auto& buffer : sounds) std::vector<std::uint8_t>().swap(buffer);
}

}  // namespace kelmaro
