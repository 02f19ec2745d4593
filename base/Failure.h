#pragma once
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <variant>

#include "base/Words.h"

// How every part of the game says that something went wrong. Plain C++, so
// that each layer can use it.
namespace kelmaro {

// What failed and why. What is the game's own sentence, the one the player
// reads first ("Unable to write to /home/ann/Kelmaro.ini"); Reason is the
// system's word on it, as errno's text or SDL's message gives it
// ("Permission denied"), the game's own where it knows better ("File is
// empty"), or empty where the game's sentence says it all. Both are Words:
// the game's texts in them are shown in the player's language.
struct Failure {
    Words What;
    Words Reason;

    // The failure of a system call, by its errno value.
    static Failure FromErrno(Words what, int error) { return {std::move(what), SystemReason(error)}; }

    // errno's text for the error.
    static Words SystemReason(int error) {
        if (error == 0) return UnknownError();
        return std::generic_category().message(error);
    }
    static Words UnknownError() {
        //: The reason given when the system named none; also a whole message of its own.
        return KELMARO_TEXT("kelmaro::Failure", "Unknown error");
    }

    // A file of the game's (a sound, the music track, a picture) that could
    // not be read or used: "Failed to load <path>" and why.
    static Failure FailedToLoad(const std::string& path, Words reason) {
        //: A sound file, the music track or a picture of the game could not be read or used; %1 is its full path.
        //: The reason follows in the same box.
        return {Words(KELMARO_TEXT("kelmaro::Failure", "Failed to load %1"), {path}), std::move(reason)};
    }

    // The reason when something other than a file or folder (a pipe, a
    // device) stands where the game looks for a file.
    static Words NotARegularFile() {
        //: Why a file could not be read: what stands at its path is a pipe or a device.
        return KELMARO_TEXT("kelmaro::Failure", "Not a regular file");
    }

    // The reason when a file the game reads holds nothing.
    static Words FileIsEmpty() {
        //: Why a sound file or the music track was not loaded: it holds no bytes.
        return KELMARO_TEXT("kelmaro::Failure", "File is empty");
    }

    // "<What>: <Reason>", or What alone. Message boxes add the full stop.
    Words Said() const {
        if (Reason.empty()) return What;
        //: How a failure is told: %1 says what failed ("Unable to write to /home/ann/Kelmaro.ini"), %2 why
        //: ("Permission denied"). A message box and the terminal add the full stop.
        return Words(KELMARO_TEXT("kelmaro::Failure", "%1: %2"), {What, Reason});
    }
    // The same in English.
    std::string Message() const { return Said().English(); }

    bool operator==(const Failure&) const = default;
};

// A value, or the failure that kept it from being made.
template <typename T>
class [[nodiscard]] Result {
public:
    Result(T value) : content_(std::in_place_index<0>, std::move(value)) {}
    Result(Failure failure) : content_(std::in_place_index<1>, std::move(failure)) {}

    explicit operator bool() const { return content_.index() == 0; }
    // The value; only when there is one.
    T& operator*() { return std::get<0>(content_); }
    const T& operator*() const { return std::get<0>(content_); }
    T* operator->() { return &std::get<0>(content_); }
    const T* operator->() const { return &std::get<0>(content_); }
    // The failure; only when there is no value.
    const Failure& Error() const { return std::get<1>(content_); }

private:
    std::variant<T, Failure> content_;
};

// Done, or the failure that kept it from being done.
template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Failure failure) : failure_(std::move(failure)) {}

    explicit operator bool() const { return !failure_.has_value(); }
    const Failure& Error() const { return *failure_; }

private:
    std::optional<Failure> failure_;
};

// A failure as an exception, for the calls whose callers end with it: the
// handler that made the call is left there, and the program shows the
// failure in an error box (what() is its Message, in English).
class FailureError : public std::runtime_error {
public:
    explicit FailureError(Failure failure) : std::runtime_error(failure.Message()), failure_(std::move(failure)) {}
    const Failure& Error() const { return failure_; }

private:
    Failure failure_;
};

}  // namespace kelmaro
