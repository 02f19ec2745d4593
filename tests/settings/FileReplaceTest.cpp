#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "settings/FileReplace.h"
#include "tests/support/CannotRun.h"
#include "tests/support/FullDisk.h"
#include "tests/support/ReadOnlyPlaces.h"
#include "tests/support/WatchedWritability.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using kelmaro::ReplaceFileContent;

class FileReplaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/kelmaro-replace-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder_ = pattern;
        path_ = folder_ + "/Highscores.dat";
    }
    void TearDown() override {
        readOnly_.Restore();
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    std::string Content() const {
        std::ifstream in(path_, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

    std::string folder_;
    std::string path_;
    kelmaro::testing_support::ReadOnlyPlaces readOnly_;
};

// Record files are binary: every byte goes through as it is, and a shorter
// content leaves nothing of the longer one behind.
TEST_F(FileReplaceTest, WritesBinaryBytesExactly) {
    const std::string longer = "\0\r\n\x1A\xFF"s + std::string(600, 'x');
    ASSERT_TRUE(ReplaceFileContent(path_, longer));
    EXPECT_EQ(Content(), longer);

    const std::string shorter = "\r\0\n"s;
    ASSERT_TRUE(ReplaceFileContent(path_, shorter));
    EXPECT_EQ(Content(), shorter);
    EXPECT_EQ(fs::file_size(path_), shorter.size());
}

// A read-only file refuses the write although a rename over it would
// succeed: the check asks first, and its reason is the system's.
TEST_F(FileReplaceTest, AReadOnlyFileRefusesTheWriteAndIsNamedWithItsFullPath) {
    ASSERT_TRUE(ReplaceFileContent(path_, "old"));
    if (const std::string why = readOnly_.MakeReadOnly(path_, folder_); !why.empty()) KELMARO_CANNOT_RUN(why);
    std::vector<std::string> asked;
    const auto refused = ReplaceFileContent(
        path_, "new",
        kelmaro::testing_support::WatchedWritability([&](const std::string& path) { asked.push_back(path); }));
    readOnly_.Restore();
    ASSERT_FALSE(refused) << "the write to a read-only file was reported as success";
    EXPECT_EQ(refused.Error().Message(), "Unable to write to " + path_ + ": Permission denied");
    EXPECT_EQ(asked, std::vector<std::string>{path_});
    EXPECT_EQ(Content(), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1)
        << "no temporary file may be left";
}

// The disk fills up while the new content is written: the old file stays
// whole, and the half-written temporary file goes.
TEST_F(FileReplaceTest, AFullDiskLeavesTheOldFileAndNoTemporaryFile) {
    ASSERT_TRUE(ReplaceFileContent(path_, "old"));
    const std::string answer = kelmaro::testing_support::RunOnAFullDisk([&]() -> std::string {
        const auto written = ReplaceFileContent(path_, std::string(20000, 'n'));
        return written ? "the write was reported as success" : written.Error().Message();
    });
    EXPECT_EQ(answer, "Unable to write to " + path_ + ": File too large");
    EXPECT_EQ(Content(), "old");
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(folder_)) left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"Highscores.dat"});
}

}  // namespace
