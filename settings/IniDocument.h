#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelmaro {

// The settings file held as bytes, with just enough structure to look up and
// change one key the way the Windows profile functions do. Every line that is
// not touched by a change keeps its bytes, its line ending included. Texts
// are single-byte (Windows-1252) and are never re-encoded.
//
// Lines end at CR+LF, at LF or at a lone CR, in any mix; the last line needs
// no ending. Blanks are space, tab and vertical tab. A line is one of:
//   - a section header: blanks, "[", the name up to the first "]" or to the
//     end of the line, blanks around the name dropped; the rest is ignored;
//   - a comment: blanks and ";" - never a key, even with "=" in it;
//   - a key line: the key name, "=", the value (the first "=" splits), blanks
//     around both dropped;
//   - anything else (lines without "=", lines with control bytes, lines
//     longer than MaxParsedLineLength): kept, never looked at again.
// Section and key names are compared without regard to ASCII letter case.
// Only the first section of a name counts: the keys under a repeated header
// are neither read nor changed.
class IniDocument {
public:
    // Lines longer than this are kept but not parsed, so that a hostile file
    // cannot make a lookup compare megabytes of name.
    static constexpr std::size_t MaxParsedLineLength = 64 * 1024;

    IniDocument() = default;
    explicit IniDocument(std::string bytes);

    // The raw value of the first matching key, or nothing when the key is not
    // in the file. One pair of enclosing quotes (both ' or both ") is removed
    // after the blanks; the value is not shortened.
    std::optional<std::string> Find(std::string_view section, std::string_view key) const;

    // Replaces the value of the first matching key where it stands, or adds
    // the key after the last key line of the section, or adds the section
    // with the key at the end. Added lines take the file's own line ending
    // (a file without one gets CR+LF). The value must hold no line break.
    void Set(std::string_view section, std::string_view key, std::string_view value);

    const std::string& Bytes() const { return bytes_; }

private:
    enum class LineKind { Other, Section, Key };
    struct Line {
        std::size_t start = 0;         // offset of the line's first byte
        std::size_t textLength = 0;    // without the line ending
        std::size_t endingLength = 0;  // 0 (last line only), 1 ("\n" or "\r") or 2 ("\r\n")
        LineKind kind = LineKind::Other;
        // Section or key name and key value, trimmed. Kept as offsets into
        // bytes_ so that copies and moves of the document stay valid.
        std::size_t nameStart = 0, nameLength = 0;
        std::size_t valueStart = 0, valueLength = 0;
    };
    std::string_view NameOf(const Line& line) const {
        return std::string_view(bytes_).substr(line.nameStart, line.nameLength);
    }
    std::string_view ValueOf(const Line& line) const {
        return std::string_view(bytes_).substr(line.valueStart, line.valueLength);
    }

    void Parse();
    void Classify(Line& line) const;
    std::optional<std::size_t> FirstHeader(std::string_view section) const;
    std::string LineEnding() const;
    std::string EndingBefore(std::size_t at, std::string ending) const;
    void ReplaceBytes(std::size_t at, std::size_t length, std::string_view with);

    std::string bytes_;
    std::vector<Line> lines_;
};

}  // namespace kelmaro
