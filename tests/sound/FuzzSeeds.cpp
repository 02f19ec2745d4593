// Writes the seeds of the sound fuzz target (sound/fuzz) into a folder:
// small sound files of every kind the mixer reads from a scheme or as the
// music track, each made here, and a few broken ones.
//
//   kelmaro_sound_fuzz_seeds tests/sound/fuzz_corpus
#include <opus.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/sound/SoundFixtures.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

void U16(Bytes& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

void U32(Bytes& out, std::uint32_t v) {
    U16(out, v & 0xFFFF);
    U16(out, v >> 16);
}

void Tag(Bytes& out, const char (&tag)[5]) { out.insert(out.end(), tag, tag + 4); }

// A RIFF chunk: its name, size and body, with the pad byte after an odd body.
void Chunk(Bytes& out, const char (&tag)[5], const Bytes& body) {
    Tag(out, tag);
    U32(out, static_cast<std::uint32_t>(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    if (body.size() % 2 != 0) out.push_back(0);
}

Bytes Riff(const Bytes& chunks) {
    Bytes out;
    Tag(out, "RIFF");
    U32(out, static_cast<std::uint32_t>(4 + chunks.size()));
    Tag(out, "WAVE");
    out.insert(out.end(), chunks.begin(), chunks.end());
    return out;
}

struct Format {
    std::uint32_t tag, channels, rate, bits, blockAlign;
    Bytes extra;  // after the 16 bytes of the plain format, with its size first
};

Bytes Fmt(const Format& f) {
    Bytes body;
    U16(body, f.tag);
    U16(body, f.channels);
    U32(body, f.rate);
    // ADPCM blocks hold the samples per block first in their extra bytes.
    const bool adpcm = f.tag == 2 || f.tag == 0x11;
    const std::uint32_t framesPerBlock = adpcm ? f.extra[0] | (f.extra[1] << 8) : 1;
    U32(body, f.rate * f.blockAlign / framesPerBlock);
    U16(body, f.blockAlign);
    U16(body, f.bits);
    if (!f.extra.empty()) {
        U16(body, static_cast<std::uint32_t>(f.extra.size()));
        body.insert(body.end(), f.extra.begin(), f.extra.end());
    }
    return body;
}

double Sine(std::size_t i, double rate) { return std::sin(2 * 3.14159265358979 * 441 * static_cast<double>(i) / rate); }

// Samples of a sine, frames x channels, as signed integers of the given bits
// (8-bit WAV data is unsigned).
Bytes PcmData(std::size_t frames, std::uint32_t channels, std::uint32_t bits, double rate) {
    Bytes data;
    for (std::size_t i = 0; i < frames; ++i)
        for (std::uint32_t c = 0; c < channels; ++c) {
            const double s = 0.5 * Sine(i, rate);
            if (bits == 8) {
                data.push_back(static_cast<std::uint8_t>(128 + std::lround(s * 127)));
            } else {
                const auto v = static_cast<std::int32_t>(std::lround(s * ((1 << (bits - 1)) - 1)));
                for (std::uint32_t b = 0; b < bits / 8; ++b) data.push_back(static_cast<std::uint8_t>(v >> (8 * b)));
            }
        }
    return data;
}

Bytes PcmWav(std::uint32_t channels, std::uint32_t rate, std::uint32_t bits, std::size_t frames) {
    Bytes chunks;
    Chunk(chunks, "fmt ", Fmt({1, channels, rate, bits, channels * bits / 8, {}}));
    Chunk(chunks, "data", PcmData(frames, channels, bits, rate));
    return Riff(chunks);
}

Bytes FloatWav() {
    Bytes data;
    for (std::size_t i = 0; i < 200; ++i) {
        const float s = static_cast<float>(0.5 * Sine(i, 22050));
        std::uint32_t bits;
        std::memcpy(&bits, &s, 4);
        U32(data, bits);
    }
    Bytes chunks;
    Chunk(chunks, "fmt ", Fmt({3, 1, 22050, 32, 4, {}}));
    Bytes fact;
    U32(fact, 200);
    Chunk(chunks, "fact", fact);
    Chunk(chunks, "data", data);
    return Riff(chunks);
}

// WAVE_FORMAT_EXTENSIBLE holding 24-bit PCM in two channels.
Bytes ExtensibleWav() {
    Bytes extra;
    U16(extra, 24);  // valid bits
    U32(extra, 3);   // front left and right
    // The PCM sub-format GUID, 00000001-0000-0010-8000-00aa00389b71.
    const std::uint8_t guid[] = {1, 0, 0, 0, 0, 0, 0x10, 0, 0x80, 0, 0, 0xAA, 0, 0x38, 0x9B, 0x71};
    extra.insert(extra.end(), guid, guid + sizeof guid);
    Bytes chunks;
    Chunk(chunks, "fmt ", Fmt({0xFFFE, 2, 22050, 24, 6, extra}));
    Chunk(chunks, "data", PcmData(150, 2, 24, 22050));
    return Riff(chunks);
}

// A-law (6) or mu-law (7): one byte per sample, any byte is a sample.
Bytes CompandedWav(std::uint32_t tag) {
    Bytes data;
    for (std::size_t i = 0; i < 300; ++i) data.push_back(static_cast<std::uint8_t>(0x55 ^ (i * 37)));
    Bytes chunks;
    Chunk(chunks, "fmt ", Fmt({tag, 1, 8000, 8, 1, {}}));
    Chunk(chunks, "data", data);
    return Riff(chunks);
}

// IMA ADPCM, mono, 256-byte blocks of 505 samples: each block starts with a
// sample and a step index; the nibbles after it may be anything.
Bytes ImaAdpcmWav() {
    Bytes extra;
    U16(extra, 505);  // samples per block
    Bytes data;
    for (int block = 0; block < 2; ++block) {
        U16(data, static_cast<std::uint32_t>(block * 1000));
        data.push_back(static_cast<std::uint8_t>(10 + block * 20));  // step index, 0 to 88
        data.push_back(0);
        for (int i = 4; i < 256; ++i) data.push_back(static_cast<std::uint8_t>(i * 29 + block));
    }
    Bytes chunks;
    Chunk(chunks, "fmt ", Fmt({0x11, 1, 22050, 4, 256, extra}));
    Bytes fact;
    U32(fact, 2 * 505);
    Chunk(chunks, "fact", fact);
    Chunk(chunks, "data", data);
    return Riff(chunks);
}

// Microsoft ADPCM, mono, 256-byte blocks of 500 samples, with the format's
// seven standard coefficient pairs.
Bytes MsAdpcmWav() {
    Bytes extra;
    U16(extra, 500);  // samples per block
    U16(extra, 7);
    const int coefficients[7][2] = {{256, 0}, {512, -256}, {0, 0}, {192, 64}, {240, 0}, {460, -208}, {392, -232}};
    for (const auto& pair : coefficients) {
        U16(extra, static_cast<std::uint16_t>(pair[0]));
        U16(extra, static_cast<std::uint16_t>(pair[1]));
    }
    Bytes data;
    for (int block = 0; block < 2; ++block) {
        data.push_back(static_cast<std::uint8_t>(block));  // coefficient pair
        U16(data, 16);                                     // delta
        U16(data, 100);                                    // the two first samples
        U16(data, 0);
        for (int i = 7; i < 256; ++i) data.push_back(static_cast<std::uint8_t>(i * 53 + block));
    }
    Bytes chunks;
    Chunk(chunks, "fmt ", Fmt({2, 1, 22050, 4, 256, extra}));
    Chunk(chunks, "data", data);
    return Riff(chunks);
}

// Plain PCM with the chunks a sound editor adds: a LIST of texts (with an
// odd-sized text and its pad byte) and a sample chunk with one loop, which
// the mixer's music player follows.
Bytes WavWithListAndLoop() {
    Bytes chunks;
    Chunk(chunks, "fmt ", Fmt({1, 1, 22050, 16, 2, {}}));
    Bytes list;
    Tag(list, "INFO");
    Chunk(list, "INAM", {'K', 'e', 'l', 'm', 'a', 'r', 'o', 0, 'x'});
    Chunk(chunks, "LIST", list);
    Chunk(chunks, "data", PcmData(300, 1, 16, 22050));
    Bytes smpl;
    for (int i = 0; i < 7; ++i) U32(smpl, i == 2 ? 45351 : 0);  // nanoseconds per sample at [2]
    U32(smpl, 1);                                               // one loop
    U32(smpl, 0);
    U32(smpl, 0);    // its id
    U32(smpl, 0);    // forward
    U32(smpl, 50);   // from sample 50
    U32(smpl, 250);  // to sample 250
    U32(smpl, 0);
    U32(smpl, 2);  // twice
    Chunk(chunks, "smpl", smpl);
    return Riff(chunks);
}

// A header that promises more data than follows.
Bytes TruncatedWav() {
    Bytes wav = PcmWav(1, 22050, 16, 200);
    wav.resize(wav.size() - 150);
    return wav;
}

// What the fuzz target found once, kept as seeds so that every session tries
// them again. Each is a small file that claims much:

// a data chunk of 2.6 GB, which SDL's WAV reader would allocate;
Bytes DataClaimingGigabytes() {
    Bytes wav = PcmWav(2, 11025, 8, 200);
    wav[40] = 0x90, wav[41] = 0x01, wav[42] = 0xDD, wav[43] = 0x9D;
    return wav;
}

// the same without the RIFF header, which SDL reads from "WAVE" on;
Bytes HeadlessDataClaimingGigabytes() {
    const Bytes wav = DataClaimingGigabytes();
    return Bytes(wav.begin() + 8, wav.end());
}

// a LIST chunk of 4 GB, which the mixer's music reader would allocate;
Bytes ListClaimingGigabytes() {
    Bytes wav = WavWithListAndLoop();
    wav[40] = wav[41] = wav[42] = 0xFF, wav[43] = 0x7F;  // the LIST chunk's size
    return wav;
}

// a loop list of 251 million loops in 60 bytes, which the mixer's music
// reader would read past the chunk;
Bytes LoopListClaimingMillions() {
    Bytes wav = WavWithListAndLoop();
    const std::size_t loops = wav.size() - 60 + 28;  // the smpl chunk's body is the file's last 60 bytes
    wav[loops + 3] = 0x0F;
    return wav;
}

// a loop list in 20 bytes, shorter than its own header, and a text without
// its closing NUL, which the mixer's music reader read past;
Bytes ShortLoopList() {
    Bytes chunks;
    Chunk(chunks, "smpl", Bytes(20, 0x44));
    Chunk(chunks, "fmt ", Fmt({1, 1, 22050, 16, 2, {}}));
    Chunk(chunks, "data", PcmData(100, 1, 16, 22050));
    return Riff(chunks);
}

Bytes UnterminatedText() {
    Bytes list;
    Tag(list, "INFO");
    Chunk(list, "INAM", {'K', 'e', 'l', 'm', 'a', 'r', 'o', '!'});
    Bytes chunks;
    Chunk(chunks, "fmt ", Fmt({1, 1, 22050, 16, 2, {}}));
    Chunk(chunks, "data", PcmData(100, 1, 16, 22050));
    Chunk(chunks, "LIST", list);
    return Riff(chunks);
}

// nine channels, which SDL reads and the mixer cannot convert;
Bytes NineChannels() { return PcmWav(9, 8000, 16, 20); }

// a rate of 16.7 MHz, beyond what the mixer converts;
Bytes RateBeyondConverting() { return PcmWav(1, 0xFFD4EE, 16, 100); }

// no channels at 0 Hz, which the mixer's music reader hands SDL's converter
// to divide by.
Bytes NoChannelsAtNoRate() {
    Bytes wav = PcmWav(1, 22050, 16, 100);
    std::fill(wav.begin() + 22, wav.begin() + 28, 0);
    return wav;
}

// The chunks out of their usual order, and no data at all.
Bytes WavWithoutData() {
    Bytes chunks;
    Chunk(chunks, "fmt ", Fmt({1, 2, 44100, 16, 4, {}}));
    return Riff(chunks);
}

// An Ogg page holding packets (each under 255 bytes), with its checksum.
std::uint32_t OggCrc(const Bytes& page) {
    std::uint32_t crc = 0;
    for (const std::uint8_t byte : page) {
        crc ^= static_cast<std::uint32_t>(byte) << 24;
        for (int i = 0; i < 8; ++i) crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    }
    return crc;
}

void OggPage(Bytes& out, const std::vector<Bytes>& packets, std::uint8_t flags, std::uint64_t granule,
             std::uint32_t sequence) {
    Bytes page;
    Tag(page, "OggS");
    page.push_back(0);  // version
    page.push_back(flags);
    for (int i = 0; i < 8; ++i) page.push_back(static_cast<std::uint8_t>(granule >> (8 * i)));
    U32(page, 0x4B4C4D52);  // stream serial
    U32(page, sequence);
    U32(page, 0);  // checksum, filled in below
    page.push_back(static_cast<std::uint8_t>(packets.size()));
    for (const Bytes& p : packets) page.push_back(static_cast<std::uint8_t>(p.size()));
    for (const Bytes& p : packets) page.insert(page.end(), p.begin(), p.end());
    const std::uint32_t crc = OggCrc(page);
    for (int i = 0; i < 4; ++i) page[22 + i] = static_cast<std::uint8_t>(crc >> (8 * i));
    out.insert(out.end(), page.begin(), page.end());
}

// 60 ms of a sine as an Ogg Opus stream, in 20 ms packets.
Bytes OpusOgg() {
    constexpr int rate = 48000, frame = 960;
    int error = 0;
    OpusEncoder* encoder = opus_encoder_create(rate, 1, OPUS_APPLICATION_AUDIO, &error);
    if (!encoder) return {};
    opus_encoder_ctl(encoder, OPUS_SET_BITRATE(16000));
    Bytes head;
    Tag(head, "Opus");
    Tag(head, "Head");
    head.push_back(1);  // version
    head.push_back(1);  // channels
    U16(head, 312);     // pre-skip
    U32(head, rate);
    U16(head, 0);       // gain
    head.push_back(0);  // channel mapping
    Bytes tags;
    Tag(tags, "Opus");
    Tag(tags, "Tags");
    U32(tags, 7);
    tags.insert(tags.end(), {'K', 'e', 'l', 'm', 'a', 'r', 'o'});
    U32(tags, 0);

    Bytes out;
    OggPage(out, {head}, 2, 0, 0);
    OggPage(out, {tags}, 0, 0, 1);
    std::vector<Bytes> packets;
    for (int n = 0; n < 3; ++n) {
        std::vector<float> pcm(frame);
        for (int i = 0; i < frame; ++i) pcm[i] = static_cast<float>(0.5 * Sine(n * frame + i, rate));
        std::uint8_t packet[250];
        const int got = opus_encode_float(encoder, pcm.data(), frame, packet, sizeof packet);
        if (got > 0) packets.emplace_back(packet, packet + got);
    }
    opus_encoder_destroy(encoder);
    OggPage(out, packets, 4, 3 * frame, 2);
    return out;
}

void Write(const fs::path& folder, const char* name, const Bytes& bytes) {
    soundtest::WriteFile(folder / name, bytes);
    std::printf("%s: %zu bytes\n", name, bytes.size());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const fs::path folder = argv[1];
    Write(folder, "pcm16_mono.wav", PcmWav(1, 44100, 16, 300));
    Write(folder, "pcm8_stereo.wav", PcmWav(2, 11025, 8, 200));
    Write(folder, "float32.wav", FloatWav());
    Write(folder, "extensible_pcm24.wav", ExtensibleWav());
    Write(folder, "alaw.wav", CompandedWav(6));
    Write(folder, "mulaw.wav", CompandedWav(7));
    Write(folder, "ima_adpcm.wav", ImaAdpcmWav());
    Write(folder, "ms_adpcm.wav", MsAdpcmWav());
    Write(folder, "list_and_loop.wav", WavWithListAndLoop());
    Write(folder, "truncated.wav", TruncatedWav());
    Write(folder, "no_data.wav", WavWithoutData());
    const Bytes vorbis = soundtest::SineOgg(12000, 30);
    Write(folder, "vorbis.ogg", vorbis);
    Write(folder, "vorbis_cut.ogg", Bytes(vorbis.begin(), vorbis.begin() + static_cast<long>(vorbis.size() * 2 / 3)));
    Write(folder, "opus.ogg", OpusOgg());
    Write(folder, "found_data_claims_gigabytes.wav", DataClaimingGigabytes());
    Write(folder, "found_headless_data_claims_gigabytes.wav", HeadlessDataClaimingGigabytes());
    Write(folder, "found_list_claims_gigabytes.wav", ListClaimingGigabytes());
    Write(folder, "found_loop_list_claims_millions.wav", LoopListClaimingMillions());
    Write(folder, "found_short_loop_list.wav", ShortLoopList());
    Write(folder, "found_unterminated_text.wav", UnterminatedText());
    Write(folder, "found_nine_channels.wav", NineChannels());
    Write(folder, "found_rate_beyond_converting.wav", RateBeyondConverting());
    Write(folder, "found_no_channels_at_no_rate.wav", NoChannelsAtNoRate());
    return 0;
}
