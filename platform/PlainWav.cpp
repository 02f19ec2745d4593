#include "platform/PlainWav.h"

#include <cstring>

namespace kelmaro::platform {

namespace {

std::uint32_t U16At(const std::uint8_t* p, std::size_t at) { return p[at] | (p[at + 1] << 8); }

std::uint32_t U32At(const std::uint8_t* p, std::size_t at) {
    return U16At(p, at) | (static_cast<std::uint32_t>(U16At(p, at + 2)) << 16);
}

bool NameAt(const std::uint8_t* p, std::size_t at, const char (&name)[5]) { return std::memcmp(p + at, name, 4) == 0; }

}  // namespace

bool IsPlainPcmWav(const std::uint8_t* wav, std::size_t size) {
    if (!wav || size <= PlainPcmHeaderBytes) return false;
    const std::size_t dataBytes = size - PlainPcmHeaderBytes;
    if (!NameAt(wav, 0, "RIFF") || U32At(wav, 4) != size - 8 || !NameAt(wav, 8, "WAVE")) return false;
    if (!NameAt(wav, 12, "fmt ") || U32At(wav, 16) != 16) return false;

    const std::uint32_t format = U16At(wav, 20), channels = U16At(wav, 22), rate = U32At(wav, 24),
                        bytesPerSecond = U32At(wav, 28), frameBytes = U16At(wav, 32), bits = U16At(wav, 34);
    if (format != 1 || channels < 1 || channels > 2 || (bits != 8 && bits != 16)) return false;
    // Rates outside what sound cards play are left to the library.
    if (rate < 4000 || rate > 192000) return false;
    if (frameBytes != channels * bits / 8 || bytesPerSecond != rate * frameBytes) return false;

    // An odd-sized chunk would need a pad byte after it: left to the library.
    if (!NameAt(wav, 36, "data") || U32At(wav, 40) != dataBytes) return false;
    return dataBytes % 2 == 0 && dataBytes % frameBytes == 0;
}

PlainPcmFormat PlainPcmFormatOf(const std::uint8_t* wav) { return {U32At(wav, 24), U16At(wav, 32)}; }

}  // namespace kelmaro::platform
