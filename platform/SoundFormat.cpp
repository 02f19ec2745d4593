#include "platform/SoundFormat.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace kelmaro::platform {

namespace {

// Enough for the WAV chunks before "fmt " in any file seen in practice, and
// for the first Ogg page.
constexpr std::size_t HeadBytes = 4096;

std::uint32_t U16At(const std::uint8_t* p) { return p[0] | (p[1] << 8); }
std::uint32_t U32At(const std::uint8_t* p) { return U16At(p) | (static_cast<std::uint32_t>(U16At(p + 2)) << 16); }

std::optional<SoundFormat> Playable(std::uint32_t rate, std::uint32_t channels) {
    if (rate < 8000 || rate > 96000 || channels < 1 || channels > 2) return std::nullopt;
    return SoundFormat{static_cast<int>(rate), static_cast<int>(channels)};
}

// RIFF "WAVE": the chunks one after the other (each padded to an even
// length) until "fmt ".
std::optional<SoundFormat> WavFormat(const std::uint8_t* data, std::size_t size) {
    std::size_t at = 12;
    while (at + 8 <= size) {
        const std::uint32_t length = U32At(data + at + 4);
        if (std::memcmp(data + at, "fmt ", 4) == 0)
            return length >= 16 && at + 8 + 16 <= size ? Playable(U32At(data + at + 12), U16At(data + at + 10))
                                                       : std::nullopt;
        at += 8 + static_cast<std::size_t>(length) + (length & 1);
    }
    return std::nullopt;
}

// The first Ogg page holds the Vorbis identification header: after the
// page's 27 bytes and its segment table, the packet type 1, "vorbis", the
// version (4 bytes), the channels (1 byte) and the rate (4 bytes).
std::optional<SoundFormat> VorbisFormat(const std::uint8_t* data, std::size_t size) {
    if (size < 27) return std::nullopt;
    const std::size_t packet = 27 + data[26];
    if (packet + 16 > size || data[packet] != 1 || std::memcmp(data + packet + 1, "vorbis", 6) != 0)
        return std::nullopt;
    return Playable(U32At(data + packet + 12), data[packet + 11]);
}

}  // namespace

std::optional<SoundFormat> SoundFormatOf(const std::uint8_t* data, std::size_t size) {
    if (!data || size < 12) return std::nullopt;
    if (std::memcmp(data, "RIFF", 4) == 0 && std::memcmp(data + 8, "WAVE", 4) == 0) return WavFormat(data, size);
    if (std::memcmp(data, "OggS", 4) == 0) return VorbisFormat(data, size);
    return std::nullopt;
}

std::optional<SoundFormat> SoundFormatOfFile(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return std::nullopt;
    std::vector<std::uint8_t> head(HeadBytes);
    const std::size_t got = std::fread(head.data(), 1, head.size(), file);
    std::fclose(file);
    return SoundFormatOf(head.data(), got);
}

}  // namespace kelmaro::platform
