#pragma once
#include <stdexcept>
#include <string>

namespace kelmaro {

// A file the game could not write: settings, highscores. what() is
// "Unable to write to <full path>"; the error box adds the full stop.
class FileWriteError : public std::runtime_error {
public:
    explicit FileWriteError(const std::string& fullPath) : std::runtime_error("Unable to write to " + fullPath) {}
};

}  // namespace kelmaro
