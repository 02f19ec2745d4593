#pragma once
// What the file readers' fuzz targets share: a check that stops the run with
// the broken invariant, and one scratch folder per run, in memory where the
// machine has /dev/shm (every save is synced to disk), removed at exit.
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace fuzz {

inline void Check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

namespace detail {
inline std::string& ScratchFolderPath() {
    static std::string path;
    return path;
}
inline void RemoveScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(ScratchFolderPath(), ignored);
}
}  // namespace detail

// The folder, with a separator at its end; made on the first call.
inline const std::string& ScratchFolder() {
    static const std::string folder = [] {
        char inMemory[] = "/dev/shm/kelmaro-fuzz-XXXXXX";
        char onDisk[] = "/tmp/kelmaro-fuzz-XXXXXX";
        const char* made = ::mkdtemp(inMemory);
        if (made == nullptr) made = ::mkdtemp(onDisk);
        if (made == nullptr) std::abort();
        detail::ScratchFolderPath() = made;
        std::atexit(detail::RemoveScratchFolder);
        return detail::ScratchFolderPath() + "/";
    }();
    return folder;
}

}  // namespace fuzz
