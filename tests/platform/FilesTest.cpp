#include "platform/Files.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

namespace platform = kelmaro::platform;

namespace {

namespace fs = std::filesystem;

void WriteBytes(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// A folder laid out like "Sound" with schemes, a stray file and hidden entries.
class FolderFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        root_ = dir_.path().toStdString();
        fs::create_directories(root_ / "Default");
        fs::create_directories(root_ / "Retro");
        fs::create_directories(root_ / ".cache");
        WriteBytes(root_ / "readme.txt", "x");
        WriteBytes(root_ / "Zap.wav", "x");
        WriteBytes(root_ / ".hidden.wav", "x");
    }
    QTemporaryDir dir_;
    fs::path root_;
};

TEST_F(FolderFixture, ListFolderMatchesPatternsAndSkipsHiddenEntries) {
    struct Case {
        std::string pattern;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        // "*.*" also takes names without an extension, such as the scheme folders.
        {"*.*", {"Default", "Retro", "Zap.wav", "readme.txt"}},
        {"*", {"Default", "Retro", "Zap.wav", "readme.txt"}},
        {"*.WAV", {"Zap.wav"}},
        {"R?tro", {"Retro"}},
        {"D*t", {"Default"}},
        {"nothing*", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(platform::ListFolder(root_.string(), c.pattern), c.expected);
    }
}

TEST(ListFolder, MissingFolderListsNothing) {
    EXPECT_TRUE(platform::ListFolder("/nonexistent/kelmaro/Sound", "*.*").empty());
}

}  // namespace
