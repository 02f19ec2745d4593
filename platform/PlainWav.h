#pragma once
#include <cstddef>
#include <cstdint>

namespace kelmaro::platform {

// Whether the data is a WAV file in its plainest form: the 44-byte header of a
// RIFF "WAVE" file with a 16-byte "fmt " chunk for 8- or 16-bit PCM, mono or
// stereo, followed by one "data" chunk that ends exactly where the file ends.
// That is how the game's own sounds are written. Such a file is certainly
// playable, so it can be accepted without loading the sound library; anything
// else (other formats, extra chunks, odd sizes) is for the library to judge.
bool IsPlainPcmWav(const std::uint8_t* wav, std::size_t size);

// The samples of a plain PCM file follow its header.
constexpr std::size_t PlainPcmHeaderBytes = 44;

// The layout of a plain PCM file's samples (IsPlainPcmWav true).
struct PlainPcmFormat {
    std::uint32_t rate;        // frames a second
    std::uint32_t frameBytes;  // bytes of one frame, every channel
};
PlainPcmFormat PlainPcmFormatOf(const std::uint8_t* wav);

}  // namespace kelmaro::platform
