/*
 * Runs a child program and observes it from outside: StartProgram yields the process id, the
 * readers sample /proc while the child lives, and AwaitExit collects it at the end. Values that
 * can't be read count as zero.
 */
#include "bench/ProcessProbe.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

extern char** environ;

namespace bench {
namespace {

// The number after key in a /proc file of "Key:   value kB" lines.
long ValueOfKey(const std::string& file, const std::string& key) {
    std::ifstream in(file);
    std::string line;
    // For "VmRSS:   5120 kB", stol skips the blanks and stops at the unit, giving 5120.
    while (std::getline(in, line))
        if (line.compare(0, key.size(), key) == 0) return std::stol(line.substr(key.size()));
    return 0;
}

}  // namespace

pid_t StartProgram(const std::string& program) {
    // An inherited platform setting is dropped first, so the child doesn't see two entries for one
    // name.
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind("QT_QPA_PLATFORM=", 0) != 0) env.emplace_back(*e);
    env.emplace_back("QT_QPA_PLATFORM=xcb");
    std::vector<char*> envp;
    // Pointers are taken only once env is complete, since a growing vector would move its strings
    // and leave them dangling.
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string arg0 = program;
    char* argv[] = {arg0.data(), nullptr};
    // The programs' own chatter (no audio device, and the like) would bury the figures.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int failed = posix_spawn(&pid, program.c_str(), &quiet, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&quiet);
    return failed ? -1 : pid;
}

ResidentMemory ReadResidentMemory(pid_t pid) {
    const std::string proc = "/proc/" + std::to_string(pid);
    return {ValueOfKey(proc + "/status", "VmRSS:"), ValueOfKey(proc + "/smaps_rollup", "Pss:")};
}

double ProcessCpuMs(pid_t pid) {
    double ns = 0;
    // With an error code, a process that has already gone yields an empty range instead of an
    // exception.
    std::error_code ignored;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", ignored)) {
        std::ifstream in(task.path() / "schedstat");
        double runNs = 0;
        if (in >> runNs) ns += runNs;
    }
    return ns / 1e6;
}

bool AwaitExit(pid_t pid, std::chrono::milliseconds patience) {
    const auto giveUp = std::chrono::steady_clock::now() + patience;
    int status = 0;
    while (std::chrono::steady_clock::now() < giveUp) {
        // A successful waitpid also reaps the child, so its id must not be used afterwards.
        if (waitpid(pid, &status, WNOHANG) == pid) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    kill(pid, SIGKILL);
    // SIGKILL can't be caught, so this blocking wait ends and leaves no zombie behind.
    waitpid(pid, &status, 0);
    return false;
}

}  // namespace bench
