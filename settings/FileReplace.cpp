#include "settings/FileReplace.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <random>
#include <string_view>

#include "settings/FilePaths.h"
#include "settings/FileWriteError.h"

namespace kelmaro {
namespace {

// Reads a whole file; nothing if it cannot be opened or read to its end.
std::optional<std::string> ReadAll(const std::string& path, bool& existed) {
    existed = false;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        existed = errno != ENOENT;
        return std::nullopt;
    }
    existed = true;
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return std::nullopt;
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return bytes;
}

bool WriteAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Temporary files are named "<file>.tmp<process id>-<random number>": the
// process id tells a stale file from a live writer's, the number drawn for
// each write keeps two writes of one process apart (O_EXCL catches the rare
// draw that meets a file already there, and the next attempt draws again).
std::string TempPrefix(const std::string& target) { return target + ".tmp"; }

// The process id in a temporary file's name after its prefix; 0 if the name
// is not one of ours.
pid_t WriterOf(std::string_view rest) {
    pid_t pid = 0;
    std::size_t i = 0;
    for (; i < rest.size() && rest[i] >= '0' && rest[i] <= '9' && pid < 100000000; ++i)
        pid = pid * 10 + (rest[i] - '0');
    if (i == 0 || i + 1 >= rest.size() || rest[i] != '-') return 0;
    for (std::size_t j = i + 1; j < rest.size(); ++j)
        if (rest[j] < '0' || rest[j] > '9') return 0;
    return pid;
}

// A write that was cut off (the program killed, the machine down) leaves its
// temporary file behind. The next write of the same file removes those
// whose writer no longer runs; a running one (another copy of the game) may
// still be about to rename its own.
void RemoveStaleTemps(const std::string& target) {
    const std::filesystem::path path(target);
    const std::string folder = path.has_parent_path() ? path.parent_path().string() : ".";
    const std::string prefix = path.filename().string() + ".tmp";
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix) continue;
        const pid_t writer = WriterOf(name.substr(prefix.size()));
        if (writer <= 0 || writer == ::getpid()) continue;
        if (::kill(writer, 0) == 0 || errno != ESRCH) continue;
        ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}

// Makes the rename itself durable: without it a crash soon after a save can
// bring back the old directory entry (or none at all).
void SyncFolderOf(const std::string& target) {
    const std::filesystem::path path(target);
    const std::string folder = path.has_parent_path() ? path.parent_path().string() : ".";
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);  // some file systems refuse this for folders; the data is safe then anyway
    ::close(fd);
}

}  // namespace

// Opening for writing (without truncating) is the test the platform itself
// would apply to an in-place write.
int WhyNotWritable(const std::string& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? 0 : errno;
    ::close(fd);
    return 0;
}

const WritabilityCheck& FileSystemCheck() {
    static const FileSystemWritability check;
    return check;
}

std::optional<std::string> ReadFileIfPresent(const std::string& path) {
    bool existed = false;
    return ReadAll(path, existed);
}

Result<std::optional<std::string>> ReadFileForUpdate(const std::string& path) {
    bool existed = false;
    auto bytes = ReadAll(path, existed);
    const int error = errno;
    if (!bytes && existed) return UnableToWrite(FullPath(path), error);
    return bytes;
}

Result<void> ReplaceFileContent(const std::string& path, const std::string& bytes, const WritabilityCheck& mayWrite) {
    const std::string fullPath = FullPath(path);
    if (const int refused = mayWrite.WhyNotWritable(path); refused != 0) return UnableToWrite(fullPath, refused);

    const std::string target = ResolveLink(path);

    struct stat existing{};
    const bool hadFile = ::stat(target.c_str(), &existing) == 0;

    RemoveStaleTemps(target);

    std::random_device draw;
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = TempPrefix(target) + std::to_string(::getpid()) + "-" + std::to_string(draw());
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return UnableToWrite(fullPath, errno);

    // The first failure tells why; the steps after it are skipped.
    int failure = 0;
    if (!WriteAll(fd, bytes))
        failure = errno;
    else if (hadFile && ::fchmod(fd, existing.st_mode & 07777) != 0)
        failure = errno;
    else if (::fsync(fd) != 0)
        failure = errno;
    if (::close(fd) != 0 && failure == 0) failure = errno;
    if (failure == 0 && ::rename(temp.c_str(), target.c_str()) != 0) failure = errno;
    if (failure != 0) {
        ::unlink(temp.c_str());
        return UnableToWrite(fullPath, failure);
    }
    SyncFolderOf(target);
    return {};
}

}  // namespace kelmaro
