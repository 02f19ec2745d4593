#pragma once
#include <string>
#include <utility>

#include "base/Failure.h"

namespace kelmaro {

// A file the game could not write (settings, highscores): "Unable to write to
// <full path>", and why in the system's words ("Permission denied").
inline Failure UnableToWrite(const std::string& fullPath, int error) {
    //: A file could not be written; %1 is its full path (/home/ann/.config/kelmaro/Kelmaro.ini). The
    //: system's reason follows in the same box.
    return Failure::FromErrno(Words(KELMARO_TEXT("kelmaro::Failure", "Unable to write to %1"), {fullPath}), error);
}

// The settings file's writes throw their failure: their callers (the settings
// dialog's OK, the exit) end there, and the error box shows the failure,
// "Unable to write to <full path>: <reason>", with a full stop.
class FileWriteError : public FailureError {
public:
    explicit FileWriteError(Failure failure) : FailureError(std::move(failure)) {}
};

}  // namespace kelmaro
