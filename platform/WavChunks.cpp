#include "platform/WavChunks.h"

#include <algorithm>
#include <cstring>

namespace kelmaro::platform {

namespace {

constexpr std::size_t RiffHeaderBytes = 12;  // "RIFF", its size, "WAVE"
constexpr std::size_t ChunkHeaderBytes = 8;  // the name and the size
// The plain format is 16 bytes, the longest one (WAVE_FORMAT_EXTENSIBLE) 40;
// the rest is room for codecs' own format bytes.
constexpr std::size_t MinFormatBytes = 16, MaxFormatBytes = 1024;
// SDL converts one to eight channels, at rates below 2^31 / 512.
constexpr std::uint32_t MaxChannels = 8;
constexpr std::uint32_t MaxRate = 0x7FFFFFFF / 512;

std::uint32_t U16At(const std::uint8_t* p) { return p[0] | (p[1] << 8); }

std::uint32_t U32At(const std::uint8_t* p) { return U16At(p) | (static_cast<std::uint32_t>(U16At(p + 2)) << 16); }

void PutU32(std::uint8_t* p, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

bool IsRiffWave(const std::uint8_t* start) {
    return std::memcmp(start, "RIFF", 4) == 0 && std::memcmp(start + 8, "WAVE", 4) == 0;
}

Words DamagedFormat() {
    //: Why a sound file or the music track was not loaded: the part of the WAV file that tells its format is broken.
    return KELMARO_TEXT("kelmaro::Failure", "The format chunk of the WAV file is damaged");
}

// Why the format cannot be played, or empty.
Words FormatProblem(const std::vector<std::uint8_t>& format) {
    const std::uint32_t channels = U16At(format.data() + 2), rate = U32At(format.data() + 4),
                        blockBytes = U16At(format.data() + 12);
    if (channels < 1 || channels > MaxChannels || rate < 1 || rate > MaxRate)
        //: Why a sound file or the music track was not loaded: %1 channels (0, 9 and more) at %2 samples a
        //: second (Hz).
        return Words(
            KELMARO_TEXT("kelmaro::Failure", "The WAV file has %1 channels at %2 Hz, which no sound device plays"),
            {Words::Number(channels), Words::Number(rate)});
    if (blockBytes == 0) return DamagedFormat();
    return {};
}

}  // namespace

std::vector<std::uint8_t> WithChunksInsideFile(const std::uint8_t* wav, std::size_t size) {
    // SDL also reads a file that starts with "WAVE", without the RIFF header.
    std::size_t first = 0;
    if (wav && size >= RiffHeaderBytes && IsRiffWave(wav))
        first = RiffHeaderBytes;
    else if (wav && size >= 4 && std::memcmp(wav, "WAVE", 4) == 0)
        first = 4;
    else
        return {};
    std::vector<std::uint8_t> copy;
    for (std::size_t at = first; size - at >= ChunkHeaderBytes;) {
        const std::size_t follow = size - at - ChunkHeaderBytes;
        std::size_t claimed = U32At(wav + at + 4);
        if (claimed > follow) {
            if (copy.empty()) copy.assign(wav, wav + size);
            claimed = follow;
            PutU32(copy.data() + at + 4, static_cast<std::uint32_t>(claimed));
        }
        // An odd-sized chunk is followed by a pad byte.
        at += ChunkHeaderBytes + claimed + claimed % 2;
        if (at > size) break;
    }
    return copy;
}

WavLayout ReadWavLayout(std::FILE* file) {
    WavLayout layout;
    std::uint8_t start[RiffHeaderBytes];
    long end = -1;
    if (std::fseek(file, 0, SEEK_END) == 0) end = std::ftell(file);
    if (end < 0 || std::fseek(file, 0, SEEK_SET) != 0 || std::fread(start, 1, sizeof start, file) != sizeof start ||
        !IsRiffWave(start)) {
        //: Why the music track was not loaded: it starts as no WAV file does.
        layout.problem = KELMARO_TEXT("kelmaro::Failure", "Not a WAV file");
        return layout;
    }
    const auto size = static_cast<std::uint64_t>(end);
    bool hasData = false;
    for (std::uint64_t at = RiffHeaderBytes; size - at >= ChunkHeaderBytes && !(hasData && !layout.format.empty());) {
        std::uint8_t header[ChunkHeaderBytes];
        if (std::fseek(file, static_cast<long>(at), SEEK_SET) != 0 || std::fread(header, 1, 8, file) != 8) break;
        const std::uint64_t follow = size - at - ChunkHeaderBytes, claimed = U32At(header + 4);
        if (std::memcmp(header, "fmt ", 4) == 0 && layout.format.empty()) {
            if (claimed < MinFormatBytes || claimed > MaxFormatBytes || claimed > follow) {
                layout.problem = DamagedFormat();
                return layout;
            }
            layout.format.resize(claimed);
            if (std::fread(layout.format.data(), 1, claimed, file) != claimed) {
                layout.format.clear();
                break;
            }
        } else if (std::memcmp(header, "data", 4) == 0 && !hasData) {
            hasData = true;
            layout.dataAt = at + ChunkHeaderBytes;
            layout.dataBytes = std::min(claimed, follow);  // what a cut-short file holds
        }
        if (claimed > follow) break;                     // the chunk reaches to the end
        at += ChunkHeaderBytes + claimed + claimed % 2;  // an odd-sized chunk is followed by a pad byte
    }
    if (layout.format.empty()) {
        //: Why a sound file or the music track was not loaded: the WAV file lacks the part that tells its format.
        layout.problem = KELMARO_TEXT("kelmaro::Failure", "The WAV file has no format chunk");
        return layout;
    }
    layout.problem = FormatProblem(layout.format);
    // Less than one block of sound, looped, would keep the mixer busy for ever.
    if (layout.problem.empty() && (!hasData || layout.dataBytes < U16At(layout.format.data() + 12)))
        //: Why the music track was not loaded: the WAV file holds no sound.
        layout.problem = KELMARO_TEXT("kelmaro::Failure", "The WAV file holds no sound data");
    return layout;
}

}  // namespace kelmaro::platform
