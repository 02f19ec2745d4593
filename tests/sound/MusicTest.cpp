#include "sound/SoundMenu.h"

#include <gtest/gtest.h>

#include <QString>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/Dialogs.h"
#include "platform/Sound.h"
#include "settings/Options.h"
#include "tests/sound/SoundFixtures.h"
#include "tests/support/CannotRun.h"
#include "tests/support/ReadOnlyPlaces.h"
#include "tests/support/SoundDevice.h"
#include "tests/support/TestDialogs.h"

namespace kelmaro {
namespace {

namespace fs = std::filesystem;
using testing_support::WaitForMixedSound;
using testing_support::WaitUntil;

// A music track much shorter than the waits below, so that sound after its
// end proves that it loops. The waits are for the mixer to have mixed so much
// sound; the recording's windows count back from its end in the same sound.
constexpr int TrackMs = 200;
constexpr int TrackLevel = 5000;

class MusicTest : public ::testing::Test {
protected:
    void SetUp() override {
        soundtest::WriteFile(folder_.Path() / "Music" / "Theme.wav", soundtest::SineWav(TrackLevel, TrackMs));
    }
    void TearDown() override { audio_.Shutdown(); }

public:  // for the helpers below
    soundtest::GameFolder folder_;
    platform::SoundSystem audio_;
    platform::MediaPlayer player_{audio_};
    TOptionsRec options_;
};

TEST_F(MusicTest, MusicOnAtStartUpLoopsAndStopAndPlayPauseAndResumeIt) {
    soundtest::DiskRecorder recorder(audio_, folder_.Path());
    options_.MusicEnabled = true;
    StartSoundAndMusic(player_, folder_.AppDir(), options_);            // opens the device in the background
    ASSERT_TRUE(kelmaro::testing_support::WaitForSoundDevice(audio_));  // waits for it
    ASSERT_TRUE(WaitForMixedSound(300));
    player_.Stop();  // the pause
    ASSERT_TRUE(WaitForMixedSound(300));
    player_.Play();  // the resume
    ASSERT_TRUE(WaitForMixedSound(300));
    const auto output = recorder.Finish();

    EXPECT_GE(soundtest::PeakBetween(output, 750, 650), TrackLevel * 9 / 10) << "no music after the track's end";
    EXPECT_EQ(soundtest::PeakBetween(output, 500, 400), 0) << "music while paused";
    EXPECT_GE(soundtest::PeakOfTail(output, 100), TrackLevel * 9 / 10) << "no music after the resume";
}

// No effect plays here: all that sounds is the music.
TEST_F(MusicTest, MenuSwitchesMusicOnAndOffWithoutAGame) {
    soundtest::DiskRecorder recorder(audio_, folder_.Path());
    StartSoundAndMusic(player_, folder_.AppDir(), options_);
    ASSERT_TRUE(kelmaro::testing_support::WaitForSoundDevice(audio_));
    ASSERT_TRUE(WaitForMixedSound(150));
    EXPECT_TRUE(ToggleMusic(options_, player_, folder_.AppDir(), false));
    ASSERT_TRUE(WaitForMixedSound(300));
    EXPECT_FALSE(ToggleMusic(options_, player_, folder_.AppDir(), false));
    ASSERT_TRUE(WaitForMixedSound(200));
    const auto output = recorder.Finish();

    EXPECT_EQ(soundtest::PeakBetween(output, 1000, 550), 0) << "music before it was switched on";
    EXPECT_GT(soundtest::PeakBetween(output, 450, 250), 0) << "no music after switching it on";
    EXPECT_EQ(soundtest::PeakOfTail(output, 100), 0) << "music after switching it off";
}

// Music keeps the device open; stopped, it lets the device rest, and Play
// wakes the device and the music with it.
TEST_F(MusicTest, StoppedMusicLetsTheDeviceRestAndPlayWakesIt) {
    soundtest::DiskRecorder recorder(audio_, folder_.Path());
    options_.MusicEnabled = true;
    StartSoundAndMusic(player_, folder_.AppDir(), options_);
    ASSERT_TRUE(kelmaro::testing_support::WaitForSoundDevice(audio_));
    // Mixed sound never runs ahead of the clock: the rest time has passed.
    ASSERT_TRUE(WaitForMixedSound(platform::DeviceRestAfterMs + 500));
    EXPECT_TRUE(audio_.DeviceOpen()) << "closed while the music played";

    player_.Stop();
    EXPECT_TRUE(WaitUntil([&] { return !audio_.DeviceOpen(); })) << "stopped music kept the device open";

    player_.Play();
    ASSERT_TRUE(WaitUntil([&] { return audio_.DeviceOpen(); }));
    ASSERT_TRUE(WaitForMixedSound(400));
    EXPECT_GE(soundtest::PeakOfTail(recorder.Finish(), 100), TrackLevel * 9 / 10) << "no music after the rest";
}

// Music alone plays on the device's long buffer. A game about to start
// (PrepareDevice) and an effect each get it the effects' short one: the
// device opens again (the disk driver starts a new file), the music goes on
// where it was, and the effect is heard.
void ExpectTheDeviceOpensAgainForEffects(MusicTest& test, const std::function<void()>& effectsCome, int expectedPeak) {
    soundtest::DiskRecorder recorder(test.audio_, test.folder_.Path());
    test.options_.MusicEnabled = true;
    StartSoundAndMusic(test.player_, test.folder_.AppDir(), test.options_);
    ASSERT_TRUE(WaitUntil([&] { return test.audio_.DeviceOpen(); }));
    // Open already, for the music alone: this only hooks the mixing counter.
    ASSERT_TRUE(kelmaro::testing_support::WaitForSoundDevice(test.audio_));
    ASSERT_TRUE(WaitForMixedSound(200));
    effectsCome();
    ASSERT_TRUE(WaitForMixedSound(300));
    const auto output = recorder.Finish();
    EXPECT_LT(output.size() / 88.2, 450) << "the device did not open again";
    EXPECT_GE(soundtest::PeakOfTail(output, 100), expectedPeak) << "not heard after the device opened again";
}

TEST_F(MusicTest, AGameAboutToStartGivesTheMusicTheEffectsBuffer) {
    ExpectTheDeviceOpensAgainForEffects(*this, [this] { audio_.PrepareDevice(); }, TrackLevel * 9 / 10);
}

TEST_F(MusicTest, AnEffectWhileTheMusicPlaysAloneIsHeard) {
    const auto effect = soundtest::SineWav(20000, 1000);
    ExpectTheDeviceOpensAgainForEffects(
        *this, [&] { audio_.PlayWavFromMemory(effect.data(), effect.size()); }, 20000 * 9 / 10);
}

TEST_F(MusicTest, WithoutTrackPlayAndStopDoNothing) {
    soundtest::DiskRecorder recorder(audio_, folder_.Path());
    ASSERT_TRUE(recorder.Open());
    player_.Open(folder_.AppDir() + "Music/Missing.wav");
    player_.Play();
    ASSERT_TRUE(WaitForMixedSound(100));
    player_.Stop();
    player_.Play();
    ASSERT_TRUE(WaitForMixedSound(100));
    EXPECT_EQ(soundtest::Peak(recorder.Finish()), 0);
}

TEST_F(MusicTest, WithoutDeviceTheGameGoesOnSilently) {
    soundtest::ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    options_.MusicEnabled = true;
    StartSoundAndMusic(player_, folder_.AppDir(), options_);
    const auto wav = soundtest::SineWav(1000, 50);
    audio_.PlayWavFromMemory(wav.data(), wav.size());
    player_.Stop();
    player_.Play();
    EXPECT_FALSE(kelmaro::testing_support::WaitForSoundDevice(audio_));
    player_.Stop();
    player_.Play();
}

// The mixer tells the formats apart by their content, so an OGG file put in
// the theme's place plays as well.
TEST_F(MusicTest, AnOggFileInTheThemesPlacePlays) {
    soundtest::WriteFile(folder_.Path() / "Music" / "Theme.wav", soundtest::SineOgg(TrackLevel, 1000));
    soundtest::DiskRecorder recorder(audio_, folder_.Path());
    ASSERT_TRUE(recorder.Open());
    EXPECT_TRUE(ToggleMusic(options_, player_, folder_.AppDir(), false));
    ASSERT_TRUE(WaitForMixedSound(400));
    EXPECT_GE(soundtest::PeakOfTail(recorder.Finish(), 100), TrackLevel * 8 / 10);
}

// A track that cannot be played is reported when the music is switched on,
// once: the pause's Stop and Play ask nothing. The switch stays on and all
// stays silent; the next switch-on looks again and plays a track put there.
TEST_F(MusicTest, SwitchingOnWithoutAPlayableTrackSaysSoOnceAndTheGameGoesOnSilently) {
    struct TrackCase {
        const char* name;
        std::function<void(const fs::path& track)> arrange;
        std::string told;  // what follows the path
    };
    testing_support::ReadOnlyPlaces places;
    std::string cannotRun;
    const std::vector<TrackCase> cases = {
        {"missing", [](const fs::path& track) { fs::remove(track); }, " (File doesn't exist)."},
        {"folder in its place",
         [](const fs::path& track) {
             fs::remove(track);
             fs::create_directories(track);
         },
         " (File doesn't exist): Is a directory."},
        {"empty", [](const fs::path& track) { soundtest::WriteFile(track, {}); }, ": File is empty."},
        {"neither WAV nor OGG",
         [](const fs::path& track) { soundtest::WriteFile(track, {'I', 'D', '3', 4, 0, 0, 0, 0, 0, 0}); },
         ": Neither a WAV nor an OGG file."},
        {"no channels",
         [](const fs::path& track) {
             std::vector<std::uint8_t> bytes = soundtest::SineWav(TrackLevel, TrackMs);
             bytes[22] = 0;  // the format chunk's channels
             soundtest::WriteFile(track, bytes);
         },
         ": The WAV file has 0 channels at 44100 Hz, which no sound device plays."},
        {"no sound data",
         [](const fs::path& track) {
             std::vector<std::uint8_t> bytes = soundtest::SineWav(TrackLevel, TrackMs);
             bytes.resize(44);
             bytes[40] = bytes[41] = bytes[42] = bytes[43] = 0;  // the data chunk's size
             soundtest::WriteFile(track, bytes);
         },
         ": The WAV file holds no sound data."},
        // Last: as root, the rest of the case runs as an ordinary player.
        {"unreadable",
         [&](const fs::path& track) { cannotRun = places.MakeUnreadable(track.string(), folder_.AppDir()); },
         ": Permission denied."},
    };

    std::vector<std::string> messages;
    testing_support::DialogStandIn responder;
    responder.message = [&](const QString& text, platform::MsgDlgType type, platform::MsgDlgButtons) {
        EXPECT_EQ(type, platform::MsgDlgType::Error);
        messages.push_back(text.toStdString());
        return platform::ModalResult::OK;
    };
    const fs::path track = folder_.Path() / "Music" / "Theme.wav";
    const auto good = soundtest::SineWav(TrackLevel, TrackMs);
    soundtest::DiskRecorder recorder(audio_, folder_.Path());
    ASSERT_TRUE(recorder.Open());

    for (const TrackCase& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        fs::remove_all(track);
        soundtest::WriteFile(track, good);
        c.arrange(track);
        if (!cannotRun.empty()) KELMARO_CANNOT_RUN(cannotRun);
        EXPECT_TRUE(ToggleMusic(options_, player_, folder_.AppDir(), false));
        EXPECT_EQ(messages,
                  std::vector<std::string>{"Failed to load " + folder_.AppDir() + "Music/Theme.wav" + c.told});
        player_.Stop();  // a pause and its resume
        player_.Play();
        EXPECT_FALSE(player_.Playing());
        EXPECT_EQ(messages.size(), 1u);
        EXPECT_FALSE(ToggleMusic(options_, player_, folder_.AppDir(), false));
    }
    places.Restore();
    ASSERT_TRUE(WaitForMixedSound(200));

    messages.clear();
    fs::remove_all(track);
    soundtest::WriteFile(track, good);
    EXPECT_TRUE(ToggleMusic(options_, player_, folder_.AppDir(), false));
    ASSERT_TRUE(WaitForMixedSound(300));
    const auto output = recorder.Finish();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(soundtest::PeakBetween(output, 1000, 350), 0) << "sound without a playable track";
    EXPECT_GE(soundtest::PeakOfTail(output, 100), TrackLevel * 9 / 10) << "the track put in place did not play";
}

// The mixer's readers of a WAV file's texts and loop points trust what the
// chunks claim, and read past their ends: it is shown the format and the
// sound data alone, so a track whose other chunks lie plays all the same.
TEST_F(MusicTest, AWavTrackWhoseOtherChunksLiePlays) {
    std::vector<std::uint8_t> bytes = soundtest::SineWav(TrackLevel, TrackMs);
    const auto chunk = [&](const char(&name)[5], std::uint32_t claimed, std::vector<std::uint8_t> body) {
        bytes.insert(bytes.end(), name, name + 4);
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(claimed >> (8 * i)));
        bytes.insert(bytes.end(), body.begin(), body.end());
    };
    chunk("LIST", 16, {'I', 'N', 'F', 'O', 'I', 'N', 'A', 'M', 4, 0, 0, 0, 'T', 'u', 'n', 'e'});  // no NUL
    std::vector<std::uint8_t> sampler(36, 0);
    sampler[28] = 0x01, sampler[31] = 0x0F;  // 251 million loops, none of them there
    chunk("smpl", 36, sampler);
    chunk("smpl", 12, std::vector<std::uint8_t>(12, 0xFF));  // shorter than a sampler chunk's header
    chunk("junk", 0xFFFFFFF0, {1, 2, 3});                    // claims 4 GB
    const auto riffBytes = static_cast<std::uint32_t>(bytes.size() - 8);
    for (int i = 0; i < 4; ++i) bytes[4 + i] = static_cast<std::uint8_t>(riffBytes >> (8 * i));
    soundtest::WriteFile(folder_.Path() / "Music" / "Theme.wav", bytes);

    std::vector<std::string> messages;
    testing_support::DialogStandIn responder;
    responder.message = [&](const QString& text, platform::MsgDlgType, platform::MsgDlgButtons) {
        messages.push_back(text.toStdString());
        return platform::ModalResult::OK;
    };
    soundtest::DiskRecorder recorder(audio_, folder_.Path());
    ASSERT_TRUE(recorder.Open());
    EXPECT_TRUE(ToggleMusic(options_, player_, folder_.AppDir(), false));
    ASSERT_TRUE(WaitForMixedSound(2 * TrackMs));
    EXPECT_TRUE(messages.empty());
    EXPECT_GE(soundtest::PeakOfTail(recorder.Finish(), 100), TrackLevel * 9 / 10);
}

}  // namespace
}  // namespace kelmaro
