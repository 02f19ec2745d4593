/*
 * Fills one memory buffer per game event from the chosen scheme and plays them on request. The
 * scheme name is converted and checked once, then each event's file is read on its own, so one bad
 * file does not stop the rest. SoundIndex ties an event to its buffer in both loading and playing.
 */
#include "sound/Sounds.h"

#include "platform/Cp1252.h"
#include "platform/Sound.h"
#include "sound/LoadFailure.h"
#include "sound/SoundFiles.h"

namespace kelmaro {

namespace {

bool EventSwitchedOn(const TOptionsRec& options, SoundEvent event) {
    switch (event) {
    case SoundEvent::Rotate: return options.SoundRotate;
    case SoundEvent::Place: return options.SoundPlace;
    case SoundEvent::Drop: return options.SoundDrop;
    case SoundEvent::Zap: return options.SoundZap;
    case SoundEvent::Level: return options.SoundLevel;
    case SoundEvent::Clear: return options.SoundClear;
    }
    return false;
}

}  // namespace

void LoadSounds(platform::SoundSystem& audio, SoundBuffers& sounds, const std::string& appDir,
                const std::string& scheme) {
    // The name comes from the settings in Windows-1252; folders are named in
    // the system's own encoding.
    const std::string folderName = platform::FromCp1252(scheme).toStdString();
    // Checked after the conversion, on the same string that goes into the path.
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

void PlaySoundEvent(platform::SoundSystem& audio, const SoundBuffers& sounds, SoundEvent event,
                    const TOptionsRec& options) {
    if (!options.SoundEnabled || !EventSwitchedOn(options, event)) return;
    const std::vector<std::uint8_t>& buffer = sounds[SoundIndex(event)];
    // An empty vector's data() may be non-null, so an empty buffer is passed as an explicit null
    // with size 0, the same call FreeSounds uses to stop.
    audio.PlayWavFromMemory(buffer.empty() ? nullptr : buffer.data(), buffer.size());
}

void FreeSounds(platform::SoundSystem& audio, SoundBuffers& sounds) {
    audio.PlayWavFromMemory(nullptr, 0);
    // Swapping with an empty temporary releases the memory; clear() would keep the capacity.
    for (auto& buffer : sounds) std::vector<std::uint8_t>().swap(buffer);
}

}  // namespace kelmaro
