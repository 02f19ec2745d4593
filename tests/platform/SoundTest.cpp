#include "platform/Sound.h"

#include <gtest/gtest.h>

#include <SDL_mixer.h>
#include <dlfcn.h>

#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <vector>

#include "tests/support/ScopedEnv.h"
#include "tests/support/SoundDevice.h"
#include "tests/support/TestWav.h"

namespace platform = kelmaro::platform;

namespace {

// A mono 16-bit PCM WAV of a full-scale square wave.
std::vector<std::uint8_t> SquareWaveWav(int milliseconds, int sampleRate = 22050) {
    const std::uint32_t count = static_cast<std::uint32_t>(sampleRate) * milliseconds / 1000;
    std::vector<std::int16_t> samples(count);
    for (std::uint32_t i = 0; i < count; ++i) samples[i] = (i / 25) % 2 ? 0x7000 : -0x7000;
    return MonoPcm16Wav(samples, static_cast<std::uint32_t>(sampleRate));
}

using kelmaro::testing_support::WaitForMixedSound;
using kelmaro::testing_support::WaitUntil;

// The samples of the effect playing now, as the device plays them (decoded,
// in the device's format); empty when no effect plays. Asked of the mixer the
// sound system has loaded: the effects play on its channel 0.
std::vector<std::uint8_t> EffectNowPlaying(platform::SoundSystem& audio) {
    void* mixer = dlopen("libSDL2_mixer-2.0.so.0", RTLD_LAZY | RTLD_NOLOAD);
    if (!mixer) return {};
    const auto playing = reinterpret_cast<decltype(&Mix_Playing)>(dlsym(mixer, "Mix_Playing"));
    const auto chunkOf = reinterpret_cast<decltype(&Mix_GetChunk)>(dlsym(mixer, "Mix_GetChunk"));
    std::vector<std::uint8_t> samples;
    if (playing && chunkOf && audio.DeviceOpen() && playing(0) != 0) {
        if (const Mix_Chunk* chunk = chunkOf(0)) samples.assign(chunk->abuf, chunk->abuf + chunk->alen);
    }
    dlclose(mixer);
    return samples;
}

// Each case starts from a closed device on the driver CTest chose (dummy).
class SoundTest : public ::testing::Test {
protected:
    void TearDown() override { audio.Shutdown(); }

public:  // for the helpers below
    platform::SoundSystem audio;
};

// The device plays 44.1 kHz 16-bit stereo: the bytes an effect of that
// length takes there.
std::size_t DeviceBytes(int milliseconds) { return static_cast<std::size_t>(milliseconds) * 44100 / 1000 * 4; }

// The share of samples at least 0x6000 from silence: nearly all of them in a
// full-scale square wave, none in a buffer of bytes 0xCD.
double LoudShare(const std::vector<std::uint8_t>& samples) {
    std::size_t loud = 0;
    for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
        const auto sample = static_cast<std::int16_t>(samples[i] | samples[i + 1] << 8);
        loud += sample >= 0x6000 || sample <= -0x6000;
    }
    return samples.empty() ? 0.0 : static_cast<double>(loud) / static_cast<double>(samples.size() / 2);
}

// The sounds are seconds long, so that each is still playing when it is looked at.
TEST_F(SoundTest, PlayReplaceAndStopOnDummyDevice) {
    ASSERT_TRUE(kelmaro::testing_support::WaitForSoundDevice(audio)) << "the dummy driver should give a device";
    const auto first = SquareWaveWav(3000);
    const auto second = SquareWaveWav(2000);
    EXPECT_TRUE(EffectNowPlaying(audio).empty());
    audio.PlayWavFromMemory(first.data(), first.size());
    EXPECT_NEAR(EffectNowPlaying(audio).size(), DeviceBytes(3000), DeviceBytes(30));
    audio.PlayWavFromMemory(second.data(), second.size());
    EXPECT_NEAR(EffectNowPlaying(audio).size(), DeviceBytes(2000), DeviceBytes(20)) << "not replaced";
    audio.PlayWavFromMemory(nullptr, 0);
    EXPECT_TRUE(EffectNowPlaying(audio).empty()) << "not stopped";
    audio.PlayWavFromMemory(nullptr, 0);
    EXPECT_TRUE(EffectNowPlaying(audio).empty());
    audio.PlayWavFromMemory(second.data(), second.size());
    ASSERT_TRUE(WaitForMixedSound(20));
    const auto playing = EffectNowPlaying(audio);
    EXPECT_NEAR(playing.size(), DeviceBytes(2000), DeviceBytes(20));
    EXPECT_GT(LoudShare(playing), 0.8);
}

// An effect that opens the closed device is played at its own rate: its
// samples reach the mixer unchanged, only doubled for the two channels, so
// that nothing is resampled while it plays.
TEST_F(SoundTest, AnEffectOpensTheDeviceAtItsOwnRate) {
    for (const int rate : {22050, 44100, 11025}) {
        const auto wav = SquareWaveWav(1000, rate);
        audio.PlayWavFromMemory(wav.data(), wav.size());
        std::vector<std::uint8_t> playing;
        ASSERT_TRUE(WaitUntil([&] { return !(playing = EffectNowPlaying(audio)).empty(); })) << rate << " Hz";
        // Every frame of the device holds the file's sample in both channels
        // (give or take the last bit of SDL's conversion through floats).
        const auto sampleAt = [](const std::vector<std::uint8_t>& bytes, std::size_t i) {
            return static_cast<std::int16_t>(bytes[2 * i] | bytes[2 * i + 1] << 8);
        };
        const std::vector<std::uint8_t> file(wav.begin() + 44, wav.end());
        ASSERT_EQ(playing.size(), 2 * file.size()) << rate << " Hz: resampled";
        int worst = 0;
        for (std::size_t i = 0; i < file.size() / 2; ++i)
            for (std::size_t channel = 0; channel < 2; ++channel)
                worst = std::max(worst, std::abs(sampleAt(playing, 2 * i + channel) - sampleAt(file, i)));
        EXPECT_LE(worst, 1) << rate << " Hz";
        audio.Shutdown();
    }
}

// The sound keeps a copy of its own: whatever the caller does with its
// buffer afterwards, the samples playing stay those of the square wave.
TEST_F(SoundTest, CallerMayFreeOrOverwriteBufferWhilePlaying) {
    ASSERT_TRUE(kelmaro::testing_support::WaitForSoundDevice(audio));
    std::vector<std::uint8_t> playing;
    {
        auto wav = std::make_unique<std::vector<std::uint8_t>>(SquareWaveWav(2000));
        audio.PlayWavFromMemory(wav->data(), wav->size());
        playing = EffectNowPlaying(audio);
        std::fill(wav->begin(), wav->end(), 0xCD);
    }
    ASSERT_TRUE(WaitForMixedSound(50));
    EXPECT_GT(LoudShare(playing), 0.8);
    EXPECT_TRUE(EffectNowPlaying(audio) == playing) << "the sound changed with the caller's freed buffer";

    auto replaced = SquareWaveWav(2500);
    audio.PlayWavFromMemory(replaced.data(), replaced.size());
    playing = EffectNowPlaying(audio);
    replaced.assign(8, 0);
    replaced.shrink_to_fit();
    ASSERT_TRUE(WaitForMixedSound(50));
    EXPECT_NEAR(playing.size(), DeviceBytes(2500), DeviceBytes(25));
    EXPECT_TRUE(EffectNowPlaying(audio) == playing) << "the sound changed with the caller's shrunk buffer";
}

// Data that is no playable WAV stops the sound playing and plays nothing, at
// once: the call decodes the data before it returns.
TEST_F(SoundTest, UnplayableDataPlaysNothing) {
    ASSERT_TRUE(kelmaro::testing_support::WaitForSoundDevice(audio));
    const auto good = SquareWaveWav(2000);
    std::vector<std::uint8_t> garbage(1000, 0x5A);
    auto truncated = SquareWaveWav(100);
    truncated.resize(30);  // header cut off inside "fmt "
    struct Bad {
        const char* name;
        const std::vector<std::uint8_t>& data;
        std::size_t size;
    };
    for (const Bad& bad : {Bad{"garbage", garbage, garbage.size()}, Bad{"truncated", truncated, truncated.size()},
                           Bad{"no bytes", garbage, 0}}) {
        audio.PlayWavFromMemory(good.data(), good.size());
        ASSERT_FALSE(EffectNowPlaying(audio).empty());
        audio.PlayWavFromMemory(bad.data.data(), bad.size);
        EXPECT_TRUE(EffectNowPlaying(audio).empty()) << bad.name;
    }
}

// A data chunk that claims more bytes than follow plays the ones there.
TEST_F(SoundTest, AShortDataChunkPlaysWhatIsThere) {
    ASSERT_TRUE(kelmaro::testing_support::WaitForSoundDevice(audio));
    auto wrongLength = SquareWaveWav(2000);
    wrongLength[40] = 0xFF;  // the data chunk's length: far more than follow
    wrongLength[43] = 0x7F;
    audio.PlayWavFromMemory(wrongLength.data(), wrongLength.size());
    const auto playing = EffectNowPlaying(audio);
    EXPECT_NEAR(playing.size(), DeviceBytes(2000), DeviceBytes(20));
    EXPECT_GT(LoudShare(playing), 0.8);
}

// The system ends the game with SIGTERM (at logout, on shutdown) and a
// terminal with SIGINT; an open device must not take those signals over.
TEST_F(SoundTest, OpenDeviceLeavesTheStopSignalsAlone) {
    for (int signal : {SIGTERM, SIGINT}) {
        struct sigaction before{};
        sigaction(signal, nullptr, &before);
        ASSERT_TRUE(kelmaro::testing_support::WaitForSoundDevice(audio));
        struct sigaction open{};
        sigaction(signal, nullptr, &open);
        EXPECT_EQ(open.sa_handler, before.sa_handler) << "signal " << signal;
        audio.Shutdown();
    }
}

TEST_F(SoundTest, MusicPlayerWithoutDeviceDoesNothing) {
    platform::MediaPlayer player(audio);
    player.Play();
    EXPECT_FALSE(player.Playing());
    player.Stop();
}

// Restored afterwards, so that other cases keep the dummy driver.
using kelmaro::testing_support::ScopedEnv;

// A device that cannot be opened shows no box: the game goes on silently. Why
// is kept, in SDL's words, and written once to the standard error, also when
// a later opening finds the same.
TEST_F(SoundTest, ADeviceThatCannotBeOpenedSaysWhyOnceOnTheStandardError) {
    QTemporaryDir dir;
    struct Case {
        const char* driver;
        std::string output;  // where the disk driver writes
        std::string what;
        std::string named;  // what SDL's reason names
    };
    const Case cases[] = {
        {"no-such-driver", "", "Unable to start the audio system", "no-such-driver"},
        {"disk", dir.filePath("missing/out.raw").toStdString(), "Unable to open the audio device",
         dir.filePath("missing/out.raw").toStdString()},
    };
    const auto wav = SquareWaveWav(50);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.driver);
        ScopedEnv driver("SDL_AUDIODRIVER", c.driver);
        ScopedEnv output("SDL_DISKAUDIOFILE", c.output);
        ::testing::internal::CaptureStderr();
        EXPECT_FALSE(kelmaro::testing_support::WaitForSoundDevice(audio));
        audio.PlayWavFromMemory(wav.data(), wav.size());
        audio.Shutdown();
        EXPECT_FALSE(kelmaro::testing_support::WaitForSoundDevice(audio));
        const std::string written = ::testing::internal::GetCapturedStderr();

        const std::optional<kelmaro::Failure> failure = audio.DeviceFailure();
        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(failure->What, c.what);
        EXPECT_NE(failure->Reason.English().find(c.named), std::string::npos) << failure->Reason;
        EXPECT_EQ(written, "kelmaro: " + failure->Message() + ".\n");
        audio.Shutdown();
    }
    ASSERT_TRUE(kelmaro::testing_support::WaitForSoundDevice(audio));
    EXPECT_FALSE(audio.DeviceFailure().has_value()) << "the dummy device opens";
}

// A track that starts like a WAV file but that the mixer cannot read is
// found only once the device is open, on the sound's own thread: no box, but
// the mixer's reason is kept and written to the standard error.
TEST_F(SoundTest, ATrackTheMixerRefusesSaysWhyOnTheStandardError) {
    QTemporaryDir dir;
    const std::string track = dir.filePath("Theme.wav").toStdString();
    const char bytes[] = "RIFF\x20\x00\x00\x00WAVEjunk that is no chunk at all";
    std::ofstream(track, std::ios::binary).write(bytes, sizeof bytes - 1);
    platform::MediaPlayer player(audio);
    ::testing::internal::CaptureStderr();
    player.Open(track);
    player.Play();
    ASSERT_TRUE(kelmaro::testing_support::WaitForSoundDevice(audio));
    EXPECT_TRUE(WaitUntil([&] { return player.TrackFailure().has_value(); }));
    const std::string written = ::testing::internal::GetCapturedStderr();

    const std::optional<kelmaro::Failure> failure = player.TrackFailure();
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->What, "Failed to load " + track);
    EXPECT_FALSE(failure->Reason.empty());
    EXPECT_EQ(written, "kelmaro: " + failure->Message() + ".\n");
    EXPECT_FALSE(player.Playing());
}

std::vector<char> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool AllZero(std::vector<char>::const_iterator from, std::vector<char>::const_iterator to) {
    return std::all_of(from, to, [](char b) { return b == 0; });
}

// SDL's disk driver writes the mixed output to a file: proof that the sound
// really reaches the device, and that stopping keeps it silent.
class DiskSoundTest : public SoundTest {
public:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        output_ = dir_.filePath("out.raw").toStdString();
    }
    QTemporaryDir dir_;
    std::string output_;
    ScopedEnv driver_{"SDL_AUDIODRIVER", "disk"};
    std::unique_ptr<ScopedEnv> file_;

    void UseOutput() { file_ = std::make_unique<ScopedEnv>("SDL_DISKAUDIOFILE", output_); }
};

TEST_F(DiskSoundTest, PlayedWavReachesTheOutput) {
    UseOutput();
    ASSERT_TRUE(kelmaro::testing_support::WaitForSoundDevice(audio));
    const auto wav = SquareWaveWav(200);
    audio.PlayWavFromMemory(wav.data(), wav.size());
    ASSERT_TRUE(WaitForMixedSound(300));
    audio.Shutdown();
    const auto output = ReadAll(output_);
    EXPECT_FALSE(AllZero(output.begin(), output.end()));
}

// Plays a long sound, interrupts it after a moment and lets the device run
// on; the output must have sounded and then fallen silent.
void ExpectSilentAfter(DiskSoundTest& test, const std::function<void()>& interrupt) {
    test.UseOutput();
    ASSERT_TRUE(kelmaro::testing_support::WaitForSoundDevice(test.audio));
    const auto wav = SquareWaveWav(2000);
    test.audio.PlayWavFromMemory(wav.data(), wav.size());
    ASSERT_TRUE(WaitForMixedSound(150));
    interrupt();
    ASSERT_TRUE(WaitForMixedSound(350));
    test.audio.Shutdown();

    const auto output = ReadAll(test.output_);
    // 16 KiB is about the last 90 ms of 44.1 kHz 16-bit stereo output.
    const std::size_t tail = 16 * 1024;
    ASSERT_GT(output.size(), 2 * tail);
    EXPECT_FALSE(AllZero(output.begin(), output.end() - tail)) << "the sound never played";
    EXPECT_TRUE(AllZero(output.end() - tail, output.end())) << "still sounding after the interruption";
}

TEST_F(DiskSoundTest, NullStopsTheSound) {
    ExpectSilentAfter(*this, [this] { audio.PlayWavFromMemory(nullptr, 0); });
}

TEST_F(DiskSoundTest, NewSoundReplacesTheOneStillPlaying) {
    const auto shortWav = SquareWaveWav(50);
    ExpectSilentAfter(*this, [&] { audio.PlayWavFromMemory(shortWav.data(), shortWav.size()); });
}

TEST_F(DiskSoundTest, UnplayableDataLeavesTheOutputSilent) {
    UseOutput();
    ASSERT_TRUE(kelmaro::testing_support::WaitForSoundDevice(audio));
    const std::vector<std::uint8_t> garbage(2000, 0x5A);
    audio.PlayWavFromMemory(garbage.data(), garbage.size());
    ASSERT_TRUE(WaitForMixedSound(200));
    audio.Shutdown();

    const auto output = ReadAll(output_);
    ASSERT_FALSE(output.empty()) << "the device wrote nothing at all";
    EXPECT_TRUE(AllZero(output.begin(), output.end()));
}

// An open device runs its thread even for silence, so it rests (closes)
// once nothing has played for a while, never while an effect still sounds;
// the next effect opens it again and is heard. The disk driver starts a
// new file when the device opens again, so its sound proves the effect
// played on the reopened device.
TEST_F(DiskSoundTest, DeviceRestsWhenSilentAndWakesForTheNextEffect) {
    UseOutput();
    ASSERT_TRUE(kelmaro::testing_support::WaitForSoundDevice(audio));
    const int longMs = platform::DeviceRestAfterMs + 1000;
    const auto longWav = SquareWaveWav(longMs);
    audio.PlayWavFromMemory(longWav.data(), longWav.size());
    // Looked at until the effect has ended, past the first rest time. A
    // device closed under the effect would end it too: its state tells.
    bool closedWhilePlaying = false;
    ASSERT_TRUE(WaitUntil(
        [&] {
            const bool playing = !EffectNowPlaying(audio).empty();  // a copy of its samples: looked at now and then
            closedWhilePlaying |= !audio.DeviceOpen();
            return !playing;
        },
        kelmaro::testing_support::WaitDeadline, std::chrono::milliseconds(20)));
    EXPECT_FALSE(closedWhilePlaying) << "closed while the effect still played";

    EXPECT_TRUE(WaitUntil([&] { return !audio.DeviceOpen(); })) << "still open long after the effect ended";

    const auto wav = SquareWaveWav(200);
    audio.PlayWavFromMemory(wav.data(), wav.size());
    ASSERT_TRUE(WaitUntil([&] { return audio.DeviceOpen(); }));
    ASSERT_TRUE(WaitForMixedSound(300));
    audio.Shutdown();
    const auto output = ReadAll(output_);
    EXPECT_FALSE(AllZero(output.begin(), output.end())) << "the effect that woke the device was not heard";
}

}  // namespace
