#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/Sound.h"
#include "tests/support/ScopedEnv.h"

// Helpers shared by the sound tests: WAV data of a known level, a scratch
// game folder, and SDL's disk audio driver as a recorder of what was mixed.
namespace soundtest {

// A mono 16-bit 44.1 kHz WAV of a 441 Hz sine with the given peak amplitude.
std::vector<std::uint8_t> SineWav(int amplitude, int milliseconds);
// The same sine as an Ogg Vorbis file (lossy: the peak comes out near, not at, the amplitude).
std::vector<std::uint8_t> SineOgg(int amplitude, int milliseconds);

void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

// A fresh, empty game folder; its text form ends with the separator like AppDir.
class GameFolder {
public:
    GameFolder();
    ~GameFolder();
    const std::filesystem::path& Path() const { return path_; }
    std::string AppDir() const { return path_.string() + "/"; }

private:
    std::filesystem::path path_;
};

using kelmaro::testing_support::ScopedEnv;

// Opens the audio device on SDL's disk driver, which writes every mixed
// sample to a file; Finish closes the device and returns the samples (16-bit,
// both channels).
class DiskRecorder {
public:
    DiskRecorder(kelmaro::platform::SoundSystem& audio, const std::filesystem::path& folder);
    bool Open();
    std::vector<std::int16_t> Finish();

private:
    kelmaro::platform::SoundSystem& audio_;
    std::string file_;
    ScopedEnv driver_;
    ScopedEnv output_;
};

// Largest absolute sample of the whole recording, or of its last milliseconds.
int PeakOfTail(const std::vector<std::int16_t>& samples, double milliseconds);
// Largest absolute sample between two points given in milliseconds before the
// end of the recording (earlier point first).
int PeakBetween(const std::vector<std::int16_t>& samples, double fromMsBeforeEnd, double toMsBeforeEnd);
int Peak(const std::vector<std::int16_t>& samples);

}  // namespace soundtest
