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
#include "platform/WavChunks.h"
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

// IMA ADPCM, mono at 22050 Hz, in blocks of 256 bytes, holding `dataBytes`
// bytes of a block.
Wav ImaAdpcm(std::size_t dataBytes) {
    Wav wav = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 20, 0, 0, 0};
    const std::uint16_t format[] = {0x11, 1, 22050, 0, 11177, 0, 256, 4, 2, 505};
    for (const std::uint16_t field : format) wav.insert(wav.end(), {std::uint8_t(field), std::uint8_t(field >> 8)});
    wav.insert(wav.end(), {'f', 'a', 'c', 't', 4, 0, 0, 0, 0xF9, 1, 0, 0, 'd', 'a', 't', 'a', 0, 0, 0, 0});
    for (std::size_t i = 0; i < dataBytes; ++i) wav.push_back(static_cast<std::uint8_t>(i * 29));
    PutU32(wav, 4, static_cast<std::uint32_t>(wav.size() - 8));
    PutU32(wav, wav.size() - dataBytes - 4, static_cast<std::uint32_t>(dataBytes));
    return wav;
}

// Beyond what SDL reads: what the mixer could not convert to the device's
// format, sounds shorter than a millisecond (which may convert to no sample,
// on which the mixer of Debian 13 frees memory twice), and sounds so long
// that decoding them whole (as the mixer does) would take hundreds of
// megabytes.
TEST(PlayableWav, RefusesWhatTheMixerCannotConvertOrWouldPlayTooLong) {
    // Mono at `rate` with `frames` frames of `bits` bits.
    const auto sound = [](std::uint32_t rate, std::uint32_t bits, std::size_t frames) {
        Wav wav = WithLayout(1, bits, rate);
        wav.resize(44 + frames * bits / 8, 0x40);
        PutU32(wav, 4, static_cast<std::uint32_t>(wav.size() - 8));
        PutU32(wav, 40, static_cast<std::uint32_t>(wav.size() - 44));
        return wav;
    };
    const std::string tooLong = "Sound is longer than 10 minutes";
    const std::string notPlayable = "No playable WAV data";  // and SDL's words why
    const std::string tooShort = "File holds less than a millisecond of sound";
    struct Case {
        const char* what;
        Wav wav;
        bool plain;
        std::string refused;  // what the failure says; empty: playable
    };
    const Case cases[] = {
        {"nine channels", WithLayout(9, 16), false, notPlayable},
        {"no data", sound(22050, 16, 0), false, tooShort},
        {"a frame short of a millisecond, plain", sound(22050, 16, 22), true, tooShort},
        {"a millisecond, plain", sound(22050, 16, 23), true, ""},
        {"20 frames at 1 MHz", sound(1000000, 16, 20), false, tooShort},
        {"ADPCM, less than a block", ImaAdpcm(255), false, tooShort},
        {"ADPCM, one block", ImaAdpcm(256), false, ""},
        {"ten minutes, plain", sound(4000, 8, 4000 * 600), true, ""},
        {"two frames more, plain", sound(4000, 8, 4000 * 600 + 2), true, tooLong},
        {"ten minutes at 100 Hz", sound(100, 16, 100 * 600), false, ""},
        {"a frame more at 100 Hz", sound(100, 16, 100 * 600 + 1), false, tooLong},
    };
    ASSERT_EQ(platform::MaxEffectMinutes, 10);
    platform::SoundSystem audio;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(SdlLoads(c.wav)) << "SDL reads every one of them";
        EXPECT_EQ(platform::IsPlainPcmWav(c.wav.data(), c.wav.size()), c.plain);
        const auto playable = audio.CheckPlayableWav(c.wav.data(), c.wav.size());
        ASSERT_EQ(static_cast<bool>(playable), c.refused.empty());
        if (playable) continue;
        EXPECT_EQ(playable.Error().What, c.refused);
        EXPECT_EQ(playable.Error().Reason.empty(), c.refused != notPlayable) << playable.Error().Message();
    }
}

// SDL allocates what a chunk claims before reading what is there; the copy
// that SDL gets instead claims no more than the file holds, and is made only
// where a chunk claims more.
TEST(WavChunks, NoChunkOfTheCopyClaimsMoreThanFollowsIt) {
    const Wav plain = Plain();
    EXPECT_TRUE(platform::WithChunksInsideFile(plain.data(), plain.size()).empty());
    const Wav notRiff = Edited([](Wav& w) { w[0] = 'X'; });
    EXPECT_TRUE(platform::WithChunksInsideFile(notRiff.data(), notRiff.size()).empty());

    const Wav gigabytes = Edited([](Wav& w) { PutU32(w, 40, 0x9DDD0190); });  // the data chunk
    Wav expected = plain;
    const Wav copy = platform::WithChunksInsideFile(gigabytes.data(), gigabytes.size());
    EXPECT_EQ(copy, expected) << "the data chunk claims the bytes that follow it";

    // A chunk before the data that claims past the end takes the rest in.
    Wav list = WithChunkAt(36, "LIST", 4);
    PutU32(list, 40, 0xFFFFFFF0);
    expected = list;
    PutU32(expected, 40, static_cast<std::uint32_t>(list.size() - 44));
    EXPECT_EQ(platform::WithChunksInsideFile(list.data(), list.size()), expected);

    // SDL reads a file without the RIFF header, from "WAVE" on, as well.
    const Wav headless(gigabytes.begin() + 8, gigabytes.end());
    expected.assign(plain.begin() + 8, plain.end());
    EXPECT_EQ(platform::WithChunksInsideFile(headless.data(), headless.size()), expected);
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
