#pragma once
#include <string>
#include <vector>

// File services. Paths are native paths held as std::string (UTF-8 on Linux).
namespace kelmaro::platform {

// True for an existing file; false for a folder or nothing.
bool FileExists(const std::string& path);

// Entries of folder whose names match pattern ("*" and "?" wildcards),
// folders and plain files alike, without hidden entries (names starting with
// a dot, and entries the platform marks hidden), sorted by name.
std::vector<std::string> ListFolder(const std::string& folder, const std::string& pattern);

}  // namespace kelmaro::platform
