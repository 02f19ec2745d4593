#pragma once
#include <optional>
#include <string>

#include "base/Failure.h"

namespace kelmaro {

// Whole-file access for the files the game keeps beside the program: read a
// file, replace its content as one step. Every failure to write is returned,
// as "Unable to write to <the file's full path>" and the system's reason.

// The platform's answer: a file that does not exist yet may be written
// (whether its folder takes it shows when it is created); an existing file
// only when it opens for writing, links followed. 0 when it may be written,
// otherwise the errno value that says why not.
int WhyNotWritable(const std::string& path);

// Asked before a file is replaced: 0 lets the write go ahead, any other
// value refuses it as a read-only file would, and is the errno value that
// tells the player why. The game asks the file system; tests look in on
// every write through it.
class WritabilityCheck {
public:
    virtual ~WritabilityCheck() = default;
    virtual int WhyNotWritable(const std::string& path) const = 0;
};

// The file system's answer.
class FileSystemWritability : public WritabilityCheck {
public:
    int WhyNotWritable(const std::string& path) const override { return kelmaro::WhyNotWritable(path); }
};

// The one file system check, for the writes that take no other.
const WritabilityCheck& FileSystemCheck();

// The file's bytes; nothing when it does not exist. Fails when it exists but
// cannot be read, because a write built on a failed read would throw away the
// rest of the file.
Result<std::optional<std::string>> ReadFileForUpdate(const std::string& path);

// The file's bytes, or nothing when it is missing or cannot be read.
std::optional<std::string> ReadFileIfPresent(const std::string& path);

// Replaces the file's content as one step: the bytes go to a temporary file in
// the same folder, which is then renamed over the old file, so a failure never
// leaves a half-written file. A file that mayWrite refuses is not touched;
// the check comes first because a rename would succeed even over a read-only
// file. A file reached through a link is replaced where it really lives, and
// an existing file keeps its permissions. The file's data is flushed before
// the rename and the folder after it. Temporary files of this file left by a
// writer that no longer runs (a killed game) are removed first.
Result<void> ReplaceFileContent(const std::string& path, const std::string& bytes,
                                const WritabilityCheck& mayWrite = FileSystemCheck());

}  // namespace kelmaro
