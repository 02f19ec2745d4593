#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace kelmaro::platform {

// The sample rate and channel count a sound is stored in, read from the
// first bytes of its file: the "fmt " chunk of a WAV file, or the
// identification header that opens an Ogg Vorbis stream. The audio device is
// opened in the format of what it plays, so that the mixer has nothing to
// convert while it plays.
struct SoundFormat {
    int rate = 0;      // frames per second
    int channels = 0;  // 1 or 2
    bool operator==(const SoundFormat&) const = default;
};

// Nothing for data that is neither, or a format outside what sound cards
// play (rates of 8 to 96 kHz, mono or stereo).
std::optional<SoundFormat> SoundFormatOf(const std::uint8_t* data, std::size_t size);

// The same for the start of a file; nothing when it cannot be read.
std::optional<SoundFormat> SoundFormatOfFile(const std::string& path);

}  // namespace kelmaro::platform
