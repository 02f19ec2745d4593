#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// A complete mono 16-bit PCM WAV file (RIFF header, "fmt " and "data"
// chunks) holding the given samples, for tests that need real sound data.
//
// The buffer is sized once and filled by index: appending the four-byte
// chunk names with vector::insert makes GCC 12 report a false
// -Wstringop-overflow inside the standard library.
inline std::vector<std::uint8_t> MonoPcm16Wav(const std::vector<std::int16_t>& samples, std::uint32_t sampleRate) {
    constexpr std::size_t headerBytes = 44;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<std::uint8_t> wav(headerBytes + dataBytes);
    std::size_t at = 0;
    auto text = [&](const char(&name)[5]) {
        for (int i = 0; i < 4; ++i) wav[at++] = static_cast<std::uint8_t>(name[i]);
    };
    auto u16 = [&](std::uint32_t v) {
        wav[at++] = static_cast<std::uint8_t>(v & 0xFF);
        wav[at++] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
    };
    auto u32 = [&](std::uint32_t v) {
        u16(v & 0xFFFF);
        u16(v >> 16);
    };
    text("RIFF");
    u32(36 + dataBytes);
    text("WAVE");
    text("fmt ");
    u32(16);  // size of the format chunk
    u16(1);   // PCM
    u16(1);   // mono
    u32(sampleRate);
    u32(sampleRate * 2);  // bytes per second
    u16(2);               // bytes per sample frame
    u16(16);              // bits per sample
    text("data");
    u32(dataBytes);
    for (const std::int16_t sample : samples) u16(static_cast<std::uint16_t>(sample));
    return wav;
}
