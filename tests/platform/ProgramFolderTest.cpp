// The program's folder and the checks on the real file system behind the
// choice of where the player's files go.
#include "platform/ProgramFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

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

// A root runner looks at it as the unprivileged user.
TEST_F(ScratchFolder, FolderWithoutWritePermissionIsNotWritableForAPlayer) {
    const fs::path locked = root_ / "locked";
    fs::create_directory(locked);
    if (const std::string why = readOnly_.MakeReadOnly(locked.string(), root_.string()); !why.empty())
        KELMARO_CANNOT_RUN(why);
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
    ASSERT_TRUE(platform::CreateFolderPath(folder.string() + "/"));
    ASSERT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_TRUE(platform::CreateFolderPath(folder.string() + "/")) << "an existing folder is fine";
}

// The player is told which folder and why, in the system's words.
TEST_F(ScratchFolder, CreateFolderPathFailsWhereAFileStandsOrTheParentIsReadOnlyAndSaysWhy) {
    std::ofstream(root_ / "config") << "x";
    const fs::path locked = root_ / "locked";
    fs::create_directory(locked);
    struct Case {
        std::string folder;
        std::string message;
    };
    const Case cases[] = {
        {(root_ / "config" / "kelmaro").string() + "/",
         "Unable to create the folder " + (root_ / "config" / "kelmaro").string() + ": Not a directory"},
        {(root_ / "config").string(),
         "Unable to create the folder " + (root_ / "config").string() + ": Not a directory"},
        {(locked / "kelmaro").string() + "/",
         "Unable to create the folder " + (locked / "kelmaro").string() + ": Permission denied"},
    };
    if (const std::string why = readOnly_.MakeReadOnly(locked.string(), root_.string()); !why.empty())
        KELMARO_CANNOT_RUN(why);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        const Result<void> created = platform::CreateFolderPath(c.folder);
        ASSERT_FALSE(created);
        EXPECT_EQ(created.Error().Message(), c.message);
    }
    EXPECT_TRUE(IsEmpty(locked));
}

}  // namespace
}  // namespace kelmaro
