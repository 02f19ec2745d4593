#include "settings/IniDocument.h"

#include <algorithm>

namespace kelmaro {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\v'; }

// Control bytes other than the blanks mark a line as not text: a damaged or
// binary file reads as defaults rather than as stray values.
bool IsNonText(char c) {
    const auto u = static_cast<unsigned char>(c);
    return (u < 0x20 && !IsBlank(c)) || u == 0x7F;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// ASCII only, where the profile functions follow the system locale: the
// game's own names are ASCII, and a lookup must not depend on the locale.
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
        Line line;
        line.start = start;
        const std::size_t end = all.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            line.textLength = all.size() - start;
        } else {
            line.textLength = end - start;
            const bool crlf = all[end] == '\r' && end + 1 < all.size() && all[end + 1] == '\n';
            line.endingLength = crlf ? 2 : 1;
        }
        Classify(line);
        lines_.push_back(line);
        start += line.textLength + line.endingLength;
    }
}

void IniDocument::Classify(Line& line) const {
    const std::string_view all(bytes_);
    const std::string_view text = all.substr(line.start, line.textLength);
    if (text.size() > MaxParsedLineLength || std::any_of(text.begin(), text.end(), IsNonText)) return;

    const std::string_view trimmed = Trim(text);
    if (trimmed.empty() || trimmed.front() == ';') return;
    if (trimmed.front() == '[') {
        const std::string_view inside = trimmed.substr(1);
        line.kind = LineKind::Section;
        SetSpan(all, Trim(inside.substr(0, inside.find(']'))), line.nameStart, line.nameLength);
        return;
    }
    const std::size_t eq = text.find('=');
    if (eq == std::string_view::npos) return;
    line.kind = LineKind::Key;
    SetSpan(all, Trim(text.substr(0, eq)), line.nameStart, line.nameLength);
    SetSpan(all, Trim(text.substr(eq + 1)), line.valueStart, line.valueLength);
}

std::optional<std::size_t> IniDocument::FirstHeader(std::string_view section) const {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].kind == LineKind::Section && SameName(NameOf(lines_[i]), section)) return i;
    }
    return std::nullopt;
}

std::optional<std::string> IniDocument::Find(std::string_view section, std::string_view key) const {
    const auto header = FirstHeader(section);
    if (!header) return std::nullopt;
    for (std::size_t i = *header + 1; i < lines_.size() && lines_[i].kind != LineKind::Section; ++i) {
        if (lines_[i].kind == LineKind::Key && SameName(NameOf(lines_[i]), key)) {
            return std::string(Unquote(ValueOf(lines_[i])));
        }
    }
    return std::nullopt;
}

// New lines follow the file's own habit, the ending of its first line; a
// file without one gets the Windows ending that the settings file has always
// had. (The profile functions themselves always add CR+LF; a file kept in
// one style by hand stays in that style here.)
std::string IniDocument::LineEnding() const {
    for (const Line& line : lines_) {
        if (line.endingLength > 0) return bytes_.substr(line.start + line.textLength, line.endingLength);
    }
    return "\r\n";
}

// A lone CR written right before an LF would join it into one CR+LF ending
// and swallow the empty line that follows (only a file of mixed endings has
// that LF); CR+LF keeps that line.
std::string IniDocument::EndingBefore(std::size_t at, std::string ending) const {
    if (ending == "\r" && at < bytes_.size() && bytes_[at] == '\n') return "\r\n";
    return ending;
}

void IniDocument::ReplaceBytes(std::size_t at, std::size_t length, std::string_view with) {
    bytes_.replace(at, length, with);
    Parse();
}

void IniDocument::Set(std::string_view section, std::string_view key, std::string_view value) {
    const std::string ending = LineEnding();
    const auto header = FirstHeader(section);

    // Below the section's last key line, or right below its header.
    std::size_t above = header.value_or(0);
    for (std::size_t i = above + 1; header && i < lines_.size() && lines_[i].kind != LineKind::Section; ++i) {
        const Line& line = lines_[i];
        if (line.kind != LineKind::Key) continue;
        if (SameName(NameOf(line), key)) {
            // Keep the key's own spelling; drop blanks around "=".
            std::string replacement(NameOf(line));
            replacement += '=';
            replacement += value;
            ReplaceBytes(line.start, line.textLength, replacement);
            return;
        }
        above = i;
    }

    // A new key goes below that line, a new section below the file's last line.
    const Line* before = header ? &lines_[above] : (lines_.empty() ? nullptr : &lines_.back());
    const std::size_t insertAt = before ? before->start + before->textLength + before->endingLength : 0;
    std::string added;
    // Only the last line can lack its ending; it gets one before a line goes below it.
    if (before != nullptr && before->endingLength == 0) added += ending;
    if (!header) {
        added += '[';
        added += section;
        added += ']';
        added += ending;
    }
    added += key;
    added += '=';
    added += value;
    added += EndingBefore(insertAt, ending);
    ReplaceBytes(insertAt, 0, added);
}

}  // namespace kelmaro
