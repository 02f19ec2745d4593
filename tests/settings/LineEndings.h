#pragma once
#include <string>
#include <string_view>

namespace kelmaro::testing {

// The three line endings a settings file may use. Fixtures are written with
// "\n" and turned into each of them.
struct Ending {
    const char* name;
    const char* bytes;
};
inline constexpr Ending LineEndings[] = {{"CrLf", "\r\n"}, {"Lf", "\n"}, {"Cr", "\r"}};

inline std::string WithEnding(std::string_view text, const Ending& ending) {
    std::string out;
    for (char c : text) {
        if (c == '\n') {
            out += ending.bytes;
        } else {
            out += c;
        }
    }
    return out;
}

// Every line of text ends in the next of the three endings in turn.
inline std::string WithMixedEndings(std::string_view text) {
    std::string out;
    int line = 0;
    for (char c : text) {
        if (c == '\n') {
            out += LineEndings[line++ % 3].bytes;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace kelmaro::testing
