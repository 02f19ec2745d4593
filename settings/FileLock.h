#pragma once
#include <string>
#include <utility>

#include "base/Failure.h"

namespace kelmaro {

// Two copies of the game may run at once and update the same file. Each
// update (read the file, change it, replace it) holds this lock from before
// the read until after the replace, so that no copy writes over a change it
// has not read.
//
// The lock is an exclusive flock(2) on a lock file beside the file,
// "<file>.lock", not on the file itself: every save renames a new file over
// the old one, and a copy waiting on the old file's lock would go on with a
// file that is no longer there; besides, the file may not exist yet. The
// lock file stays (it is empty): removing it could let a copy that waited on
// the removed one and a copy that made a new one both go ahead.
//
// The system drops a flock lock when its holder ends, however it ends, so a
// copy of the game that was killed holding it blocks no one.
class FileUpdateLock {
public:
    // Waits until no other process holds the lock of the file at path (the
    // lock file lies beside the file where it really lives, links followed).
    // Fails, naming the file ("Unable to write to <full path>"), when the lock
    // file can be neither opened nor made (a read-only folder), where the
    // write would fail as well.
    static Result<FileUpdateLock> Take(const std::string& path);

    FileUpdateLock(FileUpdateLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    FileUpdateLock& operator=(FileUpdateLock&&) = delete;
    FileUpdateLock(const FileUpdateLock&) = delete;
    FileUpdateLock& operator=(const FileUpdateLock&) = delete;
    ~FileUpdateLock();

    // "<file>.lock" for the file at path, links followed.
    static std::string LockFilePath(const std::string& path);

private:
    explicit FileUpdateLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

}  // namespace kelmaro
