// The game killed (SIGKILL) at random moments while it saves: afterwards
// each file holds exactly what one of its saves wrote, never a mix or a stub,
// and the next save leaves no temporary file behind (nor waits for the dead
// writer's lock). The writer is a forked copy of this test running the game's
// own save code in a loop.
//
// The kills that matter land inside a save, while its temporary file exists
// (from its making to its rename). Such a window is a small part of the
// writer's time, so every other trial aims at it: the writer is stopped
// (SIGSTOP) at random moments until its temporary file is there, and killed
// as it stands. Every trial looks before the kill, and enough kills must have
// landed inside a save for the test to prove anything.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <set>
#include <sstream>
#include <string>

#include "highscores/HighscoreFile.h"
#include "highscores/HighscoreTable.h"
#include "settings/FileReplace.h"
#include "settings/SettingsFile.h"
#include "tests/support/WatchedWritability.h"

namespace {

namespace fs = std::filesystem;
using namespace kelmaro;

constexpr int Trials = 200;
constexpr int KillsInsideASaveAtLeast = 50;

std::string Content(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> TempFiles(const std::string& folder) {
    std::vector<std::string> temps;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().find(".tmp") != std::string::npos)
            temps.push_back(entry.path().filename().string());
    return temps;
}

// Stops the writer where it is and says whether it is inside a save: its
// temporary file exists.
bool StopAndLook(pid_t writer, const std::string& folder) {
    ::kill(writer, SIGSTOP);
    int status = 0;
    ::waitpid(writer, &status, WUNTRACED);
    return !TempFiles(folder).empty();
}

// Save number `round` of one file: even rounds write one content, odd rounds
// another, so that every save changes the file. check is asked before each
// replace of the file.
using Save = std::function<void(const std::string& path, int round, const WritabilityCheck& check)>;

void SaveHighscoreRound(const std::string& path, int round, const WritabilityCheck&) {
    THighscoreTable table;
    SetDefaultHighscores(table);
    if (round % 2 == 1) {
        THighscoreRec game{};
        game.Name = "Kill Test Player With A Long Name";
        game.Score = 5000;
        game.Lines = 40;
        game.Level = 3;
        InsertHighscore(table, game);
    }
    // As the settings' writes do, a failed save ends the round.
    if (const auto saved = SaveHighscores(table, path); !saved) throw FailureError(saved.Error());
}

// The settings dialog's OK: sixteen keys, each written by a replace of its own.
void SaveSettingsRound(const std::string& path, int round, const WritabilityCheck& check) {
    TOptionsRec options{};
    if (round % 2 == 1) {
        options.BlockRotation = 2;
        options.NextBlock = options.AutoPause = options.Countdown = options.Smooth = false;
        options.BlockScale = 27;
        options.SoundEnabled = options.SoundRotate = options.SoundPlace = options.SoundDrop = false;
        options.SoundZap = options.SoundLevel = options.SoundClear = false;
        options.SoundScheme = std::string(300, 'q');
        options.MusicEnabled = true;
        options.MusicMute = false;
    }
    WriteDialogSettings(path, options, check);
}

struct KillCase {
    const char* name;
    const char* file;
    Save save;
};

void PrintTo(const KillCase& c, std::ostream* out) { *out << c.file; }

class KillDuringSave : public ::testing::TestWithParam<KillCase> {
protected:
    void SetUp() override {
        // A process killed leaves the page cache as it was, so a folder in
        // memory tells the same as one on disk, without waiting for the disk.
        std::string pattern =
            fs::is_directory("/dev/shm") ? "/dev/shm/kelmaro-kill-XXXXXX" : "/tmp/kelmaro-kill-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        path_ = folder_ + "/" + GetParam().file;
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }

    // Every content the file can hold between two replaces, learnt by
    // running the saves here and looking before each replace and after each save.
    std::set<std::string> ReachableContents() {
        std::set<std::string> contents;
        const testing_support::WatchedWritability look([&](const std::string& p) {
            if (fs::exists(p)) contents.insert(Content(p));
        });
        for (int round = 0; round < 4; ++round) {
            GetParam().save(path_, round, look);
            contents.insert(Content(path_));
        }
        fs::remove(path_);
        return contents;
    }

    std::string folder_;
    std::string path_;
};

TEST_P(KillDuringSave, LeavesAWholeFileAndTheNextSaveLeavesNoTemporaryFile) {
    const Save& save = GetParam().save;
    const std::set<std::string> reachable = ReachableContents();
    save(path_, 0, FileSystemCheck());
    const std::string first = Content(path_);

    std::mt19937 random(12345);
    int changed = 0, killsInside = 0, killsInsideUnaimed = 0;
    for (int trial = 0; trial < Trials; ++trial) {
        int started[2];
        ASSERT_EQ(::pipe(started), 0);
        const pid_t writer = ::fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            ::close(started[0]);
            if (::write(started[1], "s", 1) != 1) ::_exit(1);
            for (int round = 1;; ++round) save(path_, round, FileSystemCheck());
        }
        ::close(started[1]);
        char byte = 0;
        ASSERT_EQ(::read(started[0], &byte, 1), 1);
        ::close(started[0]);
        ::usleep(std::uniform_int_distribution<useconds_t>(0, 3000)(random));
        const bool aimed = trial % 2 == 1;
        bool inside = StopAndLook(writer, folder_);
        for (int attempt = 0; aimed && !inside && attempt < 1000; ++attempt) {
            ::kill(writer, SIGCONT);
            ::usleep(std::uniform_int_distribution<useconds_t>(0, 300)(random));
            inside = StopAndLook(writer, folder_);
        }
        ::kill(writer, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(writer, &status, 0), writer);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself in trial " << trial;

        const std::string now = Content(path_);
        ASSERT_TRUE(reachable.count(now))
            << "trial " << trial << ": the file is a mix or a stub, " << now.size() << " bytes";
        changed += now != first;
        killsInside += inside;
        killsInsideUnaimed += inside && !aimed;

        // The next start's save: the dead writer's temporary file goes with it.
        save(path_, 0, FileSystemCheck());
        ASSERT_EQ(Content(path_), first);
        ASSERT_EQ(TempFiles(folder_), std::vector<std::string>{}) << "trial " << trial;
    }
    std::printf("%s: %d kills, %d while the file held a later save, %d inside a save (%d of the %d at random)\n",
                GetParam().file, Trials, changed, killsInside, killsInsideUnaimed, Trials / 2);
    EXPECT_GE(killsInside, KillsInsideASaveAtLeast) << "too few kills hit a save in progress to prove anything";
}

INSTANTIATE_TEST_SUITE_P(Files, KillDuringSave,
                         ::testing::Values(KillCase{"Highscores", "Highscores.dat", SaveHighscoreRound},
                                           KillCase{"Settings", "Kelmaro.ini", SaveSettingsRound}),
                         [](const auto& info) { return std::string(info.param.name); });

// A live writer's temporary file is not touched: another copy of the game
// may be about to rename it.
TEST(StaleTemporaryFiles, OnlyThoseOfWritersThatNoLongerRunAreRemoved) {
    char pattern[] = "/tmp/kelmaro-kill-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const std::string folder = pattern;
    const pid_t dead = [] {
        const pid_t child = ::fork();
        if (child == 0) ::_exit(0);
        ::waitpid(child, nullptr, 0);
        return child;
    }();
    const std::string live = "Kelmaro.ini.tmp" + std::to_string(::getppid()) + "-1";
    const std::string stale = "Kelmaro.ini.tmp" + std::to_string(dead) + "-7";
    const std::string other = "Highscores.dat.tmp" + std::to_string(dead) + "-1";
    for (const auto& name : {live, stale, other}) std::ofstream(folder + "/" + name) << "x";

    ASSERT_TRUE(ReplaceFileContent(folder + "/Kelmaro.ini", "[General]\r\n"));

    auto left = TempFiles(folder);
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{other, live}));
    fs::remove_all(folder);
}

}  // namespace
