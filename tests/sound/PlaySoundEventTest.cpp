#include "sound/Sounds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "settings/Options.h"
#include "sound/SoundEvent.h"
#include "sound/SoundMenu.h"
#include "tests/sound/SoundFixtures.h"
#include "tests/support/SoundDevice.h"

namespace kelmaro {
namespace {

using testing_support::WaitForMixedSound;

// Every event's sound is a long sine of its own level, so the recording tells
// which buffer sounded: level n (1 to 6, in the order of AllSoundEvents) peaks
// at n * LevelStep. Two sounds mixed together would peak above 6 steps.
constexpr int LevelStep = 3000;

int LevelOf(int peak) { return static_cast<int>(std::lround(static_cast<double>(peak) / LevelStep)); }

class PlaySoundEventTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (std::size_t i = 0; i < sounds_.size(); ++i)
            sounds_[i] = soundtest::SineWav(LevelStep * static_cast<int>(i + 1), 1500);
        ASSERT_TRUE(recorder_.Open());
    }
    void TearDown() override { FreeSounds(audio_, sounds_); }

    soundtest::GameFolder folder_;
    platform::SoundSystem audio_;
    soundtest::DiskRecorder recorder_{audio_, folder_.Path()};
    SoundBuffers sounds_;
    TOptionsRec options_;
};

struct EventCase {
    const char* label;
    SoundEvent event;
    void (*arrange)(TOptionsRec&);
    int level;  // 0 for silence
};

void PrintTo(const EventCase& c, std::ostream* os) { *os << c.label; }

void AllOn(TOptionsRec&) {}

const EventCase EventCases[] = {
    {"RotateOn", SoundEvent::Rotate, AllOn, 1},
    {"PlaceOn", SoundEvent::Place, AllOn, 2},
    {"DropOn", SoundEvent::Drop, AllOn, 3},
    {"ZapOn", SoundEvent::Zap, AllOn, 4},
    {"LevelOn", SoundEvent::Level, AllOn, 5},
    {"ClearOn", SoundEvent::Clear, AllOn, 6},
    {"RotateOff", SoundEvent::Rotate, [](TOptionsRec& o) { o.SoundRotate = false; }, 0},
    {"PlaceOff", SoundEvent::Place, [](TOptionsRec& o) { o.SoundPlace = false; }, 0},
    {"DropOff", SoundEvent::Drop, [](TOptionsRec& o) { o.SoundDrop = false; }, 0},
    {"ZapOff", SoundEvent::Zap, [](TOptionsRec& o) { o.SoundZap = false; }, 0},
    {"LevelOff", SoundEvent::Level, [](TOptionsRec& o) { o.SoundLevel = false; }, 0},
    {"ClearOff", SoundEvent::Clear, [](TOptionsRec& o) { o.SoundClear = false; }, 0},
    // Only the event's own switch matters.
    {"ZapOnOthersOff", SoundEvent::Zap,
     [](TOptionsRec& o) { o.SoundRotate = o.SoundPlace = o.SoundDrop = o.SoundLevel = o.SoundClear = false; }, 4},
};

class EventSwitchTest : public PlaySoundEventTest, public ::testing::WithParamInterface<EventCase> {};

TEST_P(EventSwitchTest, OnlyAnEventSwitchedOnReachesTheOutput) {
    GetParam().arrange(options_);
    PlaySoundEvent(audio_, sounds_, GetParam().event, options_);
    ASSERT_TRUE(WaitForMixedSound(150));
    EXPECT_EQ(LevelOf(soundtest::Peak(recorder_.Finish())), GetParam().level);
}

INSTANTIATE_TEST_SUITE_P(Events, EventSwitchTest, ::testing::ValuesIn(EventCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(PlaySoundEventTest, MasterSwitchOffSilencesAllSixUntilSwitchedOnAgain) {
    options_.SoundEnabled = false;
    for (const SoundEvent event : AllSoundEvents) {
        PlaySoundEvent(audio_, sounds_, event, options_);
        ASSERT_TRUE(WaitForMixedSound(30));
    }
    ASSERT_TRUE(WaitForMixedSound(50));
    EXPECT_TRUE(ToggleSoundEffects(options_));
    PlaySoundEvent(audio_, sounds_, SoundEvent::Drop, options_);
    ASSERT_TRUE(WaitForMixedSound(150));
    const auto output = recorder_.Finish();
    EXPECT_EQ(LevelOf(soundtest::Peak(output)), 3) << "nothing but Drop, after switching on";
}

TEST_F(PlaySoundEventTest, NewEffectCutsOffTheOneStillPlaying) {
    PlaySoundEvent(audio_, sounds_, SoundEvent::Zap, options_);
    ASSERT_TRUE(WaitForMixedSound(120));
    PlaySoundEvent(audio_, sounds_, SoundEvent::Clear, options_);
    ASSERT_TRUE(WaitForMixedSound(150));
    const auto output = recorder_.Finish();
    EXPECT_EQ(LevelOf(soundtest::Peak(output)), 6) << "Zap and Clear must never sound together";
    EXPECT_EQ(LevelOf(soundtest::PeakOfTail(output, 60)), 6) << "Clear sounds at the end";
}

TEST_F(PlaySoundEventTest, EmptyBufferOnlyStopsTheEffectStillPlaying) {
    sounds_[3].clear();  // a scheme without "Zap"
    PlaySoundEvent(audio_, sounds_, SoundEvent::Rotate, options_);
    ASSERT_TRUE(WaitForMixedSound(120));
    PlaySoundEvent(audio_, sounds_, SoundEvent::Zap, options_);
    ASSERT_TRUE(WaitForMixedSound(150));
    const auto output = recorder_.Finish();
    EXPECT_EQ(LevelOf(soundtest::Peak(output)), 1) << "Rotate should have sounded";
    EXPECT_EQ(soundtest::PeakOfTail(output, 60), 0) << "Rotate should have been cut off";
}

TEST_F(PlaySoundEventTest, BuffersMayBeReplacedOrFreedWhileTheyPlay) {
    PlaySoundEvent(audio_, sounds_, SoundEvent::Clear, options_);
    ASSERT_TRUE(WaitForMixedSound(60));
    sounds_[5] = soundtest::SineWav(LevelStep, 10);  // what a new scheme's LoadSounds does
    ASSERT_TRUE(WaitForMixedSound(60));
    FreeSounds(audio_, sounds_);  // what shutdown does; it also stops the effect
    ASSERT_TRUE(WaitForMixedSound(100));
    const auto output = recorder_.Finish();
    EXPECT_EQ(LevelOf(soundtest::Peak(output)), 6);
    EXPECT_EQ(soundtest::PeakOfTail(output, 40), 0);
}

}  // namespace
}  // namespace kelmaro
