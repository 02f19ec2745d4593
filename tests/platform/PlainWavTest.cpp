// The check that lets start-up accept the game's own sounds without loading
// the sound library: whatever it calls plain PCM, SDL must play, and the
// verdict on everything else must still be SDL's own.
#include "platform/PlainWav.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/Sound.h"
#include "platform/SoundLibrary.h"
#include "tests/support/TestWav.h"

namespace platform = kelmaro::platform;

namespace {

using Wav = std::vector<std::uint8_t>;

void PutU16(Wav& wav, std::size_t at, std::uint32_t value) {
    wav[at] = static_cast<std::uint8_t>(value & 0xFF);
    wav[at + 1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}
void PutU32(Wav& wav, std::size_t at, std::uint32_t value) {
    PutU16(wav, at, value & 0xFFFF);
    PutU16(wav, at + 2, value >> 16);
}

// 100 ms of mono 16-bit PCM at 22 kHz in the plain 44-byte form; its 4400
// data bytes are whole frames of every layout below.
Wav Plain() { return MonoPcm16Wav(std::vector<std::int16_t>(2200, 1000), 22050); }

// The plain file rewritten for another layout of the same data bytes.
Wav WithLayout(std::uint32_t channels, std::uint32_t bits, std::uint32_t rate = 22050) {
    Wav wav = Plain();
    const std::uint32_t frame = channels * bits / 8;
    PutU16(wav, 22, channels);
    PutU32(wav, 24, rate);
    PutU32(wav, 28, rate * frame);
    PutU16(wav, 32, frame);
    PutU16(wav, 34, bits);
    return wav;
}

Wav Edited(const std::function<void(Wav&)>& edit) {
    Wav wav = Plain();
    edit(wav);
    return wav;
}

// A chunk of `bytes` zeros named `name`, put in at `at`, with the RIFF size mended.
Wav WithChunkAt(std::size_t at, const char (&name)[5], std::uint32_t bytes) {
    Wav wav = Plain();
    Wav chunk(8 + bytes, 0);
    std::copy(name, name + 4, chunk.begin());
    PutU32(chunk, 4, bytes);
    wav.insert(wav.begin() + static_cast<std::ptrdiff_t>(at), chunk.begin(), chunk.end());
    PutU32(wav, 4, static_cast<std::uint32_t>(wav.size() - 8));
    return wav;
}

// SDL's own verdict, straight from the library.
bool SdlLoads(const Wav& wav) {
    platform::SoundLibraries libraries;
    const auto loaded = libraries.Sdl();
    if (!loaded) ADD_FAILURE() << loaded.Error().Message();
    if (!loaded || wav.empty()) return false;
    const platform::SdlFunctions* sdl = *loaded;
    SDL_AudioSpec format;
    Uint8* samples = nullptr;
    Uint32 length = 0;
    SDL_RWops* source = sdl->RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
    if (!source || !sdl->LoadWAV_RW(source, 1, &format, &samples, &length)) return false;
    sdl->FreeWAV(samples);
    return true;
}

struct WavCase {
    const char* what;
    Wav wav;
    bool plain;
};

TEST(PlainWav, PlainOnlyWhereSdlSurelyPlaysAndSdlJudgesTheRest) {
    Wav noData = Plain();
    noData.resize(44);
    PutU32(noData, 4, 36);
    PutU32(noData, 40, 0);
    Wav oddBytes = WithLayout(1, 8);  // 8-bit mono with an odd count of samples, no pad byte
    oddBytes.pop_back();
    PutU32(oddBytes, 4, static_cast<std::uint32_t>(oddBytes.size() - 8));
    PutU32(oddBytes, 40, static_cast<std::uint32_t>(oddBytes.size() - 44));
    Wav cut = Plain();
    cut.resize(30);

    const WavCase cases[] = {
        {"mono 16-bit", Plain(), true},
        {"stereo 16-bit", WithLayout(2, 16), true},
        {"mono 8-bit", WithLayout(1, 8), true},
        {"stereo 8-bit at 44.1 kHz", WithLayout(2, 8, 44100), true},
        {"odd 8-bit data", oddBytes, false},
        {"a LIST chunk before the data", WithChunkAt(36, "LIST", 4), false},
        {"a chunk after the data", WithChunkAt(Plain().size(), "junk", 2), false},
        {"IEEE float", Edited([](Wav& w) {
             w = WithLayout(1, 32);
             PutU16(w, 20, 3);
         }),
         false},
        {"mu-law", Edited([](Wav& w) {
             w = WithLayout(1, 8);
             PutU16(w, 20, 7);
         }),
         false},
        {"24-bit PCM", WithLayout(1, 24), false},
        {"twelve bits", WithLayout(1, 12), false},
        {"six channels", WithLayout(6, 16), false},
        {"no channels", Edited([](Wav& w) { PutU16(w, 22, 0); }), false},
        {"rate 0", Edited([](Wav& w) { PutU32(w, 24, 0); }), false},
        {"wrong frame size", Edited([](Wav& w) { PutU16(w, 32, 4); }), false},
        {"wrong byte rate", Edited([](Wav& w) { PutU32(w, 28, 1234); }), false},
        {"RIFF size too small", Edited([](Wav& w) { PutU32(w, 4, 100); }), false},
        {"data claims more than follows", Edited([](Wav& w) { PutU32(w, 40, 0x7FFFFFFF); }), false},
        {"fmt chunk of 18 bytes", Edited([](Wav& w) {
             PutU32(w, 16, 18);
             w.insert(w.begin() + 36, {0, 0});  // no extra format bytes
             PutU32(w, 4, static_cast<std::uint32_t>(w.size() - 8));
         }),
         false},
        {"not RIFF", Edited([](Wav& w) { w[0] = 'X'; }), false},
        {"not WAVE", Edited([](Wav& w) { w[8] = 'X'; }), false},
        {"no data", noData, false},
        {"cut inside fmt", cut, false},
        {"empty", Wav(), false},
    };
    platform::SoundSystem audio;
    for (const WavCase& c : cases) {
        SCOPED_TRACE(c.what);
        const bool sdl = SdlLoads(c.wav);
        EXPECT_EQ(platform::IsPlainPcmWav(c.wav.data(), c.wav.size()), c.plain);
        if (c.plain) {
            EXPECT_TRUE(sdl) << "called plain, but SDL does not play it";
        }
        const auto playable = audio.CheckPlayableWav(c.wav.data(), c.wav.size());
        EXPECT_EQ(static_cast<bool>(playable), sdl) << (playable ? "" : playable.Error().Message());
    }
}

// The point of the check: every sound that comes with the game is plain, so
// reading a scheme at start-up never needs the sound library.
TEST(PlainWav, EverySoundOfTheGameIsPlain) {
    namespace fs = std::filesystem;
    int count = 0;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(KELMARO_GAME_FOLDER) / "Sound")) {
        if (entry.path().extension() != ".wav") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const Wav wav{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        EXPECT_TRUE(platform::IsPlainPcmWav(wav.data(), wav.size())) << entry.path();
        ++count;
    }
    EXPECT_GE(count, 6) << "no sound schemes in the build";
}

}  // namespace
