// The rate and channels the audio device is opened in, read from a sound's
// first bytes.
#include "platform/SoundFormat.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/support/TestWav.h"

namespace platform = kelmaro::platform;

namespace {

using Bytes = std::vector<std::uint8_t>;

void PutU32(Bytes& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

Bytes Wav(std::uint32_t rate, std::uint32_t channels) {
    Bytes wav = MonoPcm16Wav(std::vector<std::int16_t>(100, 1000), rate);
    wav[22] = static_cast<std::uint8_t>(channels);
    return wav;
}

// A "LIST" chunk of odd length (so padded by one byte) before "fmt ".
Bytes WavWithListChunkFirst(std::uint32_t rate) {
    const Bytes plain = Wav(rate, 2);
    Bytes wav(plain.begin(), plain.begin() + 12);
    const Bytes list{'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
    wav.insert(wav.end(), list.begin(), list.end());
    wav.insert(wav.end(), plain.begin() + 12, plain.end());
    return wav;
}

// The first page of an Ogg Vorbis stream: the page header with a segment
// table of one entry, then the identification packet.
Bytes OggVorbis(std::uint32_t rate, std::uint8_t channels) {
    Bytes ogg(27 + 1 + 30, 0);
    ogg[0] = 'O', ogg[1] = 'g', ogg[2] = 'g', ogg[3] = 'S';
    ogg[26] = 1;   // one segment
    ogg[27] = 30;  // of 30 bytes
    const std::string vorbis = "\x01vorbis";
    for (std::size_t i = 0; i < vorbis.size(); ++i) ogg[28 + i] = static_cast<std::uint8_t>(vorbis[i]);
    ogg[28 + 11] = channels;
    PutU32(ogg, 28 + 12, rate);
    return ogg;
}

struct FormatCase {
    const char* name;
    Bytes data;
    std::optional<platform::SoundFormat> expected;
};

TEST(SoundFormat, ReadFromTheFirstBytesOfWavAndOggFiles) {
    Bytes truncated = Wav(22050, 1);
    truncated.resize(30);  // inside "fmt "
    const std::vector<FormatCase> cases = {
        {"the game's own sounds", Wav(22050, 1), platform::SoundFormat{22050, 1}},
        {"stereo WAV behind another chunk", WavWithListChunkFirst(44100), platform::SoundFormat{44100, 2}},
        {"Ogg Vorbis", OggVorbis(48000, 2), platform::SoundFormat{48000, 2}},
        {"WAV cut inside its format", truncated, std::nullopt},
        {"a rate no card plays", Wav(4000, 1), std::nullopt},
        {"three channels", Wav(22050, 3), std::nullopt},
        {"Ogg without Vorbis",
         [] {
             Bytes ogg = OggVorbis(44100, 1);
             ogg[29] = 'X';
             return ogg;
         }(),
         std::nullopt},
        {"neither", Bytes(64, 0x5A), std::nullopt},
        {"nothing", Bytes{}, std::nullopt},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(platform::SoundFormatOf(c.data.data(), c.data.size()), c.expected) << c.name;
    EXPECT_EQ(platform::SoundFormatOfFile("/nonexistent/Theme.wav"), std::nullopt);
}

}  // namespace
