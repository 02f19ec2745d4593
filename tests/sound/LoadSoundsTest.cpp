#include "sound/Sounds.h"

#include <gtest/gtest.h>

#include <QString>
#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/Dialogs.h"
#include "platform/Sound.h"
#include "tests/sound/SoundFixtures.h"
#include "tests/support/CannotRun.h"
#include "tests/support/ReadOnlyPlaces.h"
#include "tests/support/TestDialogs.h"

namespace kelmaro {
namespace {

namespace fs = std::filesystem;
using soundtest::GameFolder;

// The files of a scheme, in the order of the events, as the game names them.
const std::array<std::string, 6> SoundFileNames = {"Rotate", "Place", "Drop", "Zap", "Level", "Clear"};

// A distinct, playable WAV for each scheme and event.
std::vector<std::uint8_t> WavOf(const std::string& scheme, std::size_t event) {
    return soundtest::SineWav(1000 + 100 * static_cast<int>(event) + static_cast<int>(scheme.size()),
                              20 + static_cast<int>(event));
}

void WriteScheme(const fs::path& folder, const std::string& scheme, const std::string& without = "") {
    for (std::size_t i = 0; i < SoundFileNames.size(); ++i)
        if (SoundFileNames[i] != without) soundtest::WriteFile(folder / (SoundFileNames[i] + ".wav"), WavOf(scheme, i));
}

struct LoadCase {
    const char* name;
    std::function<void(const fs::path& app)> arrange;
    std::vector<std::string> schemes;  // loaded one after the other, as at start-up and then on OK
    // Messages of the last load; "{app}" stands for the game folder, and a
    // text ending in "*" need only begin like that.
    std::vector<std::string> messages;
    // Per event after the last load: the scheme whose file the buffer holds,
    // or "" for an empty buffer.
    std::array<std::string, 6> buffers;
    // A path below the game folder that the load may neither read nor look
    // into (made so after the first load).
    const char* unreadable = nullptr;
};

void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

// "reason" is what the system says beyond the file's absence.
std::vector<std::string> SixMissing(const std::string& folder, const std::string& reason = "") {
    std::vector<std::string> messages;
    for (const std::string& name : SoundFileNames)
        messages.push_back("Failed to load {app}" + folder + name + ".wav (File doesn't exist)" +
                           (reason.empty() ? "" : ": " + reason) + ".");
    return messages;
}

const std::string D = "Default", O = "Other";

const LoadCase LoadCases[] = {
    {"NoSoundFolder", [](const fs::path&) {}, {D}, SixMissing("Sound/Default/"), {}},
    {"SchemeWithoutZapAtStart",
     [](const fs::path& app) { WriteScheme(app / "Sound" / D, D, "Zap"); },
     {D},
     {"Failed to load {app}Sound/Default/Zap.wav (File doesn't exist)."},
     {D, D, D, "", D, D}},
    {"ChangeToSchemeWithoutZapKeepsOldZap",
     [](const fs::path& app) {
         WriteScheme(app / "Sound" / D, D);
         WriteScheme(app / "Sound" / O, O, "Zap");
     },
     {D, O},
     {"Failed to load {app}Sound/Other/Zap.wav (File doesn't exist)."},
     {O, O, O, D, O, O}},
    {"FolderInPlaceOfFileIsMissing",
     [](const fs::path& app) {
         WriteScheme(app / "Sound" / D, D, "Zap");
         fs::create_directories(app / "Sound" / D / "Zap.wav");
     },
     {D},
     {"Failed to load {app}Sound/Default/Zap.wav (File doesn't exist): Is a directory."},
     {D, D, D, "", D, D}},
    {"PlainFileChosenAsScheme",
     [](const fs::path& app) { soundtest::WriteFile(app / "Sound" / "Readme", {'h', 'i'}); },
     {"Readme"},
     SixMissing("Sound/Readme/", "Not a directory"),
     {}},
    {"SchemeFolderThatCannotBeLookedInto",
     [](const fs::path& app) {
         WriteScheme(app / "Sound" / O, O);
         WriteScheme(app / "Sound" / D, D);
     },
     {O, D},
     SixMissing("Sound/Default/", "Permission denied"),
     {O, O, O, O, O, O},
     "Sound/Default"},
    {"UnreadableFileOldKept",
     [](const fs::path& app) {
         WriteScheme(app / "Sound" / O, O);
         WriteScheme(app / "Sound" / D, D);
     },
     {O, D},
     {"Failed to load {app}Sound/Default/Drop.wav: Permission denied."},
     {D, D, O, D, D, D},
     "Sound/Default/Drop.wav"},
    {"EmptySchemeNameGivesTwoSeparators",
     [](const fs::path& app) { WriteScheme(app / "Sound" / D, D); },
     {D, ""},
     SixMissing("Sound//"),
     {D, D, D, D, D, D}},
    {"DotDotReadsNothingOutsideSound",
     [](const fs::path& app) { WriteScheme(app, "Outside"); },  // where Sound/../ leads
     {".."},
     SixMissing("Sound/../"),
     {}},
    {"PathInSchemeNameReadsNothingOutsideSound",
     [](const fs::path& app) { WriteScheme(app / "Outside", "Outside"); },
     {"../Outside"},
     SixMissing("Sound/../Outside/"),
     {}},
    {"NoWavDataReportedWithReasonOldKept",
     [](const fs::path& app) {
         WriteScheme(app / "Sound" / O, O);
         WriteScheme(app / "Sound" / D, D);
         soundtest::WriteFile(app / "Sound" / D / "Zap.wav", {'n', 'o', 't', ' ', 'a', ' ', 'w', 'a', 'v'});
     },
     {O, D},
     {"Failed to load {app}Sound/Default/Zap.wav: No playable WAV data: *"},
     {D, D, D, O, D, D}},
    {"FileAboveSizeLimitReportedOldKept",
     [](const fs::path& app) {
         WriteScheme(app / "Sound" / O, O);
         WriteScheme(app / "Sound" / D, D);
         // A valid WAV start, padded to one byte past 16 MB.
         const fs::path big = app / "Sound" / D / "Clear.wav";
         fs::resize_file(big, 16 * 1024 * 1024 + 1);
     },
     {O, D},
     {"Failed to load {app}Sound/Default/Clear.wav: File is larger than 16 MB."},
     {D, D, D, D, D, O}},
};

class LoadSoundsTest : public ::testing::TestWithParam<LoadCase> {
protected:
    void SetUp() override {
        for (auto& buffer : sounds_) buffer.clear();
        responder_.message = [this](const QString& text, platform::MsgDlgType type, platform::MsgDlgButtons buttons) {
            EXPECT_EQ(type, platform::MsgDlgType::Error);
            EXPECT_EQ(buttons, platform::MsgDlgButtons::OK);
            messages_.push_back(text.toStdString());
            return platform::ModalResult::OK;
        };
    }
    void TearDown() override { FreeSounds(audio_, sounds_); }

    GameFolder folder_;
    testing_support::ReadOnlyPlaces places_;  // given back before the folder goes
    platform::SoundSystem audio_;
    SoundBuffers sounds_;
    testing_support::DialogStandIn responder_;
    std::vector<std::string> messages_;
};

TEST_P(LoadSoundsTest, MessagesAndBuffers) {
    const LoadCase& c = GetParam();
    const std::string app = folder_.AppDir();
    c.arrange(folder_.Path());
    for (const std::string& scheme : c.schemes) {
        messages_.clear();
        LoadSounds(audio_, sounds_, app, scheme);
        if (c.unreadable && scheme == c.schemes.front()) {
            if (const std::string why = places_.MakeUnreadable(app + c.unreadable, app); !why.empty())
                KELMARO_CANNOT_RUN(why);
        }
    }
    places_.Restore();

    ASSERT_EQ(messages_.size(), c.messages.size()) << ::testing::PrintToString(messages_);
    for (std::size_t i = 0; i < c.messages.size(); ++i) {
        std::string expected = c.messages[i];
        expected.replace(expected.find("{app}"), 5, app);
        if (expected.back() == '*') {
            expected.pop_back();
            EXPECT_EQ(messages_[i].substr(0, expected.size()), expected);
            EXPECT_TRUE(messages_[i].ends_with(".")) << messages_[i];
        } else {
            EXPECT_EQ(messages_[i], expected);
        }
    }
    for (std::size_t i = 0; i < sounds_.size(); ++i) {
        const auto expected = c.buffers[i].empty() ? std::vector<std::uint8_t>{} : WavOf(c.buffers[i], i);
        EXPECT_TRUE(sounds_[i] == expected)
            << SoundFileNames[i] << " should hold " << (c.buffers[i].empty() ? "nothing" : c.buffers[i]);
    }
}

INSTANTIATE_TEST_SUITE_P(Schemes, LoadSoundsTest, ::testing::ValuesIn(LoadCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kelmaro
