#include "sound/SoundFiles.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/Files.h"
#include "platform/Sound.h"
#include "platform/WavChunks.h"

namespace kelmaro {

namespace {

constexpr char NativeSeparator = '/';

std::string SystemReason(int error) { return error != 0 ? std::strerror(error) : "unknown error"; }

bool HasTag(const std::uint8_t* start, std::size_t size, std::size_t at, const char* tag) {
    return size >= at + 4 && std::memcmp(start + at, tag, 4) == 0;
}

// A RIFF file of the WAVE form.
bool StartsLikeWav(const std::uint8_t* start, std::size_t size) {
    return HasTag(start, size, 0, "RIFF") && HasTag(start, size, 8, "WAVE");
}

// An Ogg stream (Vorbis or Opus inside).
bool StartsLikeOgg(const std::uint8_t* start, std::size_t size) { return HasTag(start, size, 0, "OggS"); }

}  // namespace

std::string SoundFilePath(const std::string& appDir, const std::string& scheme, std::string_view eventName) {
    std::string path = appDir;
    path += "Sound";
    path += NativeSeparator;
    path += scheme;
    path += NativeSeparator;
    path += eventName;
    path += ".wav";
    return path;
}

bool NamesSchemeFolder(const std::string& scheme) {
    if (scheme == "." || scheme == "..") return false;
    return scheme.find_first_of(std::string_view("/\\\0", 3)) == std::string::npos;
}

SoundFileContent ReadSoundFile(platform::SoundSystem& audio, const std::string& path) {
    SoundFileContent content;
    if (!platform::FileExists(path)) {
        content.problem = "File doesn't exist";
        return content;
    }
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        content.problem = "Cannot open the file: " + SystemReason(errno);
        return content;
    }
    // Read at most one byte past the limit: enough to know the file is too
    // large, whatever size it claims or grows to while we read.
    std::vector<std::uint8_t> bytes;
    std::uint8_t chunk[64 * 1024];
    std::size_t got = 0;
    while (bytes.size() <= MaxSoundFileSize && (got = std::fread(chunk, 1, sizeof chunk, file)) > 0)
        bytes.insert(bytes.end(), chunk, chunk + got);
    const bool failed = std::ferror(file) != 0;
    const int error = errno;
    std::fclose(file);

    if (failed) {
        content.problem = "Cannot read the file: " + SystemReason(error);
    } else if (bytes.size() > MaxSoundFileSize) {
        content.problem = "File is larger than " + std::to_string(MaxSoundFileSize / (1024 * 1024)) + " MB";
    } else if (std::string reason; !audio.IsPlayableWav(bytes.data(), bytes.size(), reason)) {
        content.problem = reason;
    } else {
        content.bytes = std::move(bytes);
    }
    return content;
}

std::string MusicTrackPath(const std::string& appDir) {
    std::string path = appDir;
    path += "Music";
    path += NativeSeparator;
    path += "Theme.wav";
    return path;
}

std::string MusicTrackProblem(const std::string& path) {
    if (!platform::FileExists(path)) return "File doesn't exist";
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return "Cannot open the file: " + SystemReason(errno);
    std::uint8_t start[12];
    const std::size_t got = std::fread(start, 1, sizeof start, file);
    const bool failed = std::ferror(file) != 0;
    const int error = errno;
    const bool wav = StartsLikeWav(start, got);
    // What the mixer reads of a WAV track: its format and its sound data.
    const std::string damage = wav && !failed ? platform::ReadWavLayout(file).problem : std::string();
    std::fclose(file);

    if (failed) return "Cannot read the file: " + SystemReason(error);
    if (got == 0) return "File is empty";
    if (!wav && !StartsLikeOgg(start, got)) return "Neither a WAV nor an OGG file";
    return damage;
}

}  // namespace kelmaro
