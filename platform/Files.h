#pragma once
#include <string>
#include <vector>

// File services. Paths are native paths held as std::string (UTF-8 on Linux).
namespace kelmaro::platform {

// Entries of folder whose names match pattern ("*" and "?" wildcards),
// folders and plain files alike, without hidden entries (names starting with
// a dot, and entries the platform marks hidden), sorted by name.
std::vector<std::string> ListFolder(const std::string& folder, const std::string& pattern);

}  // namespace kelmaro::platform
