#pragma once
#include <stdexcept>
#include <string>

namespace kelmaro {

// A write to the settings file that could not be made. what() is
// "Unable to write to <full path>"; the error box adds the full stop.
class SettingsWriteError : public std::runtime_error {
public:
    explicit SettingsWriteError(const std::string& fullPath)
        : std::runtime_error("Unable to write to " + fullPath) {}
};

}  // namespace kelmaro
