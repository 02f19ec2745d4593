#include "platform/Files.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace kelmaro::platform {

namespace fs = std::filesystem;

namespace {

// Matches name against a pattern of '*' (any run) and '?' (one character),
// ignoring ASCII letter case as the original file search did.
bool WildcardMatch(const std::string& name, const std::string& pattern) {
    auto same = [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    };
    std::size_t n = 0, p = 0;
    std::size_t starP = std::string::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || (pattern[p] != '*' && same(pattern[p], name[n])))) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

// "*.*" and "name.*" also take names without an extension, as they always
// have for folder searches on the game's home platform.
bool PatternMatches(const std::string& name, const std::string& pattern) {
    if (WildcardMatch(name, pattern)) return true;
    if (pattern.size() >= 2 && pattern.compare(pattern.size() - 2, 2, ".*") == 0 &&
        name.find('.') == std::string::npos) {
        return WildcardMatch(name, pattern.substr(0, pattern.size() - 2));
    }
    return false;
}

}  // namespace

std::vector<std::string> ListFolder(const std::string& folder, const std::string& pattern) {
    std::vector<std::string> names;
    std::error_code ec;
    fs::directory_iterator it(fs::path(folder), ec);
    if (ec) return names;  // a missing folder lists nothing
    for (const fs::directory_iterator end; it != end; it.increment(ec)) {
        if (ec) break;
        std::string name = it->path().filename().string();
        if (name.empty() || name.front() == '.') continue;  // hidden, "." and ".."
        if (PatternMatches(name, pattern)) names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace kelmaro::platform
