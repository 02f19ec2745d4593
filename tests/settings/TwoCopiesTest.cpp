// Two copies of the game at once, as real processes (kelmaro_save_helper):
// entering highscores and writing settings side by side, neither loses what
// the other saved; a copy killed while it holds a file's lock blocks no one.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "highscores/HighscoreFile.h"
#include "highscores/HighscoreTable.h"
#include "settings/FileLock.h"
#include "settings/IniFile.h"
#include "tests/support/CannotRun.h"
#include "tests/support/WaitUntil.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace kelmaro;
using namespace std::chrono_literals;

// One kelmaro_save_helper: started held, let go with Go().
class Helper {
public:
    explicit Helper(std::vector<std::string> args) {
        int in[2], out[2];
        if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        args.insert(args.begin(), KELMARO_SAVE_HELPER);
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        const int error = ::posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(in[0]);
        ::close(out[1]);
        go_ = in[1];
        output_ = out[0];
        if (error != 0) throw std::runtime_error("cannot start " + args[0]);
    }
    ~Helper() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        ::close(go_);
        ::close(output_);
    }
    Helper(const Helper&) = delete;
    Helper& operator=(const Helper&) = delete;

    void Go() { (void)!::write(go_, "g", 1); }
    pid_t Pid() const { return pid_; }

    // The first line it printed (waits for it).
    std::string Line() {
        std::string line;
        char c = 0;
        while (::read(output_, &c, 1) == 1 && c != '\n') line += c;
        return line;
    }

    // True while it runs (a look, no waiting).
    bool Running() {
        if (pid_ <= 0) return false;
        if (::waitpid(pid_, &status_, WNOHANG) == 0) return true;
        pid_ = -1;
        return false;
    }

    // "exit code N", "killed by signal N" or "still running" after timeout.
    std::string WaitForEnd(std::chrono::seconds timeout) {
        const auto end = std::chrono::steady_clock::now() + timeout;
        while (Running()) {
            if (std::chrono::steady_clock::now() > end) return "still running";
            std::this_thread::sleep_for(5ms);
        }
        if (WIFEXITED(status_)) return "exit code " + std::to_string(WEXITSTATUS(status_));
        return "killed by signal " + std::to_string(WTERMSIG(status_));
    }

    void Kill() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, &status_, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    int status_ = 0;
    int go_ = -1;
    int output_ = -1;
};

// Whether the process waits for the flock lock on the file: the kernel lists
// each waiter in /proc/locks, after "->", with its process and the file's
// device and inode ("1: -> FLOCK ADVISORY WRITE <pid> <major>:<minor>:<inode> 0 EOF").
bool WaitsForLock(pid_t pid, const std::string& lockFile) {
    struct stat file{};
    if (::stat(lockFile.c_str(), &file) != 0) return false;
    const std::string inode = ":" + std::to_string(file.st_ino);
    std::ifstream locks("/proc/locks");
    for (std::string line; std::getline(locks, line);) {
        std::istringstream fields(line);
        std::string number, arrow, kind, mode, access, holder, where;
        fields >> number >> arrow >> kind >> mode >> access >> holder >> where;
        if (arrow == "->" && kind == "FLOCK" && holder == std::to_string(pid) && where.size() > inode.size() &&
            where.compare(where.size() - inode.size(), inode.size(), inode) == 0)
            return true;
    }
    return false;
}

class TwoCopies : public ::testing::Test {
protected:
    void SetUp() override {
        // On disk: every save waits for the disk, which leaves each copy's
        // update wide open to the other's, were it not for the lock.
        char pattern[] = "/tmp/kelmaro-two-copies-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder_ = std::string(pattern) + "/";
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    std::string folder_;
};

struct Game {
    std::string name;
    int score, lines, level;
};

TEST_F(TwoCopies, EachEnteringHighscoresAsFastAsItCanTheFileEndsWithTheTenBestOfAll) {
    const std::string path = folder_ + "Highscores.dat";
    THighscoreTable table;
    ASSERT_TRUE(ResetHighscores(table, path));

    // 200 different scores above the default entries, in a random order,
    // dealt to the two copies by turns.
    std::vector<int> scores(200);
    std::iota(scores.begin(), scores.end(), 1001);
    std::shuffle(scores.begin(), scores.end(), std::mt19937(28));
    std::vector<Game> all;
    std::vector<std::string> argsA{"highscores", path, "A"}, argsB{"highscores", path, "B"};
    for (std::size_t i = 0; i < scores.size(); ++i) {
        std::vector<std::string>& args = i % 2 == 0 ? argsA : argsB;
        const int n = static_cast<int>(args.size()) - 3;
        all.push_back({(i % 2 == 0 ? "A" : "B") + std::to_string(n), scores[i], n, n % 10 + 1});
        args.push_back(std::to_string(scores[i]));
    }

    Helper a(argsA), b(argsB);
    a.Go();
    b.Go();
    EXPECT_EQ(a.WaitForEnd(120s), "exit code 0");
    EXPECT_EQ(b.WaitForEnd(120s), "exit code 0");

    std::sort(all.begin(), all.end(), [](const Game& x, const Game& y) { return x.score > y.score; });
    THighscoreTable saved;
    ASSERT_EQ(ReadHighscoreFile(path, saved).Result, HighscoreLoad::Outcome::Loaded);
    for (int i = 1; i <= HighscoreCount; ++i) {
        const Game& best = all[static_cast<std::size_t>(i - 1)];
        EXPECT_EQ(saved[i].Name, best.name) << "entry " << i;
        EXPECT_EQ(saved[i].Score, best.score) << "entry " << i;
        EXPECT_EQ(saved[i].Lines, best.lines) << "entry " << i;
        EXPECT_EQ(saved[i].Level, best.level) << "entry " << i;
        EXPECT_EQ(saved[i].Time, "XX:XX:XX") << "entry " << i;
    }
}

TEST_F(TwoCopies, EachWritingSettingsNeitherLosesTheOthersKeys) {
    const std::string path = folder_ + "Kelmaro.ini";
    constexpr int Keys = 60;
    Helper a({"settings", path, "Both", "A", std::to_string(Keys)});
    Helper b({"settings", path, "Both", "B", std::to_string(Keys)});
    a.Go();
    b.Go();
    EXPECT_EQ(a.WaitForEnd(120s), "exit code 0");
    EXPECT_EQ(b.WaitForEnd(120s), "exit code 0");

    const IniFile ini(path);
    int lost = 0;
    for (const char* copy : {"A", "B"})
        for (int n = 0; n < Keys; ++n)
            lost += ini.ReadString("Both", copy + std::to_string(n), "lost") != "v" + std::to_string(n);
    EXPECT_EQ(lost, 0) << "of " << 2 * Keys << " keys";
}

// A copy of the game killed while it held the lock: the lock goes with it.
TEST_F(TwoCopies, ACopyKilledHoldingTheLockBlocksNoOne) {
    const std::string path = folder_ + "Highscores.dat";
    THighscoreTable table;
    ASSERT_TRUE(ResetHighscores(table, path));

    Helper holder({"hold", path});
    holder.Go();
    ASSERT_EQ(holder.Line(), "locked");
    if (!fs::exists("/proc/locks")) KELMARO_CANNOT_RUN("no /proc/locks to see a copy wait for the lock");
    Helper writer({"highscores", path, "W", "5000"});
    writer.Go();
    ASSERT_TRUE(testing_support::WaitUntil(
        [&] { return WaitsForLock(writer.Pid(), FileUpdateLock::LockFilePath(path)) || !writer.Running(); }, 60s));
    EXPECT_TRUE(writer.Running()) << "the save went ahead while another copy held the lock";

    holder.Kill();
    EXPECT_EQ(writer.WaitForEnd(60s), "exit code 0");
    ASSERT_EQ(ReadHighscoreFile(path, table).Result, HighscoreLoad::Outcome::Loaded);
    EXPECT_EQ(table[1].Name, "W0");
    EXPECT_EQ(table[2].Score, 1000);

    // And here, in this process, too.
    const Result<int> here = InsertHighscoreAndSave(table, THighscoreRec{"Here", 6000, 1, 1, ""}, path);
    ASSERT_TRUE(here) << here.Error().Message();
    EXPECT_EQ(*here, 1);
    EXPECT_TRUE(fs::exists(FileUpdateLock::LockFilePath(path))) << "the lock file stays";
}

}  // namespace
