#include "sound/SoundFiles.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/Files.h"
#include "platform/Sound.h"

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

std::uint32_t U32At(const std::uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// SDL converts one to eight channels, at rates below 2^31 / 512.
constexpr std::uint32_t MaxChannels = 8;
constexpr std::uint32_t MaxRate = 0x7FFFFFFF / 512;

// What the mixer would trip over in a WAV track, or empty. It reads each
// chunk but the sound data into memory of the size the chunk claims, so a
// small file whose chunk claims gigabytes would have it ask for them; it
// takes the loops of the sampler chunk ("smpl") for as many as the chunk
// says it lists, reading past its end if the chunk holds fewer; and it hands
// the channels and the rate of the format chunk unchecked to SDL's
// converter, which divides by them. The sound data is streamed and may be
// cut short, as in a file copied in part. Reads the chunk headers only, and
// the first bytes of the format and sampler chunks.
std::string WavTrackDamage(std::FILE* file) {
    if (std::fseek(file, 0, SEEK_END) != 0) return {};  // not a file to walk: the mixer will see
    const long end = std::ftell(file);
    if (end < 0) return {};
    const auto size = static_cast<std::uint64_t>(end);
    constexpr std::uint64_t ChunkHeader = 8;
    for (std::uint64_t at = 12; size - at >= ChunkHeader;) {  // after "RIFF", its size and "WAVE"
        std::uint8_t header[ChunkHeader];
        if (std::fseek(file, static_cast<long>(at), SEEK_SET) != 0 || std::fread(header, 1, 8, file) != 8) break;
        const std::uint64_t claimed = U32At(header + 4);
        const bool data = std::memcmp(header, "data", 4) == 0;
        if (claimed > size - at - ChunkHeader)
            return data ? std::string() : "A chunk of the WAV file claims more bytes than the file holds";
        // The format: its tag, the channels, the rate.
        std::uint8_t format[8];
        if (std::memcmp(header, "fmt ", 4) == 0 && claimed >= sizeof format &&
            std::fread(format, 1, sizeof format, file) == sizeof format) {
            const std::uint32_t channels = format[2] | (format[3] << 8), rate = U32At(format + 4);
            if (channels < 1 || channels > MaxChannels || rate < 1 || rate > MaxRate)
                return "The WAV file has " + std::to_string(channels) + " channels at " + std::to_string(rate) +
                       " Hz, which no sound device plays";
        }
        // The sampler chunk: 36 bytes, then 24 for each loop and the extra data.
        std::uint8_t sampler[36];
        if (std::memcmp(header, "smpl", 4) == 0 && claimed >= sizeof sampler &&
            std::fread(sampler, 1, sizeof sampler, file) == sizeof sampler &&
            sizeof sampler + 24 * static_cast<std::uint64_t>(U32At(sampler + 28)) + U32At(sampler + 32) > claimed)
            return "The loop list of the WAV file claims more loops than it holds";
        at += ChunkHeader + claimed + claimed % 2;  // an odd-sized chunk is followed by a pad byte
    }
    return {};
}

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
    const std::string damage = wav && !failed ? WavTrackDamage(file) : std::string();
    std::fclose(file);

    if (failed) return "Cannot read the file: " + SystemReason(error);
    if (got == 0) return "File is empty";
    if (!wav && !StartsLikeOgg(start, got)) return "Neither a WAV nor an OGG file";
    return damage;
}

}  // namespace kelmaro
