// "Highscores.dat": its bytes, reading it whole, damaged or odd, and saving
// it without ever losing the table on disk.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "highscores/HighscoreFile.h"
#include "highscores/HighscoreTable.h"
#include "tests/support/CannotRun.h"
#include "tests/support/ReadOnlyPlaces.h"

namespace kelmaro {
namespace {

namespace fs = std::filesystem;
using Outcome = HighscoreLoad::Outcome;

// The entry's number from a save that must succeed; -1 after a failed one.
int SavedAt(const Result<int>& entry) {
    EXPECT_TRUE(entry) << entry.Error().Message();
    return entry ? *entry : -1;
}

std::string Int32Bytes(std::uint32_t v) {
    return {char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char(v >> 24)};
}

// One record laid out by hand, field by field; rest fills the bytes after
// the name's length up to the padding.
std::string Record(const std::string& nameRoom, std::uint8_t nameLength, std::int32_t score, std::int32_t lines,
                   std::int32_t level, const std::string& timeRoom, std::uint8_t timeLength) {
    std::string r;
    r += char(nameLength);
    r += nameRoom;
    r.resize(24, '\0');
    r += Int32Bytes(std::uint32_t(score)) + Int32Bytes(std::uint32_t(lines)) + Int32Bytes(std::uint32_t(level));
    r += char(timeLength);
    r += timeRoom;
    r.resize(48, '\0');
    return r;
}

std::string DefaultRecord(int i) { return Record("(Drelm Development)", 19, 1100 - 100 * i, 0, 1, "--:--:--", 8); }

std::string DefaultFile() {
    std::string bytes;
    for (int i = 1; i <= 10; ++i) bytes += DefaultRecord(i);
    return bytes;
}

class HighscoreFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/kelmaro-highscores-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder_ = std::string(pattern) + "/";
        path_ = folder_ + "Highscores.dat";
        SetDefaultHighscores(table_);
    }

    void TearDown() override {
        readOnly_.Restore();
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }

    void WriteFile(const std::string& bytes) const { std::ofstream(path_, std::ios::binary) << bytes; }

    std::string ReadFile() const {
        std::ifstream in(path_, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::vector<std::string> FolderEntries() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder_)) names.push_back(e.path().filename().string());
        return names;
    }

    std::string folder_;
    std::string path_;
    THighscoreTable table_;
    testing_support::ReadOnlyPlaces readOnly_;
};

TEST_F(HighscoreFileTest, AResetWritesTheDefaultTableByteForByte) {
    ASSERT_TRUE(ResetHighscores(table_, path_));
    EXPECT_EQ(ReadFile(), DefaultFile());
    EXPECT_EQ(DefaultRecord(1).substr(24, 4), std::string("\xE8\x03\x00\x00", 4));
}

TEST_F(HighscoreFileTest, AnEntryIsSavedOverTheBytesOfTheEntryThatStoodThere) {
    ASSERT_TRUE(ResetHighscores(table_, path_));
    ASSERT_EQ(InsertHighscore(table_, THighscoreRec{"Ann", 1000, 12, 3, ""}), 1);
    ASSERT_TRUE(SaveHighscores(table_, path_));

    // "Ann" over "(Drelm Development)": the tail of the old name stays behind.
    std::string expected = Record("Annelm Development)", 3, 1000, 12, 3, "XX:XX:XX", 8);
    for (int i = 1; i <= 9; ++i) expected += DefaultRecord(i);
    EXPECT_EQ(ReadFile(), expected);
}

TEST_F(HighscoreFileTest, AHandMadeFileReadsFieldByField) {
    std::string bytes = Record(
        "Zo\xEB"
        "ABCDEFGHIJKLMNOPQ",
        3, -5, 2147483647, 10, "12:34:56", 8);
    for (int i = 2; i <= 10; ++i) bytes += Record("", 0, INT32_MIN, -1, 0, "", 0);
    WriteFile(bytes);

    ASSERT_EQ(ReadHighscoreFile(path_, table_).Result, Outcome::Loaded);
    EXPECT_EQ(table_[1].Name, "Zo\xEB");
    EXPECT_EQ(table_[1].Score, -5);
    EXPECT_EQ(table_[1].Lines, 2147483647);
    EXPECT_EQ(table_[1].Level, 10);
    EXPECT_EQ(table_[1].Time, "12:34:56");
    EXPECT_EQ(table_[10].Name, "");
    EXPECT_EQ(table_[10].Score, INT32_MIN);
    EXPECT_EQ(table_[10].Lines, -1);
    // What was read is what is written.
    ASSERT_TRUE(SaveHighscores(table_, path_));
    EXPECT_EQ(ReadFile(), bytes);
}

TEST_F(HighscoreFileTest, LengthBytesBeyondTheirFieldsAreReadAsTheFieldAndWrittenSo) {
    std::string bytes = Record("ABCDEFGHIJKLMNOPQRST", 200, 1, 2, 3, "12:34:56", 99);
    bytes[21] = 'X';  // a padding byte that a length of 200 would take in
    for (int i = 2; i <= 10; ++i) bytes += DefaultRecord(i);
    WriteFile(bytes);

    ASSERT_EQ(ReadHighscoreFile(path_, table_).Result, Outcome::Loaded);
    EXPECT_EQ(table_[1].Name, "ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(table_[1].Time, "12:34:56");
    ASSERT_TRUE(SaveHighscores(table_, path_));
    std::string expected = bytes;
    expected[0] = 20;
    expected[36] = 8;
    EXPECT_EQ(ReadFile(), expected);
}

TEST_F(HighscoreFileTest, ALongerFileLoadsItsFirstTenRecordsAndIsCutBackAtTheNextSave) {
    std::string bytes = DefaultFile();
    bytes.replace(0, 48, Record("Longer", 6, 5000, 1, 1, "XX:XX:XX", 8));
    WriteFile(bytes + Record("Eleventh", 8, 9999, 0, 1, "", 0) + "junk");

    ASSERT_EQ(ReadHighscoreFile(path_, table_).Result, Outcome::Loaded);
    EXPECT_EQ(table_[1].Name, "Longer");
    EXPECT_EQ(table_[10].Score, 100);
    ASSERT_TRUE(SaveHighscores(table_, path_));
    EXPECT_EQ(ReadFile(), bytes);
}

// Another copy of the game may have saved since this one read the file.
TEST_F(HighscoreFileTest, AnEntryIsInsertedIntoTheTableAsTheFileHoldsItNow) {
    ASSERT_TRUE(ResetHighscores(table_, path_));
    THighscoreTable otherCopy = table_;
    ASSERT_EQ(InsertHighscore(otherCopy, THighscoreRec{"Other", 5000, 1, 2, ""}), 1);
    ASSERT_TRUE(SaveHighscores(otherCopy, path_));

    EXPECT_EQ(SavedAt(InsertHighscoreAndSave(table_, THighscoreRec{"Mine", 850, 3, 4, ""}, path_)), 4);
    EXPECT_EQ(table_[1].Name, "Other");
    EXPECT_EQ(table_[4].Name, "Mine");
    EXPECT_EQ(table_[10].Score, 300);
    THighscoreTable onDisk;
    ASSERT_EQ(ReadHighscoreFile(path_, onDisk).Result, Outcome::Loaded);
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(onDisk[i].FileBytes, table_[i].FileBytes) << "entry " << i;
}

TEST_F(HighscoreFileTest, AnEntryThatNoLongerReachesTheTableOnDiskSavesNothing) {
    std::string full;
    for (int i = 1; i <= 10; ++i) full += Record("Better", 6, 9000, 0, 1, "XX:XX:XX", 8);
    WriteFile(full);

    EXPECT_EQ(SavedAt(InsertHighscoreAndSave(table_, THighscoreRec{"Mine", 850, 3, 4, ""}, path_)), 0);
    EXPECT_EQ(ReadFile(), full);
    EXPECT_EQ(table_[10].Name, "Better") << "the table is what the file holds";
}

TEST_F(HighscoreFileTest, WithoutAFileAnEntryGoesIntoTheTableInMemoryAndMakesTheFile) {
    table_[1].Name = "Kept";
    EXPECT_EQ(SavedAt(InsertHighscoreAndSave(table_, THighscoreRec{"Mine", 850, 3, 4, ""}, path_)), 3);
    THighscoreTable onDisk;
    ASSERT_EQ(ReadHighscoreFile(path_, onDisk).Result, Outcome::Loaded);
    EXPECT_EQ(onDisk[1].Name, "Kept");
    EXPECT_EQ(onDisk[3].Name, "Mine");
}

struct DamagedCase {
    std::size_t size;
    int entriesRead;
};

void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.size << " bytes"; }

class HighscoreDamagedFile : public HighscoreFileTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(HighscoreDamagedFile, CompleteRecordsAreReadTheRestAreEmptyAndTheFileStays) {
    const std::string bytes = DefaultFile().substr(0, GetParam().size);
    WriteFile(bytes);

    const HighscoreLoad load = ReadHighscoreFile(path_, table_);
    EXPECT_EQ(load.Result, Outcome::Damaged);
    EXPECT_EQ(load.EntriesRead, GetParam().entriesRead);
    for (int i = 1; i <= 10; ++i) {
        const THighscoreEntry& e = table_[i];
        if (i <= GetParam().entriesRead) {
            EXPECT_EQ(e.Name, "(Drelm Development)") << "entry " << i;
            EXPECT_EQ(e.Score, 1100 - 100 * i) << "entry " << i;
        } else {
            EXPECT_TRUE(e.Name.empty() && e.Time.empty() && e.Score == 0 && e.Lines == 0 && e.Level == 0)
                << "entry " << i << " is not empty";
        }
    }
    EXPECT_EQ(ReadFile(), bytes);
}

INSTANTIATE_TEST_SUITE_P(Sizes, HighscoreDamagedFile,
                         ::testing::Values(DamagedCase{0, 0}, DamagedCase{47, 0}, DamagedCase{48, 1},
                                           DamagedCase{130, 2}, DamagedCase{479, 9}),
                         [](const auto& info) { return "Bytes" + std::to_string(info.param.size); });

TEST_F(HighscoreFileTest, WithoutAFileTheTableIsLeftForAReset) {
    table_[1].Name = "kept";
    EXPECT_EQ(ReadHighscoreFile(path_, table_).Result, Outcome::Missing);
    EXPECT_EQ(table_[1].Name, "kept");
    EXPECT_TRUE(FolderEntries().empty());
}

TEST_F(HighscoreFileTest, AFolderInTheFilesPlaceIsUnreadableAndNoSaveReplacesIt) {
    fs::create_directory(path_);
    fs::create_directory(path_ + "/inside");
    const HighscoreLoad load = ReadHighscoreFile(path_, table_);
    EXPECT_EQ(load.Result, Outcome::Unreadable);
    EXPECT_EQ(load.Reason, "Is a directory");
    EXPECT_EQ(table_[1].Name, "(Drelm Development)") << "the table is left as it was";

    const Result<void> saved = SaveHighscores(table_, path_);
    ASSERT_FALSE(saved);
    EXPECT_EQ(saved.Error().Message(), "Unable to write to " + path_ + ": Is a directory");
    EXPECT_TRUE(fs::is_directory(path_ + "/inside"));
}

TEST_F(HighscoreFileTest, APipeInTheFilesPlaceIsUnreadableWithoutWaitingForAWriter) {
    ASSERT_EQ(::mkfifo(path_.c_str(), 0644), 0);
    EXPECT_EQ(ReadHighscoreFile(path_, table_).Result, Outcome::Unreadable);
}

TEST_F(HighscoreFileTest, AReadOnlyFileStillLoadsButRefusesTheSaveAndStaysAsItWas) {
    std::string bytes = DefaultFile();
    bytes.replace(0, 48, Record("Mine", 4, 4321, 1, 1, "XX:XX:XX", 8));
    WriteFile(bytes);
    if (const std::string why = readOnly_.MakeReadOnly(path_, folder_); !why.empty()) KELMARO_CANNOT_RUN(why);

    ASSERT_EQ(ReadHighscoreFile(path_, table_).Result, Outcome::Loaded);
    EXPECT_EQ(table_[1].Name, "Mine");
    ASSERT_EQ(InsertHighscore(table_, THighscoreRec{"New", 5000, 0, 1, ""}), 1);
    const Result<void> saved = SaveHighscores(table_, path_);
    ASSERT_FALSE(saved) << "a save to a read-only file was reported as success";
    EXPECT_EQ(saved.Error().Message(), "Unable to write to " + path_ + ": Permission denied");
    EXPECT_EQ(ReadFile(), bytes);
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"Highscores.dat"}) << "no temporary file may be left";
    EXPECT_EQ(table_[1].Name, "New") << "the table keeps the new entry";
}

TEST_F(HighscoreFileTest, AResetInAReadOnlyFolderFailsAndKeepsTheDefaultsInMemory) {
    if (const std::string why = readOnly_.MakeReadOnly(folder_, folder_); !why.empty()) KELMARO_CANNOT_RUN(why);
    table_[1].Name = "before";
    const Result<void> reset = ResetHighscores(table_, path_);
    ASSERT_FALSE(reset);
    EXPECT_EQ(reset.Error().Message(), "Unable to write to " + path_ + ": Permission denied");
    EXPECT_TRUE(FolderEntries().empty());
    EXPECT_EQ(table_[1].Name, "(Drelm Development)");
}

}  // namespace
}  // namespace kelmaro
