#include "platform/Files.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <array>
#include <filesystem>
#include <fstream>

#include "tests/support/FullDisk.h"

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

TEST_F(FolderFixture, FileExistsOnlyForPlainFiles) {
    EXPECT_TRUE(platform::FileExists((root_ / "Zap.wav").string()));
    EXPECT_FALSE(platform::FileExists((root_ / "Default").string()));
    EXPECT_FALSE(platform::FileExists((root_ / "Missing.wav").string()));
}

TEST_F(FolderFixture, MemoryStreamLoadsWholeFileAndKeepsContentWhenLoadFails) {
    const std::string bytes("RIFF\0\x01\x02\xff", 8);
    WriteBytes(root_ / "Rotate.wav", bytes);
    platform::MemoryStream stream;
    stream.LoadFromFile((root_ / "Rotate.wav").string());
    EXPECT_EQ(std::string(stream.Data().begin(), stream.Data().end()), bytes);

    const std::string missing = (root_ / "Missing.wav").string();
    try {
        stream.LoadFromFile(missing);
        FAIL() << "no FileError";
    } catch (const platform::FileError& e) {
        EXPECT_NE(std::string(e.what()).find(missing), std::string::npos) << e.what();
    }
    EXPECT_EQ(stream.Size(), bytes.size());
    EXPECT_THROW(stream.LoadFromFile((root_ / "Default").string()), platform::FileError);
}

TEST_F(FolderFixture, MemoryStreamOfEmptyFileHasNoDataAddress) {
    WriteBytes(root_ / "Empty.wav", "");
    platform::MemoryStream stream;
    stream.LoadFromFile((root_ / "Empty.wav").string());
    EXPECT_EQ(stream.Memory(), nullptr);
}

using Record = std::array<std::uint8_t, 48>;

Record MakeRecord(std::uint8_t fill) {
    Record r;
    r.fill(fill);
    return r;
}

TEST_F(FolderFixture, RecordFileRoundTripAndRewriteInPlace) {
    const std::string path = (root_ / "Highscores.dat").string();
    {
        platform::RecordFile file(48);
        ASSERT_TRUE(file.Create(path));
        for (std::uint8_t i = 1; i <= 10; ++i) file.Write(MakeRecord(i).data());
    }
    EXPECT_EQ(fs::file_size(path), 480u);

    platform::RecordFile file(48);
    ASSERT_TRUE(file.OpenExisting(path));
    EXPECT_EQ(file.RecordCount(), 10u);
    Record r;
    file.Read(r.data());
    EXPECT_EQ(r, MakeRecord(1));
    // A write right after a read lands on the next record, not elsewhere.
    file.Write(MakeRecord(0xEE).data());
    file.Read(r.data());
    EXPECT_EQ(r, MakeRecord(3));
    file.Seek(1);
    file.Read(r.data());
    EXPECT_EQ(r, MakeRecord(0xEE));
    file.Close();
    EXPECT_EQ(fs::file_size(path), 480u);

    // Creating anew cuts an existing longer file back.
    ASSERT_TRUE(file.Create(path));
    file.Write(MakeRecord(7).data());
    file.Close();
    EXPECT_EQ(fs::file_size(path), 48u);
}

TEST_F(FolderFixture, RecordFileShortReadRaisesAndOpenReportsFailure) {
    const std::string path = (root_ / "Short.dat").string();
    WriteBytes(path, std::string(48 + 20, 'a'));
    platform::RecordFile file(48);
    ASSERT_TRUE(file.OpenExisting(path));
    Record r;
    file.Read(r.data());
    EXPECT_THROW(file.Read(r.data()), platform::FileError);

    EXPECT_FALSE(file.OpenExisting((root_ / "Missing.dat").string()));
    EXPECT_FALSE(file.IsOpen());
    EXPECT_FALSE(file.OpenExisting((root_ / "Default").string()));
    EXPECT_FALSE(file.Create((root_ / "NoSuchFolder" / "Highscores.dat").string()));
    EXPECT_THROW(file.Write(r.data()), platform::FileError);
}

TEST_F(FolderFixture, RecordFileWriteToFullDiskRaises) {
    const std::string path = (root_ / "Highscores.dat").string();
    const std::string answer = kelmaro::testing_support::RunOnAFullDisk([&]() -> std::string {
        platform::RecordFile file(48);
        if (!file.Create(path)) return "cannot create the file";
        const Record r = MakeRecord(1);
        try {
            file.Write(r.data());
        } catch (const platform::FileError& e) {
            return e.what();
        }
        return "the write was reported as success";
    });
    EXPECT_EQ(answer, "Cannot write to \"" + path + "\": File too large");
}

}  // namespace
