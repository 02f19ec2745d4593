#pragma once
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

namespace kelmaro {

// A file the game could not write: settings, highscores. what() is
// "Unable to write to <full path>"; the error box adds the full stop.
// Reason() says why, in the system's words ("Permission denied"), where
// that is known; it is empty otherwise. Message() is what the player is told:
// the two together, so that they know what to mend.
class FileWriteError : public std::runtime_error {
public:
    explicit FileWriteError(const std::string& fullPath, std::string reason = {})
        : std::runtime_error("Unable to write to " + fullPath), reason_(std::move(reason)) {}

    // The failure of a system call, by its errno value.
    static FileWriteError FromErrno(const std::string& fullPath, int error) {
        return FileWriteError(fullPath, std::generic_category().message(error));
    }

    const std::string& Reason() const { return reason_; }

    // "Unable to write to <full path>: <reason>", or what() without a reason.
    std::string Message() const { return reason_.empty() ? what() : what() + (": " + reason_); }

private:
    std::string reason_;
};

}  // namespace kelmaro
