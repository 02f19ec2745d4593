#include "platform/WavChunks.h"

#include <cstring>

namespace kelmaro::platform {

namespace {

constexpr std::size_t RiffHeaderBytes = 12;  // "RIFF", its size, "WAVE"
constexpr std::size_t ChunkHeaderBytes = 8;  // the name and the size

std::uint32_t U32At(const std::uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

void PutU32(std::uint8_t* p, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

}  // namespace

std::vector<std::uint8_t> WithChunksInsideFile(const std::uint8_t* wav, std::size_t size) {
    if (!wav || size < RiffHeaderBytes || std::memcmp(wav, "RIFF", 4) != 0 || std::memcmp(wav + 8, "WAVE", 4) != 0)
        return {};
    std::vector<std::uint8_t> copy;
    for (std::size_t at = RiffHeaderBytes; size - at >= ChunkHeaderBytes;) {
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

}  // namespace kelmaro::platform
