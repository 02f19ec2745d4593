#pragma once
#include <string>
#include <utility>

#include "base/Failure.h"

namespace kelmaro {

// A file the game could not write (settings, highscores): "Unable to write to
// <full path>", and why in the system's words ("Permission denied").
inline Failure UnableToWrite(const std::string& fullPath, int error) {
    return Failure::FromErrno("Unable to write to " + fullPath, error);
}

// The settings file's writes throw their failure: their callers (the settings
// dialog's OK, the exit) end there, and the error box shows what(),
// "Unable to write to <full path>: <reason>", with a full stop.
class FileWriteError : public FailureError {
public:
    explicit FileWriteError(Failure failure) : FailureError(std::move(failure)) {}

    // What the player is told: what().
    std::string Message() const { return what(); }
};

}  // namespace kelmaro
