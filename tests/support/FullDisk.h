#pragma once
// A full disk without a disk to fill: work runs in a child process whose
// file size limit is 0 (RLIMIT_FSIZE), so every write into a file fails,
// with SIGXFSZ ignored so that the write returns EFBIG instead of ending the
// process. Needs no rights and no tool, so it runs on every machine.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <cstdio>
#include <functional>
#include <string>

namespace kelmaro::testing_support {

// What work answered in the child (e.g. "" or what went wrong), or why the
// child gave no answer.
inline std::string RunOnAFullDisk(const std::function<std::string()>& work) {
    int answer[2];
    if (::pipe(answer) != 0) return "no pipe";
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) return "no child process";
    if (child == 0) {
        ::close(answer[0]);
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit nothing{0, 0};
        std::string said = ::setrlimit(RLIMIT_FSIZE, &nothing) == 0 ? work() : "setrlimit failed";
        // A pipe is no file: the limit does not apply to it.
        const char* rest = said.data();
        for (std::size_t left = said.size(); left > 0;) {
            const ssize_t n = ::write(answer[1], rest, left);
            if (n <= 0) break;
            rest += n;
            left -= static_cast<std::size_t>(n);
        }
        ::_exit(0);
    }
    ::close(answer[1]);
    std::string said;
    char buffer[256];
    for (ssize_t n; (n = ::read(answer[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, static_cast<std::size_t>(n));
    ::close(answer[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "the child process ended abnormally";
    return said;
}

}  // namespace kelmaro::testing_support
