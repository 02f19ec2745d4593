#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "settings/FileReplace.h"
#include "settings/IniFile.h"
#include "settings/SettingsFile.h"
#include "tests/settings/LineEndings.h"
#include "tests/support/CannotRun.h"
#include "tests/support/FullDisk.h"
#include "tests/support/PrintOptions.h"
#include "tests/support/ReadOnlyPlaces.h"
#include "tests/support/WatchedWritability.h"

namespace {

namespace fs = std::filesystem;
using namespace kelmaro;

constexpr CentringSizes FullHdScreen{1920, 1080, 407, 523};

// A fresh folder per test holding the settings file, which starts missing.
class SettingsFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/kelmaro-settings-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder_ = pattern;
        path_ = folder_ + "/Kelmaro.ini";
    }

    void TearDown() override {
        readOnly_.Restore();
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }

    void WriteFile(const std::string& bytes) const { std::ofstream(path_, std::ios::binary) << bytes; }

    std::string ReadFile() const {
        std::ifstream in(path_, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

    TOptionsRec ReadOptions(const std::string& bytes) {
        WriteFile(bytes);
        TOptionsRec options;
        ReadStartupSettings(path_, FullHdScreen, options);
        return options;
    }

    std::vector<std::string> FolderEntries() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder_)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string folder_;
    std::string path_;
    testing_support::ReadOnlyPlaces readOnly_;
};

TEST_F(SettingsFileTest, WithoutAFileEverySettingIsItsDefaultAndTheWindowIsCentred) {
    TOptionsRec options;
    options.BlockRotation = 2;
    options.NextBlock = options.AutoPause = options.Countdown = options.Smooth = false;
    options.BlockScale = 27;
    options.SoundEnabled = options.SoundRotate = options.SoundPlace = options.SoundDrop = false;
    options.SoundZap = options.SoundLevel = options.SoundClear = options.MusicMute = false;
    options.SoundScheme = "Other";
    options.MusicEnabled = true;

    const WindowPosition position = ReadStartupSettings(path_, FullHdScreen, options);

    EXPECT_EQ(position.Left, (1920 - 407) / 2);
    EXPECT_EQ(position.Top, (1080 - 523) / 2);
    const TOptionsRec defaults;
    EXPECT_EQ(options.BlockRotation, defaults.BlockRotation);
    EXPECT_TRUE(options.NextBlock && options.AutoPause && options.Countdown && options.Smooth);
    EXPECT_EQ(options.BlockScale, 15);
    EXPECT_TRUE(options.SoundEnabled && options.SoundRotate && options.SoundPlace && options.SoundDrop &&
                options.SoundZap && options.SoundLevel && options.SoundClear && options.MusicMute);
    EXPECT_EQ(options.SoundScheme, "Default");
    EXPECT_FALSE(options.MusicEnabled);
    EXPECT_FALSE(fs::exists(path_)) << "reading must not create the file";
}

TEST_F(SettingsFileTest, CentringTruncatesTowardZeroForAWindowLargerThanTheScreen) {
    TOptionsRec options;
    const WindowPosition position = ReadStartupSettings(path_, {800, 600, 1001, 603}, options);
    EXPECT_EQ(position.Left, -100);
    EXPECT_EQ(position.Top, -1);
}

TEST_F(SettingsFileTest, AStoredPositionIsAppliedUnchangedEvenOffTheScreen) {
    WriteFile("[mainform]\r\nleft=-3000\r\nTOP=99999\r\n");
    TOptionsRec options;
    const WindowPosition position = ReadStartupSettings(path_, FullHdScreen, options);
    EXPECT_EQ(position.Left, -3000);
    EXPECT_EQ(position.Top, 99999);
}

struct BoolCase {
    const char* section;
    const char* key;
    const char* value;
    bool TOptionsRec::* field;
    bool expected;
};

class SettingsBooleans : public SettingsFileTest, public ::testing::WithParamInterface<BoolCase> {};

TEST_P(SettingsBooleans, ReadLikeIntegersWithTheKeysDefault) {
    const BoolCase& c = GetParam();
    const TOptionsRec options = ReadOptions(std::string("[") + c.section + "]\r\n" + c.key + "=" + c.value + "\r\n");
    EXPECT_EQ(options.*c.field, c.expected) << c.key << "=" << c.value;
}

INSTANTIATE_TEST_SUITE_P(
    Values, SettingsBooleans,
    ::testing::Values(BoolCase{"General", "NextBlock", "0", &TOptionsRec::NextBlock, false},
                      BoolCase{"General", "NextBlock", "2", &TOptionsRec::NextBlock, true},
                      BoolCase{"General", "NextBlock", "-1", &TOptionsRec::NextBlock, true},
                      BoolCase{"General", "NextBlock", "true", &TOptionsRec::NextBlock, true},
                      BoolCase{"General", "NextBlock", "", &TOptionsRec::NextBlock, true},
                      BoolCase{"General", "Smooth", "$0", &TOptionsRec::Smooth, false},
                      BoolCase{"Sound", "MusicEnabled", "yes", &TOptionsRec::MusicEnabled, false},
                      BoolCase{"Sound", "MusicEnabled", "1", &TOptionsRec::MusicEnabled, true},
                      BoolCase{"Sound", "MusicEnabled", "'1'", &TOptionsRec::MusicEnabled, true},
                      BoolCase{"Sound", "SoundClear", "0", &TOptionsRec::SoundClear, false},
                      BoolCase{"Sound", "MusicMute", "off", &TOptionsRec::MusicMute, true},
                      BoolCase{"General", "LandingPreview", "2", &TOptionsRec::LandingPreview, true},
                      BoolCase{"General", "KeepKeyPresses", "yes", &TOptionsRec::KeepKeyPresses, false},
                      BoolCase{"General", "UseGamePads", "0", &TOptionsRec::UseGamePads, false},
                      BoolCase{"General", "UseGamePads", "", &TOptionsRec::UseGamePads, true}));

struct IntegerCase {
    const char* value;
    std::int32_t expected;
};

class SettingsBlockScale : public SettingsFileTest, public ::testing::WithParamInterface<IntegerCase> {};

// Only 15, 20 and 27 have graphics: other numbers go to the nearest of them.
TEST_P(SettingsBlockScale, IsOneOfTheThreeDrawableScales) {
    const TOptionsRec options = ReadOptions(std::string("[General]\nBlockScale=") + GetParam().value + "\n");
    EXPECT_EQ(options.BlockScale, GetParam().expected) << "BlockScale=" << GetParam().value;
}

INSTANTIATE_TEST_SUITE_P(Values, SettingsBlockScale,
                         ::testing::Values(IntegerCase{"20", 20}, IntegerCase{"27", 27}, IntegerCase{"0x14", 20},
                                           IntegerCase{"$14", 20}, IntegerCase{"20px", 15}, IntegerCase{"", 15},
                                           IntegerCase{"0", 15}, IntegerCase{"-5", 15}, IntegerCase{"17", 15},
                                           IntegerCase{"18", 20}, IntegerCase{"23", 20}, IntegerCase{"24", 27},
                                           IntegerCase{"99999", 27}, IntegerCase{"2147483647", 27},
                                           IntegerCase{"-2147483648", 15}));

class SettingsBlockRotation : public SettingsFileTest, public ::testing::WithParamInterface<IntegerCase> {};

TEST_P(SettingsBlockRotation, KeepsTheLowEightBits) {
    const TOptionsRec options = ReadOptions(std::string("[Controls]\nBlockRotation=") + GetParam().value + "\n");
    EXPECT_EQ(options.BlockRotation, GetParam().expected) << "BlockRotation=" << GetParam().value;
}

INSTANTIATE_TEST_SUITE_P(Values, SettingsBlockRotation,
                         ::testing::Values(IntegerCase{"2", 2}, IntegerCase{"3", 3}, IntegerCase{"257", 1},
                                           IntegerCase{"-1", 255}, IntegerCase{"left", 1}));

class SettingsStartLevel : public SettingsFileTest, public ::testing::WithParamInterface<IntegerCase> {};

// Levels 1 to 10; anything else a hand-edited file holds is the default, 1.
TEST_P(SettingsStartLevel, IsALevelOfOneToTen) {
    const TOptionsRec options = ReadOptions(std::string("[General]\nStartLevel=") + GetParam().value + "\n");
    EXPECT_EQ(options.StartLevel, GetParam().expected) << "StartLevel=" << GetParam().value;
}

INSTANTIATE_TEST_SUITE_P(Values, SettingsStartLevel,
                         ::testing::Values(IntegerCase{"1", 1}, IntegerCase{"7", 7}, IntegerCase{"10", 10},
                                           IntegerCase{"0x0A", 10}, IntegerCase{"0", 1}, IntegerCase{"11", 1},
                                           IntegerCase{"-3", 1}, IntegerCase{"257", 1}, IntegerCase{"ten", 1},
                                           IntegerCase{"", 1}));

TEST_F(SettingsFileTest, SoundSchemeTellsAnEmptyValueFromAMissingKey) {
    EXPECT_EQ(ReadOptions("[Sound]\r\nSoundScheme=\r\n").SoundScheme, "");
    EXPECT_EQ(ReadOptions("[Sound]\r\nSoundEnabled=1\r\n").SoundScheme, "Default");
    EXPECT_EQ(ReadOptions("[Sound]\r\nSoundScheme = \"Retro Kit\" \r\n").SoundScheme, "Retro Kit");
    EXPECT_EQ(ReadOptions("[Sound]\r\nSoundScheme=" + std::string(3000, 'k') + "\r\n").SoundScheme,
              std::string(2047, 'k'));
}

// Every setting away from its default, so that a lost line shows.
constexpr std::string_view EverySettingChanged =
    "[MainForm]\nLeft=-40\nTop=30\n[Controls]\nBlockRotation=2\n"
    "[General]\nNextBlock=0\nAutoPause=0\nCountdown=0\nSmooth=0\nBlockScale=27\n"
    "[Sound]\nSoundEnabled=0\nSoundRotate=0\nSoundPlace=0\nSoundDrop=0\nSoundZap=0\nSoundLevel=0\n"
    "SoundClear=0\nSoundScheme=Retro\nMusicEnabled=1\nMusicMute=0";

std::string Describe(const WindowPosition& p, const TOptionsRec& o) {
    std::ostringstream s;
    s << "Left=" << p.Left << " Top=" << p.Top << " BlockRotation=" << int{o.BlockRotation}
      << " NextBlock=" << o.NextBlock << " AutoPause=" << o.AutoPause << " Countdown=" << o.Countdown
      << " Smooth=" << o.Smooth << " BlockScale=" << o.BlockScale << " SoundEnabled=" << o.SoundEnabled
      << " SoundRotate=" << o.SoundRotate << " SoundPlace=" << o.SoundPlace << " SoundDrop=" << o.SoundDrop
      << " SoundZap=" << o.SoundZap << " SoundLevel=" << o.SoundLevel << " SoundClear=" << o.SoundClear
      << " SoundScheme=" << o.SoundScheme << " MusicEnabled=" << o.MusicEnabled << " MusicMute=" << o.MusicMute;
    return s.str();
}

TEST_F(SettingsFileTest, EveryLineEndingReadsTheSameSettings) {
    TOptionsRec changed;
    changed.BlockRotation = 2;
    changed.NextBlock = changed.AutoPause = changed.Countdown = changed.Smooth = false;
    changed.BlockScale = 27;
    changed.SoundEnabled = changed.SoundRotate = changed.SoundPlace = changed.SoundDrop = false;
    changed.SoundZap = changed.SoundLevel = changed.SoundClear = changed.MusicMute = false;
    changed.SoundScheme = "Retro";
    changed.MusicEnabled = true;
    const std::string expected = Describe({-40, 30}, changed);

    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& ending : kelmaro::testing::LineEndings) {
        files.emplace_back(ending.name, kelmaro::testing::WithEnding(EverySettingChanged, ending));
    }
    files.emplace_back("Mixed", kelmaro::testing::WithMixedEndings(EverySettingChanged));
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        WriteFile(bytes);
        TOptionsRec options;
        const WindowPosition position = ReadStartupSettings(path_, FullHdScreen, options);
        EXPECT_EQ(Describe(position, options), expected);
    }
}

class SettingsFileEndings : public SettingsFileTest, public ::testing::WithParamInterface<kelmaro::testing::Ending> {};

// The exit's writes into a file kept in one ending by hand: replaced values
// stay where they are, added lines end like the file, nothing else changes.
TEST_P(SettingsFileEndings, AnExitKeepsTheFilesLineEnding) {
    const auto& ending = GetParam();
    WriteFile(kelmaro::testing::WithEnding("; mine\n[general]\nblockscale = 20\n[Extra]\nx=1", ending));
    TOptionsRec options;
    options.BlockScale = 27;
    options.SoundEnabled = false;
    options.MusicEnabled = true;
    WriteShutdownSettings(path_, {5, -6}, options);

    EXPECT_EQ(ReadFile(), kelmaro::testing::WithEnding("; mine\n[general]\nblockscale=27\n[Extra]\nx=1\n"
                                                       "[MainForm]\nLeft=5\nTop=-6\n"
                                                       "[Sound]\nSoundEnabled=0\nMusicEnabled=1\n",
                                                       ending));
    TOptionsRec reread;
    const WindowPosition position = ReadStartupSettings(path_, FullHdScreen, reread);
    EXPECT_EQ(Describe(position, reread), Describe({5, -6}, options));
}

INSTANTIATE_TEST_SUITE_P(Endings, SettingsFileEndings, ::testing::ValuesIn(kelmaro::testing::LineEndings),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsFileTest, AFirstExitCreatesExactlyTheThreeSectionsItWrites) {
    TOptionsRec options;
    options.BlockScale = 27;
    WriteShutdownSettings(path_, {-12, 34}, options);
    EXPECT_EQ(ReadFile(),
              "[MainForm]\r\nLeft=-12\r\nTop=34\r\n"
              "[General]\r\nBlockScale=27\r\n"
              "[Sound]\r\nSoundEnabled=1\r\nMusicEnabled=0\r\n");
}

TEST_F(SettingsFileTest, TheDialogWritesEverySettingInOrderAndTheNextExitAddsTheWindowAtTheEnd) {
    TOptionsRec options;
    options.BlockRotation = 2;
    options.Countdown = false;
    options.BlockScale = 20;
    options.SoundZap = false;
    options.SoundScheme = "Kr\xE4he";
    options.MusicEnabled = true;
    WriteDialogSettings(path_, options);
    const std::string afterDialog =
        "[Controls]\r\nBlockRotation=2\r\n"
        "[General]\r\nNextBlock=1\r\nAutoPause=1\r\nCountdown=0\r\nSmooth=1\r\nBlockScale=20\r\n"
        "[Sound]\r\nSoundEnabled=1\r\nSoundRotate=1\r\nSoundPlace=1\r\nSoundDrop=1\r\nSoundZap=0\r\n"
        "SoundLevel=1\r\nSoundClear=1\r\nSoundScheme=Kr\xE4he\r\nMusicEnabled=1\r\nMusicMute=1\r\n";
    EXPECT_EQ(ReadFile(), afterDialog);

    options.BlockScale = 15;
    options.SoundEnabled = false;
    WriteShutdownSettings(path_, {5, 6}, options);
    std::string expected = afterDialog;
    expected.replace(expected.find("BlockScale=20"), 13, "BlockScale=15");
    expected.replace(expected.find("SoundEnabled=1"), 14, "SoundEnabled=0");
    expected += "[MainForm]\r\nLeft=5\r\nTop=6\r\n";
    EXPECT_EQ(ReadFile(), expected);

    TOptionsRec reread;
    const WindowPosition position = ReadStartupSettings(path_, FullHdScreen, reread);
    EXPECT_EQ(position.Left, 5);
    EXPECT_EQ(position.Top, 6);
    EXPECT_EQ(reread.BlockRotation, 2);
    EXPECT_FALSE(reread.Countdown);
    EXPECT_FALSE(reread.SoundZap);
    EXPECT_FALSE(reread.SoundEnabled);
    EXPECT_EQ(reread.SoundScheme, "Kr\xE4he");
    EXPECT_TRUE(reread.MusicEnabled);
}

// Each setting on its own, changed from its default, into a missing file:
// the dialog's OK writes all sixteen keys in their order with the changed
// value among them (a setting the game added only when it is the one
// changed, after its section's keys), an exit writes the window position and
// the three keys it carries, and the next start reads back the change where
// it was written and the default where it was not. No other setting moves
// with it.
TEST_F(SettingsFileTest, EverySettingComesBackFromTheWritesThatCarryIt) {
    struct Setting {
        const char* section;
        const char* key;
        const char* byDefault;  // the value written for the default
        const char* changedTo;  // the value written for the change
        void (*change)(TOptionsRec&);
        bool atExit;
        bool added = false;  // written by the dialog only once chosen
    };
    const Setting settings[] = {
        {"Controls", "BlockRotation", "1", "2", [](TOptionsRec& o) { o.BlockRotation = 2; }, false},
        {"Controls", "KeyLeft", "37", "65", [](TOptionsRec& o) { o.Keys[KeyIndex(KeyAction::Left)] = 'A'; }, false,
         true},
        {"Controls", "KeyRight", "39", "68", [](TOptionsRec& o) { o.Keys[KeyIndex(KeyAction::Right)] = 'D'; }, false,
         true},
        {"Controls", "KeyRotate", "38", "87", [](TOptionsRec& o) { o.Keys[KeyIndex(KeyAction::Rotate)] = 'W'; }, false,
         true},
        {"Controls", "KeyDown", "40", "83", [](TOptionsRec& o) { o.Keys[KeyIndex(KeyAction::Down)] = 'S'; }, false,
         true},
        {"Controls", "KeyDrop", "32", "13", [](TOptionsRec& o) { o.Keys[KeyIndex(KeyAction::Drop)] = 13; }, false,
         true},
        {"Controls", "KeyPause", "80", "19", [](TOptionsRec& o) { o.Keys[KeyIndex(KeyAction::Pause)] = 19; }, false,
         true},
        {"General", "NextBlock", "1", "0", [](TOptionsRec& o) { o.NextBlock = false; }, false},
        {"General", "AutoPause", "1", "0", [](TOptionsRec& o) { o.AutoPause = false; }, false},
        {"General", "Countdown", "1", "0", [](TOptionsRec& o) { o.Countdown = false; }, false},
        {"General", "Smooth", "1", "0", [](TOptionsRec& o) { o.Smooth = false; }, false},
        {"General", "BlockScale", "15", "20", [](TOptionsRec& o) { o.BlockScale = 20; }, true},
        {"General", "StartLevel", "1", "6", [](TOptionsRec& o) { o.StartLevel = 6; }, false, true},
        {"General", "LandingPreview", "0", "1", [](TOptionsRec& o) { o.LandingPreview = true; }, false, true},
        {"General", "ColourBlindTiles", "0", "1", [](TOptionsRec& o) { o.ColourBlindTiles = true; }, false, true},
        {"General", "KeepKeyPresses", "0", "1", [](TOptionsRec& o) { o.KeepKeyPresses = true; }, false, true},
        {"General", "UseGamePads", "1", "0", [](TOptionsRec& o) { o.UseGamePads = false; }, false, true},
        {"Sound", "SoundEnabled", "1", "0", [](TOptionsRec& o) { o.SoundEnabled = false; }, true},
        {"Sound", "SoundRotate", "1", "0", [](TOptionsRec& o) { o.SoundRotate = false; }, false},
        {"Sound", "SoundPlace", "1", "0", [](TOptionsRec& o) { o.SoundPlace = false; }, false},
        {"Sound", "SoundDrop", "1", "0", [](TOptionsRec& o) { o.SoundDrop = false; }, false},
        {"Sound", "SoundZap", "1", "0", [](TOptionsRec& o) { o.SoundZap = false; }, false},
        {"Sound", "SoundLevel", "1", "0", [](TOptionsRec& o) { o.SoundLevel = false; }, false},
        {"Sound", "SoundClear", "1", "0", [](TOptionsRec& o) { o.SoundClear = false; }, false},
        {"Sound", "SoundScheme", "Default", "Chiptune", [](TOptionsRec& o) { o.SoundScheme = "Chiptune"; }, false},
        {"Sound", "MusicEnabled", "0", "1", [](TOptionsRec& o) { o.MusicEnabled = true; }, true},
        {"Sound", "MusicMute", "1", "0", [](TOptionsRec& o) { o.MusicMute = false; }, false},
    };
    // The file a write leaves: each section once, its keys in their order.
    const auto fileOf = [&](const Setting& changedOne, bool atExit) {
        std::string file = atExit ? "[MainForm]\r\nLeft=1\r\nTop=2\r\n" : "";
        std::string_view section;
        for (const Setting& s : settings) {
            if (atExit && !s.atExit) continue;
            if (s.added && &s != &changedOne) continue;
            if (s.section != section) file += std::string("[") + s.section + "]\r\n";
            section = s.section;
            file += std::string(s.key) + "=" + (&s == &changedOne ? s.changedTo : s.byDefault) + "\r\n";
        }
        return file;
    };
    for (const Setting& setting : settings) {
        SCOPED_TRACE(setting.key);
        TOptionsRec changed;
        setting.change(changed);
        ASSERT_NE(changed, TOptionsRec{});
        for (const bool atExit : {false, true}) {
            SCOPED_TRACE(atExit ? "after an exit" : "after the dialog's OK");
            fs::remove(path_);
            if (atExit)
                WriteShutdownSettings(path_, {1, 2}, changed);
            else
                WriteDialogSettings(path_, changed);
            EXPECT_EQ(ReadFile(), fileOf(setting, atExit));
            TOptionsRec reread;
            ReadStartupSettings(path_, FullHdScreen, reread);
            EXPECT_EQ(reread, !atExit || setting.atExit ? changed : TOptionsRec{});
        }
    }
}

// The dialog's OK writes a setting the game added where the player chose
// something else than its default, and where the file holds its key already
// (also with a value a hand-edited file got wrong), never otherwise: a
// player who never chose one keeps the design's sixteen keys.
TEST_F(SettingsFileTest, TheGamesAdditionsAreWrittenOnceChosenOrWhereTheFileHasThem) {
    const std::string designKeys =
        "[Controls]\r\nBlockRotation=1\r\n"
        "[General]\r\nNextBlock=1\r\nAutoPause=1\r\nCountdown=1\r\nSmooth=1\r\nBlockScale=15\r\n"
        "[Sound]\r\nSoundEnabled=1\r\nSoundRotate=1\r\nSoundPlace=1\r\nSoundDrop=1\r\nSoundZap=1\r\n"
        "SoundLevel=1\r\nSoundClear=1\r\nSoundScheme=Default\r\nMusicEnabled=0\r\nMusicMute=1\r\n";
    WriteDialogSettings(path_, TOptionsRec{});
    EXPECT_EQ(ReadFile(), designKeys) << "the defaults: the design's sixteen keys, byte for byte";

    TOptionsRec chosen;
    chosen.Keys[KeyIndex(KeyAction::Drop)] = 'X';
    chosen.StartLevel = 4;
    WriteDialogSettings(path_, chosen);
    std::string expected = designKeys;
    expected.insert(expected.find("[General]"), "KeyDrop=88\r\n");
    expected.insert(expected.find("[Sound]"), "StartLevel=4\r\n");
    EXPECT_EQ(ReadFile(), expected);

    // Chosen back to the defaults: the keys stay, with the default values.
    WriteDialogSettings(path_, TOptionsRec{});
    expected.replace(expected.find("KeyDrop=88"), 10, "KeyDrop=32");
    expected.replace(expected.find("StartLevel=4"), 12, "StartLevel=1");
    EXPECT_EQ(ReadFile(), expected);

    // Values a hand-edited file got wrong read as the defaults and are set right.
    WriteFile("[General]\r\nStartLevel=99\r\nLandingPreview=maybe\r\n[Controls]\r\nKeyLeft=27\r\n");
    TOptionsRec read;
    ReadStartupSettings(path_, FullHdScreen, read);
    EXPECT_EQ(read, TOptionsRec{});
    WriteDialogSettings(path_, read);
    const std::string file = ReadFile();
    EXPECT_NE(file.find("StartLevel=1\r\nLandingPreview=0\r\n"), std::string::npos) << file;
    EXPECT_NE(file.find("KeyLeft=37\r\n"), std::string::npos) << file;
    EXPECT_EQ(file.find("KeyRight"), std::string::npos) << file;
    EXPECT_EQ(file.find("ColourBlindTiles"), std::string::npos) << file;

    // The exit writes none of them, chosen or not.
    fs::remove(path_);
    WriteShutdownSettings(path_, {1, 2}, chosen);
    EXPECT_EQ(ReadFile().find("KeyDrop"), std::string::npos);
    EXPECT_EQ(ReadFile().find("StartLevel"), std::string::npos);
}

TEST_F(SettingsFileTest, LinesTheGameDoesNotKnowSurviveEveryWrite) {
    WriteFile(
        "; Kelmaro settings, edited by hand\r\n"
        "[Extra]\r\nColour=blue\r\n\r\n"
        "[general]\r\nblockscale = 27 \r\nUnknown=keep me\r\n# not a key\r\n\r\n"
        "[Sound]\r\nSoundScheme=\"Retro\"\r\n");

    TOptionsRec options;
    ReadStartupSettings(path_, FullHdScreen, options);
    WriteShutdownSettings(path_, {1, 2}, options);
    WriteDialogSettings(path_, options);

    EXPECT_EQ(ReadFile(),
              "; Kelmaro settings, edited by hand\r\n"
              "[Extra]\r\nColour=blue\r\n\r\n"
              "[general]\r\nblockscale=27\r\nUnknown=keep me\r\n"
              "NextBlock=1\r\nAutoPause=1\r\nCountdown=1\r\nSmooth=1\r\n# not a key\r\n\r\n"
              "[Sound]\r\nSoundScheme=Retro\r\nSoundEnabled=1\r\nMusicEnabled=0\r\nSoundRotate=1\r\n"
              "SoundPlace=1\r\nSoundDrop=1\r\nSoundZap=1\r\nSoundLevel=1\r\nSoundClear=1\r\nMusicMute=1\r\n"
              "[MainForm]\r\nLeft=1\r\nTop=2\r\n"
              "[Controls]\r\nBlockRotation=1\r\n");
}

TEST_F(SettingsFileTest, ALineBreakInTheSchemeNameCannotSplitTheFile) {
    TOptionsRec options;
    options.SoundScheme = "Evil\r\n[General]\r\nBlockScale=99";
    WriteDialogSettings(path_, options);
    TOptionsRec reread;
    ReadStartupSettings(path_, FullHdScreen, reread);
    EXPECT_EQ(reread.SoundScheme, "Evil[General]BlockScale=99");
    EXPECT_EQ(reread.BlockScale, 15);
}

// What the game wrote before its writes became one replace: every key a
// read-modify-replace of its own, in the same order.
void WriteKeyByKey(const std::string& path, bool shutdown, const TOptionsRec& o) {
    IniFile ini(path);
    if (shutdown) {
        ini.WriteInteger("MainForm", "Left", 7);
        ini.WriteInteger("MainForm", "Top", -8);
        ini.WriteInteger("General", "BlockScale", o.BlockScale);
        ini.WriteBool("Sound", "SoundEnabled", o.SoundEnabled);
        ini.WriteBool("Sound", "MusicEnabled", o.MusicEnabled);
        return;
    }
    ini.WriteInteger("Controls", "BlockRotation", o.BlockRotation);
    ini.WriteBool("General", "NextBlock", o.NextBlock);
    ini.WriteBool("General", "AutoPause", o.AutoPause);
    ini.WriteBool("General", "Countdown", o.Countdown);
    ini.WriteBool("General", "Smooth", o.Smooth);
    ini.WriteInteger("General", "BlockScale", o.BlockScale);
    ini.WriteBool("Sound", "SoundEnabled", o.SoundEnabled);
    ini.WriteBool("Sound", "SoundRotate", o.SoundRotate);
    ini.WriteBool("Sound", "SoundPlace", o.SoundPlace);
    ini.WriteBool("Sound", "SoundDrop", o.SoundDrop);
    ini.WriteBool("Sound", "SoundZap", o.SoundZap);
    ini.WriteBool("Sound", "SoundLevel", o.SoundLevel);
    ini.WriteBool("Sound", "SoundClear", o.SoundClear);
    ini.WriteString("Sound", "SoundScheme", o.SoundScheme);
    ini.WriteBool("Sound", "MusicEnabled", o.MusicEnabled);
    ini.WriteBool("Sound", "MusicMute", o.MusicMute);
}

void WriteInOneReplace(const std::string& path, bool shutdown, const TOptionsRec& o,
                       const WritabilityCheck& mayWrite = FileSystemCheck()) {
    if (shutdown)
        WriteShutdownSettings(path, {7, -8}, o, mayWrite);
    else
        WriteDialogSettings(path, o, mayWrite);
}

// Starting files a player may have: none, empty, written by the game,
// edited by hand (letter case, blanks, quotes, a key twice, foreign lines),
// in each line ending, without a last line break.
const std::pair<const char*, const char*> StartingFiles[] = {
    {"Missing", nullptr},
    {"Empty", ""},
    {"WrittenByAnExit",
     "[MainForm]\r\nLeft=1\r\nTop=2\r\n[General]\r\nBlockScale=20\r\n"
     "[Sound]\r\nSoundEnabled=0\r\nMusicEnabled=1\r\n"},
    {"EditedByHand",
     "; mine\n[sound]\nsoundscheme = \"Retro\"\nSoundZap=1\nSoundZap=0\n"
     "[Extra]\nx=1\n[GENERAL]\nsmooth=0\n\n[Controls]\nBlockRotation=$2"},
    {"CrOnly", "[General]\rNextBlock=0\r[Sound]\rMusicMute=0\r"},
    {"MixedEndings", "[Sound]\r\nSoundRotate=0\n[General]\rCountdown=0\r\n"},
};

// One replace leaves the very bytes the key-by-key writes left, whatever
// the file held before.
TEST_F(SettingsFileTest, OneReplaceLeavesTheBytesOfTheKeyByKeyWrites) {
    TOptionsRec options;
    options.BlockRotation = 2;
    options.Smooth = false;
    options.BlockScale = 27;
    options.SoundDrop = false;
    options.SoundScheme = "Kr\xE4he";
    options.MusicEnabled = true;
    const std::string reference = folder_ + "/Reference.ini";
    for (const bool shutdown : {false, true}) {
        for (const auto& [name, bytes] : StartingFiles) {
            SCOPED_TRACE(std::string(name) + (shutdown ? " at exit" : " on OK"));
            fs::remove(path_);
            fs::remove(reference);
            if (bytes) {
                WriteFile(bytes);
                std::ofstream(reference, std::ios::binary) << bytes;
            }
            WriteKeyByKey(reference, shutdown, options);
            WriteInOneReplace(path_, shutdown, options);
            std::ifstream in(reference, std::ios::binary);
            std::ostringstream expected;
            expected << in.rdbuf();
            EXPECT_EQ(ReadFile(), expected.str());
        }
    }
}

// A write that fails leaves the file as it was, every key of it, and says
// why: the file is read-only, or the disk is full when the new content is
// written (a file size limit of 0 in a child process).
TEST_F(SettingsFileTest, AFailedWriteLeavesTheWholeFileAsItWasAndSaysWhy) {
    const std::string before = "[Controls]\r\nBlockRotation=2\r\n[General]\r\nNextBlock=0\r\n";
    TOptionsRec options;  // every value differs from the file's
    const std::string lock = "Kelmaro.ini.lock";
    for (const bool shutdown : {false, true}) {
        SCOPED_TRACE(shutdown ? "at exit" : "on OK");
        WriteFile(before);
        int asked = 0;
        if (const std::string why = readOnly_.MakeReadOnly(path_, folder_); !why.empty()) KELMARO_CANNOT_RUN(why);
        try {
            WriteInOneReplace(path_, shutdown, options,
                              testing_support::WatchedWritability([&](const std::string&) { ++asked; }));
            ADD_FAILURE() << "the write to a read-only file was reported as success";
        } catch (const FileWriteError& e) {
            EXPECT_STREQ(e.what(), ("Unable to write to " + path_ + ": Permission denied").c_str())
                << "what the player is told";
            EXPECT_EQ(e.Error().Reason, "Permission denied");
        }
        readOnly_.Restore();
        EXPECT_EQ(asked, 1) << "one replace, one question";
        EXPECT_EQ(ReadFile(), before);

        const std::string said = testing_support::RunOnAFullDisk([&]() -> std::string {
            try {
                WriteInOneReplace(path_, shutdown, options);
                return "the write on a full disk was reported as success";
            } catch (const FileWriteError& e) {
                return e.Error().Reason.English();
            }
        });
        EXPECT_EQ(said, "File too large");
        EXPECT_EQ(ReadFile(), before);
        EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"Kelmaro.ini", lock})) << "no temporary file may be left";
    }
}

TEST_F(SettingsFileTest, AReadOnlyFileRefusesTheWriteAndStaysAsItWas) {
    const std::string original = "[MainForm]\nLeft=1\n";
    WriteFile(original);
    if (const std::string why = readOnly_.MakeReadOnly(path_, folder_); !why.empty()) KELMARO_CANNOT_RUN(why);
    try {
        WriteShutdownSettings(path_, {7, 8}, TOptionsRec{});
        FAIL() << "a write to a read-only file was reported as success";
    } catch (const FileWriteError& e) {
        EXPECT_STREQ(e.what(), ("Unable to write to " + path_ + ": Permission denied").c_str());
    }
    EXPECT_EQ(ReadFile(), original);
    // The lock file stays beside it; nothing else may be left.
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"Kelmaro.ini", "Kelmaro.ini.lock"}))
        << "no temporary file may be left";
}

TEST_F(SettingsFileTest, AReadOnlyFolderRefusesTheWrite) {
    if (const std::string why = readOnly_.MakeReadOnly(folder_, folder_); !why.empty()) KELMARO_CANNOT_RUN(why);
    try {
        WriteDialogSettings(path_, TOptionsRec{});
        FAIL() << "a write into a read-only folder was reported as success";
    } catch (const FileWriteError& e) {
        EXPECT_STREQ(e.what(), ("Unable to write to " + path_ + ": Permission denied").c_str());
    }
    EXPECT_TRUE(FolderEntries().empty());
}

TEST_F(SettingsFileTest, AFileThatExistsButCannotBeReadIsNotOverwritten) {
    // A folder in the file's place: reading fails, so writing would lose it.
    fs::create_directory(path_);
    fs::create_directory(path_ + "/inside");
    try {
        WriteShutdownSettings(path_, {1, 2}, TOptionsRec{});
        ADD_FAILURE() << "the write over a folder was reported as success";
    } catch (const FileWriteError& e) {
        EXPECT_STREQ(e.what(), ("Unable to write to " + path_ + ": Is a directory").c_str());
    }
    EXPECT_TRUE(fs::is_directory(path_ + "/inside"));
}

TEST_F(SettingsFileTest, ReplacingTheFileKeepsItsPermissions) {
    WriteFile("[General]\nBlockScale=20\n");
    ASSERT_EQ(::chmod(path_.c_str(), 0640), 0);
    WriteShutdownSettings(path_, {1, 2}, TOptionsRec{});
    struct stat after{};
    ASSERT_EQ(::stat(path_.c_str(), &after), 0);
    EXPECT_EQ(after.st_mode & 07777, 0640u);
}

TEST_F(SettingsFileTest, ASettingsFileReachedThroughALinkKeepsTheLink) {
    const std::string real = folder_ + "/real.ini";
    std::ofstream(real, std::ios::binary) << "[Other]\nx=1\n";
    fs::create_symlink(real, path_);
    WriteShutdownSettings(path_, {1, 2}, TOptionsRec{});
    EXPECT_TRUE(fs::is_symlink(path_));
    std::ifstream in(real, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    EXPECT_EQ(s.str().rfind("[Other]\nx=1\n[MainForm]\nLeft=1\n", 0), 0u) << s.str();
}

}  // namespace
