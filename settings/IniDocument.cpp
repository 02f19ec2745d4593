#include "settings/IniDocument.h"

#include <algorithm>

namespace kelmaro {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Control bytes other than tab and carriage return mark a line as not text.
bool IsNonText(char c) {
    const auto u = static_cast<unsigned char>(c);
    return (u < 0x20 && c != '\t' && c != '\r') || u == 0x7F;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
        return v.substr(1, v.size() - 2);
    }
    return v;
}

void SetSpan(std::string_view all, std::string_view part, std::size_t& start, std::size_t& length) {
    start = static_cast<std::size_t>(part.data() - all.data());
    length = part.size();
}

}  // namespace

IniDocument::IniDocument(std::string bytes) : bytes_(std::move(bytes)) { Parse(); }

void IniDocument::Parse() {
    lines_.clear();
    const std::string_view all(bytes_);
    std::size_t start = 0;
    while (start < all.size()) {
        const std::size_t newline = all.find('\n', start);
        Line line;
        line.start = start;
        line.terminated = newline != std::string_view::npos;
        const std::size_t rawLength = (line.terminated ? newline : all.size()) - start;
        // A carriage return before the newline (or at the very end) belongs to
        // the ending, so "\r\n", "\n" and an unfinished last line read alike.
        const bool cr = rawLength > 0 && all[start + rawLength - 1] == '\r';
        line.textLength = rawLength - (cr ? 1 : 0);
        line.endingLength = (cr ? 1 : 0) + (line.terminated ? 1 : 0);
        const std::string_view text = all.substr(start, line.textLength);
        const bool parseable = text.size() <= kMaxParsedLineLength &&
                               std::none_of(text.begin(), text.end(), IsNonText);
        if (parseable) {
            const std::string_view trimmed = Trim(text);
            const std::size_t close = trimmed.rfind(']');
            if (!trimmed.empty() && trimmed.front() == '[' && close != std::string_view::npos) {
                line.kind = LineKind::Section;
                SetSpan(all, Trim(trimmed.substr(1, close - 1)), line.nameStart, line.nameLength);
            } else if (const std::size_t eq = text.find('='); eq != std::string_view::npos) {
                line.kind = LineKind::Key;
                SetSpan(all, Trim(text.substr(0, eq)), line.nameStart, line.nameLength);
                SetSpan(all, Trim(text.substr(eq + 1)), line.valueStart, line.valueLength);
            }
        }
        lines_.push_back(line);
        start += line.textLength + line.endingLength;
    }
}

std::optional<std::string> IniDocument::Find(std::string_view section, std::string_view key) const {
    bool inSection = false;
    for (const Line& line : lines_) {
        if (line.kind == LineKind::Section) {
            inSection = SameName(NameOf(line), section);
        } else if (inSection && line.kind == LineKind::Key && SameName(NameOf(line), key)) {
            return std::string(Unquote(ValueOf(line)));
        }
    }
    return std::nullopt;
}

// New lines follow the file's own habit; a file without one gets the
// Windows ending that the settings file has always had.
std::string_view IniDocument::LineEnding() const {
    for (const Line& line : lines_) {
        if (line.terminated) return line.endingLength == 2 ? "\r\n" : "\n";
    }
    return "\r\n";
}

void IniDocument::ReplaceBytes(std::size_t at, std::size_t length, std::string_view with) {
    bytes_.replace(at, length, with);
    Parse();
}

// What ends an unfinished last line before a line is added below it; a
// lone carriage return only needs its newline.
std::string IniDocument::Termination(const Line& last, const std::string& ending) {
    return last.endingLength == 1 ? std::string("\n") : ending;
}

void IniDocument::Set(std::string_view section, std::string_view key, std::string_view value) {
    const std::string ending(LineEnding());

    const Line* firstHeader = nullptr;
    const Line* lastKeyOfFirstSection = nullptr;
    bool inSection = false;
    bool inFirstSection = false;
    for (const Line& line : lines_) {
        if (line.kind == LineKind::Section) {
            inSection = SameName(NameOf(line), section);
            inFirstSection = inSection && firstHeader == nullptr;
            if (inFirstSection) firstHeader = &line;
        } else if (inSection && line.kind == LineKind::Key) {
            if (SameName(NameOf(line), key)) {
                // Keep the key's own spelling; drop blanks around "=".
                std::string replacement(NameOf(line));
                replacement += '=';
                replacement += value;
                ReplaceBytes(line.start, line.textLength, replacement);
                return;
            }
            if (inFirstSection) lastKeyOfFirstSection = &line;
        }
    }

    std::string newKeyLine(key);
    newKeyLine += '=';
    newKeyLine += value;
    newKeyLine += ending;

    if (firstHeader != nullptr) {
        const Line& after = lastKeyOfFirstSection != nullptr ? *lastKeyOfFirstSection : *firstHeader;
        std::size_t insertAt = after.start + after.textLength + after.endingLength;
        if (!after.terminated) newKeyLine.insert(0, Termination(after, ending));
        ReplaceBytes(insertAt, 0, newKeyLine);
        return;
    }

    std::string newSection;
    if (!lines_.empty() && !lines_.back().terminated) newSection += Termination(lines_.back(), ending);
    newSection += '[';
    newSection += section;
    newSection += ']';
    newSection += ending;
    newSection += newKeyLine;
    ReplaceBytes(bytes_.size(), 0, newSection);
}

}  // namespace kelmaro
