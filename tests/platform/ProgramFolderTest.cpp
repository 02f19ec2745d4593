// The program's folder and the checks on the real file system behind the
// choice of where the player's files go.
#include "platform/ProgramFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tests/support/CannotRun.h"
#include "tests/support/ReadOnlyPlaces.h"

namespace kelmaro {
namespace {

namespace fs = std::filesystem;

// A fresh folder under the system's temporary folder, removed afterwards.
class ScratchFolder : public ::testing::Test {
protected:
    void SetUp() override {
        char name[] = "/tmp/kelmaro-folders-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        root_ = name;
    }
    void TearDown() override {
        readOnly_.Restore();
        // Give write permission back so that the folder can go.
        for (const auto& entry : fs::recursive_directory_iterator(root_))
            if (entry.is_directory()) fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(root_);
    }
    bool IsEmpty(const fs::path& folder) const { return fs::is_empty(folder); }

    // A folder without write permission, as a player meets it: a root runner
    // looks at it as the unprivileged user. Empty when that is possible.
    std::string LockedForAPlayer(const fs::path& locked) {
        fs::create_directory(locked);
        return readOnly_.MakeReadOnly(locked.string(), root_.string());
    }

    fs::path root_;
    testing_support::ReadOnlyPlaces readOnly_;
};

TEST(ProgramFolder, IsTheRealFolderOfTheRunningProgramWithASeparatorAtTheEnd) {
    const std::string expected = fs::canonical(KELMARO_TEST_PROGRAM_DIR).string() + "/";
    EXPECT_EQ(platform::ProgramFolder(), expected);
}

TEST(ProgramFolder, FolderOfAProgramFileKeepsTheSeparator) {
    EXPECT_EQ(platform::FolderOfProgramFile("/usr/lib/kelmaro/kelmaro"), "/usr/lib/kelmaro/");
    EXPECT_EQ(platform::FolderOfProgramFile("/kelmaro"), "/");
}

TEST_F(ScratchFolder, WritableFolderPassesTheProbeAndKeepsNoProbeFile) {
    EXPECT_TRUE(platform::FolderIsWritable(root_.string() + "/"));
    EXPECT_TRUE(platform::FolderIsWritable(root_.string()));  // without the separator too
    EXPECT_TRUE(IsEmpty(root_));
}

TEST_F(ScratchFolder, MissingFolderOrAFileIsNotWritable) {
    std::ofstream(root_ / "file") << "x";
    EXPECT_FALSE(platform::FolderIsWritable((root_ / "missing").string() + "/"));
    EXPECT_FALSE(platform::FolderIsWritable((root_ / "file").string() + "/"));
}

TEST_F(ScratchFolder, FolderWithoutWritePermissionIsNotWritableForAPlayer) {
    const fs::path locked = root_ / "locked";
    if (const std::string why = LockedForAPlayer(locked); !why.empty()) KELMARO_CANNOT_RUN(why);
    EXPECT_FALSE(platform::FolderIsWritable(locked.string() + "/"));
    EXPECT_TRUE(IsEmpty(locked));
}

// Root may create files whatever the permission bits say, so for root the
// honest answer is "writable".
TEST_F(ScratchFolder, FolderWithoutWritePermissionIsWritableForRoot) {
    if (geteuid() != 0) GTEST_SKIP() << "a player cannot see what root is told";
    const fs::path locked = root_ / "locked";
    fs::create_directory(locked);
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_TRUE(platform::FolderIsWritable(locked.string() + "/"));
    EXPECT_TRUE(IsEmpty(locked));
}

TEST_F(ScratchFolder, CreateFolderPathMakesMissingParentsForTheOwnerOnly) {
    const fs::path folder = root_ / "config" / "kelmaro";
    ASSERT_FALSE(platform::CreateFolderPath(folder.string() + "/"));
    ASSERT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_FALSE(platform::CreateFolderPath(folder.string() + "/")) << "an existing folder is fine";
}

TEST_F(ScratchFolder, CreateFolderPathFailsWhereAFileStandsAndSaysWhy) {
    std::ofstream(root_ / "config") << "x";
    EXPECT_EQ(platform::CreateFolderPath((root_ / "config" / "kelmaro").string() + "/"), std::errc::not_a_directory);
    EXPECT_EQ(platform::CreateFolderPath((root_ / "config").string()), std::errc::not_a_directory);
    const fs::path locked = root_ / "locked";
    if (const std::string why = LockedForAPlayer(locked); !why.empty()) KELMARO_CANNOT_RUN(why);
    EXPECT_EQ(platform::CreateFolderPath((locked / "kelmaro").string()), std::errc::permission_denied);
}

}  // namespace
}  // namespace kelmaro
