#pragma once
// An X display name that no server answers on, for cases that need a display
// to be named but unreachable: ":67", or the next number without a server's
// socket when a server happens to run there.
#include <sys/stat.h>

#include <string>

namespace kelmaro::testing_support {

inline std::string DeadXDisplay() {
    for (int number = 67;; ++number) {
        struct stat info{};
        if (stat(("/tmp/.X11-unix/X" + std::to_string(number)).c_str(), &info) != 0)
            return ":" + std::to_string(number);
    }
}

}  // namespace kelmaro::testing_support
