#pragma once
#include <functional>
#include <optional>
#include <string>

namespace kelmaro {

// Whole-file access for the settings file.

// The file's bytes; nothing when it does not exist. Throws SettingsWriteError
// when it exists but cannot be read, because a write built on a failed read
// would throw away the rest of the file.
std::optional<std::string> ReadFileForUpdate(const std::string& path);

// The file's bytes, or nothing when it is missing or cannot be read.
std::optional<std::string> ReadFileIfPresent(const std::string& path);

// Replaces the file's content as one step: the bytes go to a temporary file in
// the same folder, which is then renamed over the old file, so a failure never
// leaves a half-written file. A file that cannot be written (read-only file,
// read-only folder) is refused before anything is replaced, since a rename
// would otherwise succeed over a read-only file. Throws SettingsWriteError.
void ReplaceFileContent(const std::string& path, const std::string& bytes);

// Test seam: when set, it is asked before every replacement and a true answer
// refuses the write as a read-only file would. Tests run as root, where file
// permissions alone do not stop writes.
void SetWriteRefusalForTesting(std::function<bool(const std::string& path)> refuse);

}  // namespace kelmaro
