#include "platform/ProgramFolder.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <vector>

namespace kelmaro::platform {

namespace {

constexpr char Separator = '/';

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string HomeFromUserDatabase() {
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir) return {};
    return found->pw_dir;
}

bool IsFolder(const std::string& path) {
    struct stat info{};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

std::string FolderOfProgramFile(const std::string& programFile) {
    const auto cut = programFile.find_last_of(Separator);
    if (cut == std::string::npos) return std::string(".") + Separator;
    return programFile.substr(0, cut + 1);
}

std::string ProgramFolder() {
    // The kernel's link names the program file itself, whatever link or
    // relative path it was started through.
    std::error_code error;
    const std::filesystem::path file = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return FolderOfProgramFile(std::filesystem::current_path(error).string() + Separator);
    return FolderOfProgramFile(file.string());
}

bool FolderIsWritable(const std::string& folder) {
    // A number drawn for each probe, and O_EXCL, keep probes of two threads
    // (or of a stale file left by a killed copy) apart.
    std::random_device draw;
    const std::string base = folder + (folder.empty() || folder.back() != Separator ? "/" : "") +
                             ".kelmaro-write-probe-" + std::to_string(getpid()) + "-";
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string probe = base + std::to_string(draw());
        const int fd = open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            close(fd);
            unlink(probe.c_str());
            return true;
        }
        if (errno != EEXIST) return false;
    }
    return false;
}

UserEnvironment ReadUserEnvironment() {
    UserEnvironment env{Environment("HOME"), Environment("XDG_CONFIG_HOME"), Environment("XDG_DATA_HOME")};
    if (env.Home.empty()) env.Home = HomeFromUserDatabase();
    return env;
}

UserFilePlaces FindUserFiles(const std::string& appDir) {
    return PlaceUserFiles(appDir, FolderIsWritable(appDir), ReadUserEnvironment());
}

Result<void> CreateFolderPath(const std::string& folder) {
    auto unable = [&folder](int error) {
        std::string named = folder;
        if (named.size() > 1 && named.back() == Separator) named.pop_back();
        //: At start-up, when the game cannot make the folder its settings or highscores go into; %1 is the
        //: folder (/home/ann/.config/kelmaro). The system's reason follows.
        return Failure::FromErrno(Words(KELMARO_TEXT("kelmaro::Failure", "Unable to create the folder %1"), {named}),
                                  error);
    };
    if (folder.empty()) return unable(ENOENT);
    // Each prefix up to a separator, then the whole path.
    for (std::size_t end = folder.find(Separator, 1);; end = folder.find(Separator, end + 1)) {
        const std::string part = folder.substr(0, end);
        if (!part.empty() && mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return unable(errno);
        if (end == std::string::npos) break;
    }
    // Every part existed: the last may be a file rather than a folder.
    if (!IsFolder(folder)) return unable(ENOTDIR);
    return {};
}

}  // namespace kelmaro::platform
