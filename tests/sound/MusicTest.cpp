#include "sound/SoundMenu.h"

#include <gtest/gtest.h>

#include "platform/Sound.h"
#include "settings/Options.h"
#include "tests/sound/SoundFixtures.h"

namespace kelmaro {
namespace {

using soundtest::Wait;

// A music track much shorter than the waits below, so that sound after its
// end proves that it loops.
constexpr int TrackMs = 200;
constexpr int TrackLevel = 5000;

class MusicTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ShutdownSound();
        Options = TOptionsRec{};
        soundtest::WriteFile(folder_.Path() / "Music" / "Theme.wav", soundtest::SineWav(TrackLevel, TrackMs));
    }
    void TearDown() override {
        platform::ShutdownSound();
        Options = TOptionsRec{};
    }

    soundtest::GameFolder folder_;
    platform::MediaPlayer player_;
};

TEST_F(MusicTest, MusicOnAtStartUpLoopsAndStopAndPlayPauseAndResumeIt) {
    soundtest::DiskRecorder recorder(folder_.Path());
    Options.MusicEnabled = true;
    StartSoundAndMusic(player_, folder_.AppDir());  // opens the device in the background
    ASSERT_TRUE(platform::SoundAvailable());        // waits for it
    EXPECT_TRUE(player_.IsOpen());
    Wait(300);
    player_.Stop();  // the pause
    Wait(300);
    player_.Play();  // the resume
    Wait(300);
    const auto output = recorder.Finish();

    EXPECT_GE(soundtest::PeakBetween(output, 750, 650), TrackLevel * 9 / 10) << "no music after the track's end";
    EXPECT_EQ(soundtest::PeakBetween(output, 500, 400), 0) << "music while paused";
    EXPECT_GE(soundtest::PeakOfTail(output, 100), TrackLevel * 9 / 10) << "no music after the resume";
}

TEST_F(MusicTest, MenuSwitchesMusicOffAndOn) {
    soundtest::DiskRecorder recorder(folder_.Path());
    StartSoundAndMusic(player_, folder_.AppDir());
    ASSERT_TRUE(platform::SoundAvailable());
    Wait(150);
    EXPECT_TRUE(ToggleMusic(player_));
    Wait(300);
    EXPECT_FALSE(ToggleMusic(player_));
    Wait(200);
    const auto output = recorder.Finish();

    EXPECT_EQ(soundtest::PeakBetween(output, 1000, 550), 0) << "music before it was switched on";
    EXPECT_GT(soundtest::PeakBetween(output, 450, 250), 0) << "no music after switching it on";
    EXPECT_EQ(soundtest::PeakOfTail(output, 100), 0) << "music after switching it off";
}

// Music keeps the device open; stopped, it lets the device rest, and Play
// wakes the device and the music with it.
TEST_F(MusicTest, StoppedMusicLetsTheDeviceRestAndPlayWakesIt) {
    soundtest::DiskRecorder recorder(folder_.Path());
    Options.MusicEnabled = true;
    StartSoundAndMusic(player_, folder_.AppDir());
    ASSERT_TRUE(platform::SoundAvailable());
    Wait(platform::DeviceRestAfterMs + 500);
    EXPECT_TRUE(platform::SoundDeviceOpen()) << "closed while the music played";

    player_.Stop();
    Wait(platform::DeviceRestAfterMs + 500);
    EXPECT_FALSE(platform::SoundDeviceOpen()) << "stopped music kept the device open";
    EXPECT_TRUE(player_.IsOpen());

    player_.Play();
    Wait(400);
    EXPECT_TRUE(platform::SoundDeviceOpen());
    EXPECT_GE(soundtest::PeakOfTail(recorder.Finish(), 100), TrackLevel * 9 / 10) << "no music after the rest";
}

TEST_F(MusicTest, WithoutTrackPlayAndStopDoNothing) {
    soundtest::DiskRecorder recorder(folder_.Path());
    ASSERT_TRUE(recorder.Open());
    player_.Open(folder_.AppDir() + "Music/Missing.wav");
    player_.Play();
    Wait(100);
    player_.Stop();
    player_.Play();
    Wait(100);
    EXPECT_FALSE(player_.IsOpen());
    EXPECT_EQ(soundtest::Peak(recorder.Finish()), 0);
}

TEST_F(MusicTest, WithoutDeviceTheGameGoesOnSilently) {
    soundtest::ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    Options.MusicEnabled = true;
    StartSoundAndMusic(player_, folder_.AppDir());
    const auto wav = soundtest::SineWav(1000, 50);
    platform::PlayWavFromMemory(wav.data(), wav.size());
    player_.Stop();
    player_.Play();
    EXPECT_FALSE(platform::SoundAvailable());
    EXPECT_FALSE(player_.IsOpen());
    player_.Stop();
    player_.Play();
}

}  // namespace
}  // namespace kelmaro
