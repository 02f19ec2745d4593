#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelmaro {

// The settings file held as bytes, with just enough structure to look up and
// change one key. Every line that is not touched by a change keeps its bytes,
// its line ending included. Texts are single-byte (Windows-1252) and are never
// re-encoded.
//
// A line is one of:
//   - a section header: optional blanks, "[", the name, "]" (the last "]" on
//     the line ends the name; anything after it is ignored);
//   - a key line: the key name, "=", the value (the first "=" splits);
//   - anything else (comments, lines without "=", lines with control bytes,
//     lines longer than kMaxParsedLineLength): kept, never looked at again.
// Section and key names are compared without regard to ASCII letter case.
class IniDocument {
public:
    // Lines longer than this are kept but not parsed, so that a hostile file
    // cannot make a lookup compare megabytes of name.
    static constexpr std::size_t kMaxParsedLineLength = 64 * 1024;

    IniDocument() = default;
    explicit IniDocument(std::string bytes);

    // The raw value of the first matching key, or nothing when the key is not
    // in the file. Blanks around the value and one pair of enclosing quotes
    // are removed; the value is not shortened.
    std::optional<std::string> Find(std::string_view section, std::string_view key) const;

    // Replaces the value of the first matching key where it stands, or adds
    // the key after the last key line of the section's first header, or adds
    // the section with the key at the end.
    void Set(std::string_view section, std::string_view key, std::string_view value);

    const std::string& Bytes() const { return bytes_; }

private:
    enum class LineKind { Other, Section, Key };
    struct Line {
        std::size_t start = 0;       // offset of the line's first byte
        std::size_t textLength = 0;  // without the line ending
        std::size_t endingLength = 0;  // "", "\r" (last line only), "\n" or "\r\n"
        bool terminated = false;       // ends in "\n"; only the last line may not
        LineKind kind = LineKind::Other;
        // Section or key name and key value, trimmed. Kept as offsets into
        // bytes_ so that copies and moves of the document stay valid.
        std::size_t nameStart = 0, nameLength = 0;
        std::size_t valueStart = 0, valueLength = 0;
    };
    std::string_view NameOf(const Line& line) const { return std::string_view(bytes_).substr(line.nameStart, line.nameLength); }
    std::string_view ValueOf(const Line& line) const { return std::string_view(bytes_).substr(line.valueStart, line.valueLength); }

    void Parse();
    std::string_view LineEnding() const;
    static std::string Termination(const Line& last, const std::string& ending);
    void ReplaceBytes(std::size_t at, std::size_t length, std::string_view with);

    std::string bytes_;
    std::vector<Line> lines_;
};

}  // namespace kelmaro
