#pragma once
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <variant>

// How every part of the game says that something went wrong. Plain C++, so
// that each layer can use it.
namespace kelmaro {

// What failed and why. What is the game's own sentence, the one the player
// reads first ("Unable to write to /home/ann/Kelmaro.ini"); Reason is the
// system's word on it, as errno's text or SDL's message gives it
// ("Permission denied"), or empty where the game's sentence says it all.
struct Failure {
    std::string What;
    std::string Reason;

    // The failure of a system call, by its errno value.
    static Failure FromErrno(std::string what, int error) {
        return {std::move(what), error != 0 ? std::generic_category().message(error) : "Unknown error"};
    }

    // "<What>: <Reason>", or What alone. Message boxes add the full stop.
    std::string Message() const { return Reason.empty() ? What : What + ": " + Reason; }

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
// handler that made the call is left there, and the program shows what(), the
// failure's Message, in an error box.
class FailureError : public std::runtime_error {
public:
    explicit FailureError(Failure failure) : std::runtime_error(failure.Message()), failure_(std::move(failure)) {}
    const Failure& Error() const { return failure_; }

private:
    Failure failure_;
};

// "kelmaro: <message>." on the standard error, for a failure that shows no box.
inline void WriteToStandardError(const Failure& failure) {
    std::string line = "kelmaro: " + failure.Message();
    if (line.back() != '.') line += '.';
    std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace kelmaro
