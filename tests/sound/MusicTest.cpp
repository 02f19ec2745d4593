#include "sound/SoundMenu.h"

#include <gtest/gtest.h>

#include <QString>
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
using soundtest::Wait;

// A music track much shorter than the waits below, so that sound after its
// end proves that it loops.
constexpr int TrackMs = 200;
constexpr int TrackLevel = 5000;

class MusicTest : public ::testing::Test {
protected:
    void SetUp() override {
        soundtest::WriteFile(folder_.Path() / "Music" / "Theme.wav", soundtest::SineWav(TrackLevel, TrackMs));
    }
    void TearDown() override { audio_.Shutdown(); }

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

// No effect plays here: all that sounds is the music.
TEST_F(MusicTest, MenuSwitchesMusicOnAndOffWithoutAGame) {
    soundtest::DiskRecorder recorder(audio_, folder_.Path());
    StartSoundAndMusic(player_, folder_.AppDir(), options_);
    ASSERT_TRUE(kelmaro::testing_support::WaitForSoundDevice(audio_));
    Wait(150);
    EXPECT_TRUE(ToggleMusic(options_, player_, folder_.AppDir(), false));
    Wait(300);
    EXPECT_FALSE(ToggleMusic(options_, player_, folder_.AppDir(), false));
    Wait(200);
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
    Wait(platform::DeviceRestAfterMs + 500);
    EXPECT_TRUE(audio_.DeviceOpen()) << "closed while the music played";

    player_.Stop();
    Wait(platform::DeviceRestAfterMs + 500);
    EXPECT_FALSE(audio_.DeviceOpen()) << "stopped music kept the device open";

    player_.Play();
    Wait(400);
    EXPECT_TRUE(audio_.DeviceOpen());
    EXPECT_GE(soundtest::PeakOfTail(recorder.Finish(), 100), TrackLevel * 9 / 10) << "no music after the rest";
}

TEST_F(MusicTest, WithoutTrackPlayAndStopDoNothing) {
    soundtest::DiskRecorder recorder(audio_, folder_.Path());
    ASSERT_TRUE(recorder.Open());
    player_.Open(folder_.AppDir() + "Music/Missing.wav");
    player_.Play();
    Wait(100);
    player_.Stop();
    player_.Play();
    Wait(100);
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
    Wait(400);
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
    Wait(200);

    messages.clear();
    fs::remove_all(track);
    soundtest::WriteFile(track, good);
    EXPECT_TRUE(ToggleMusic(options_, player_, folder_.AppDir(), false));
    Wait(300);
    const auto output = recorder.Finish();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(soundtest::PeakBetween(output, 1000, 350), 0) << "sound without a playable track";
    EXPECT_GE(soundtest::PeakOfTail(output, 100), TrackLevel * 9 / 10) << "the track put in place did not play";
}

}  // namespace
}  // namespace kelmaro
