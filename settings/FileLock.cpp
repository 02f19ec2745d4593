#include "settings/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <cerrno>

#include "settings/FilePaths.h"
#include "settings/FileWriteError.h"

namespace kelmaro {

std::string FileUpdateLock::LockFilePath(const std::string& path) { return ResolveLink(path) + ".lock"; }

Result<FileUpdateLock> FileUpdateLock::Take(const std::string& path) {
    // Read-only is enough for flock, and opens a lock file that is there
    // even where it could not be made any more.
    const int fd = ::open(LockFilePath(path).c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666);
    const int openError = errno;
    if (fd < 0) return UnableToWrite(FullPath(path), openError);
    while (::flock(fd, LOCK_EX) != 0) {
        if (errno == EINTR) continue;
        const int failure = errno;
        ::close(fd);
        return UnableToWrite(FullPath(path), failure);
    }
    return FileUpdateLock(fd);
}

// Closing the last descriptor of the lock file releases the lock.
FileUpdateLock::~FileUpdateLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace kelmaro
