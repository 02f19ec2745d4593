#include "sound/SoundFiles.h"

#include <sys/stat.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <system_error>

#include "platform/Sound.h"
#include "platform/WavChunks.h"

namespace kelmaro {

namespace {

constexpr char NativeSeparator = '/';

Words SystemReason(int error) { return Failure::SystemReason(error); }

// Nothing when path holds a plain file (links followed); otherwise why it
// counts as missing. Nothing at all there needs no more words than the
// design's "File doesn't exist".
std::optional<Failure> NoPlainFileAt(const std::string& path) {
    struct stat info{};
    if (::stat(path.c_str(), &info) != 0) return FileMissing(path, errno == ENOENT ? Words() : SystemReason(errno));
    if (S_ISREG(info.st_mode)) return std::nullopt;
    return FileMissing(path, S_ISDIR(info.st_mode) ? SystemReason(EISDIR) : Failure::NotARegularFile());
}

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
    // The explicit length 3 keeps the NUL in the search set; a view made from the bare literal
    // would end before it.
    return scheme.find_first_of(std::string_view("/\\\0", 3)) == std::string::npos;
}

Failure FileMissing(const std::string& path, Words reason) {
    //: A sound file (or the music track) is not there; %1 is its full path
    //: (/usr/games/kelmaro/Sound/Default/Rotate.wav). "File doesn't exist" is the reason.
    return Failure{Words(KELMARO_TEXT("kelmaro::Failure", "Failed to load %1 (File doesn't exist)"), {path}),
                   std::move(reason)};
}

Failure FileUnloadable(const std::string& path, Words reason) { return Failure::FailedToLoad(path, std::move(reason)); }

Result<std::vector<std::uint8_t>> ReadSoundFile(platform::SoundSystem& audio, const std::string& path) {
    if (std::optional<Failure> missing = NoPlainFileAt(path)) return *missing;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return FileUnloadable(path, SystemReason(errno));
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

    if (failed) return FileUnloadable(path, SystemReason(error));
    if (bytes.size() > MaxSoundFileSize)
        return FileUnloadable(
            path,
            //: Why a sound file was not loaded; %1 is the largest size the game takes, in megabytes (16).
            Words(KELMARO_TEXT("kelmaro::Failure", "File is larger than %1 MB"),
                  {Words::Number(MaxSoundFileSize / (1024 * 1024))}));
    if (const Result<void> playable = audio.CheckPlayableWav(bytes.data(), bytes.size()); !playable)
        return FileUnloadable(path, playable.Error().Said());
    return bytes;
}

std::string MusicTrackPath(const std::string& appDir) {
    std::string path = appDir;
    path += "Music";
    path += NativeSeparator;
    path += "Theme.wav";
    return path;
}

Result<void> CheckMusicTrack(const std::string& path) {
    if (std::optional<Failure> missing = NoPlainFileAt(path)) return *missing;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return FileUnloadable(path, SystemReason(errno));
    std::uint8_t start[12];
    const std::size_t got = std::fread(start, 1, sizeof start, file);
    const bool failed = std::ferror(file) != 0;
    const int error = errno;
    const bool wav = StartsLikeWav(start, got);
    // What the mixer reads of a WAV track: its format and its sound data.
    const Words damage = wav && !failed ? platform::ReadWavLayout(file).problem : Words();
    std::fclose(file);

    if (failed) return FileUnloadable(path, SystemReason(error));
    if (got == 0) return FileUnloadable(path, Failure::FileIsEmpty());
    //: Why the music track was not loaded: it holds something else than sound of these two kinds.
    if (!wav && !StartsLikeOgg(start, got))
        return FileUnloadable(path, KELMARO_TEXT("kelmaro::Failure", "Neither a WAV nor an OGG file"));
    if (!damage.empty()) return FileUnloadable(path, damage);
    return {};
}

}  // namespace kelmaro
