#include "sound/Sounds.h"

#include "platform/Cp1252.h"
#include "platform/Sound.h"
#include "settings/Options.h"
#include "sound/LoadFailure.h"
#include "sound/SoundFiles.h"

namespace kelmaro {

namespace {

bool EventSwitchedOn(SoundEvent event) {
    switch (event) {
    case SoundEvent::Rotate: return Options.SoundRotate;
    case SoundEvent::Place: return Options.SoundPlace;
    case SoundEvent::Drop: return Options.SoundDrop;
    case SoundEvent::Zap: return Options.SoundZap;
    case SoundEvent::Level: return Options.SoundLevel;
    case SoundEvent::Clear: return Options.SoundClear;
    }
    return false;
}

}  // namespace

void LoadSounds(platform::SoundSystem& audio, SoundBuffers& sounds, const std::string& appDir,
                const std::string& scheme) {
    // The name comes from the settings in Windows-1252; folders are named in
    // the system's own encoding.
    const std::string folderName = platform::FromCp1252(scheme).toStdString();
    const bool schemeIsFolder = NamesSchemeFolder(folderName);
    for (const SoundEvent event : AllSoundEvents) {
        const std::string path = SoundFilePath(appDir, folderName, SoundName(event));
        SoundFileContent file;
        if (schemeIsFolder)
            file = ReadSoundFile(audio, path);
        else
            file.problem = "File doesn't exist";  // never read outside "Sound"

        // The effect playing decodes its own copy, so a buffer may change at
        // any time.
        if (file.problem.empty())
            sounds[SoundIndex(event)] = std::move(file.bytes);
        else
            ReportLoadFailure(path, file.problem);
    }
}

void PlaySoundEvent(platform::SoundSystem& audio, const SoundBuffers& sounds, SoundEvent event) {
    if (!Options.SoundEnabled || !EventSwitchedOn(event)) return;
    const std::vector<std::uint8_t>& buffer = sounds[SoundIndex(event)];
    audio.PlayWavFromMemory(buffer.empty() ? nullptr : buffer.data(), buffer.size());
}

void FreeSounds(platform::SoundSystem& audio, SoundBuffers& sounds) {
    audio.PlayWavFromMemory(nullptr, 0);
    for (auto& buffer : sounds) std::vector<std::uint8_t>().swap(buffer);
}

}  // namespace kelmaro
