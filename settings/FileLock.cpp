#include "settings/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <cerrno>

#include "settings/FilePaths.h"

namespace kelmaro {

std::string FileUpdateLock::LockFilePath(const std::string& path) { return ResolveLink(path) + ".lock"; }

FileUpdateLock::FileUpdateLock(const std::string& path) {
    // Read-only is enough for flock, and opens a lock file that is there
    // even where it could not be made any more.
    fd_ = ::open(LockFilePath(path).c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666);
    if (fd_ < 0) throw FileWriteError::FromErrno(FullPath(path), errno);
    while (::flock(fd_, LOCK_EX) != 0) {
        if (errno == EINTR) continue;
        const int failure = errno;
        ::close(fd_);
        throw FileWriteError::FromErrno(FullPath(path), failure);
    }
}

// Closing the last descriptor of the lock file releases the lock.
FileUpdateLock::~FileUpdateLock() { ::close(fd_); }

}  // namespace kelmaro
