/*
 * Converts an entry to and from the fixed layout of one record: a text is a length byte followed
 * by its characters, a number is four bytes with the lowest first. Decoding keeps the raw bytes in
 * the entry and encoding starts from them, so bytes that no field covers survive a read and a
 * later save.
 */
#include "highscores/HighscoreRecord.h"

#include <algorithm>
#include <string>

namespace kelmaro {
namespace {

constexpr std::size_t NameOffset = 0;
constexpr std::size_t ScoreOffset = 24;
constexpr std::size_t LinesOffset = 28;
constexpr std::size_t LevelOffset = 32;
constexpr std::size_t TimeOffset = 36;

void PutText(HighscoreRecordBytes& bytes, std::size_t offset, const std::string& text, std::size_t room) {
    const std::size_t length = std::min(text.size(), room);
    bytes[offset] = static_cast<std::uint8_t>(length);
    // Bytes behind a shorter new text keep their old values; the length byte alone marks where the
    // text ends.
    std::copy_n(text.begin(), length, bytes.begin() + static_cast<std::ptrdiff_t>(offset + 1));
}

std::string GetText(const HighscoreRecordBytes& bytes, std::size_t offset, std::size_t room) {
    // The length byte comes from the record and may exceed the room; the limit keeps a 200 in the
    // 8-character field from running on past it.
    const std::size_t length = std::min<std::size_t>(bytes[offset], room);
    const auto first = bytes.begin() + static_cast<std::ptrdiff_t>(offset + 1);
    return std::string(first, first + static_cast<std::ptrdiff_t>(length));
}

void PutInt32(HighscoreRecordBytes& bytes, std::size_t offset, std::int32_t value) {
    const auto u = static_cast<std::uint32_t>(value);
    // Shifting the unsigned value makes the byte order independent of the machine: 1000 is stored
    // as 232, 3, 0, 0.
    for (std::size_t k = 0; k < 4; ++k) bytes[offset + k] = static_cast<std::uint8_t>(u >> (8 * k));
}

std::int32_t GetInt32(const HighscoreRecordBytes& bytes, std::size_t offset) {
    std::uint32_t u = 0;
    for (std::size_t k = 0; k < 4; ++k) u |= std::uint32_t(bytes[offset + k]) << (8 * k);
    return static_cast<std::int32_t>(u);
}

}  // namespace

HighscoreRecordBytes EncodeHighscoreRecord(const THighscoreEntry& entry) {
    HighscoreRecordBytes bytes = entry.FileBytes;
    PutText(bytes, NameOffset, entry.Name, HighscoreNameCapacity);
    PutInt32(bytes, ScoreOffset, entry.Score);
    PutInt32(bytes, LinesOffset, entry.Lines);
    PutInt32(bytes, LevelOffset, entry.Level);
    PutText(bytes, TimeOffset, entry.Time, HighscoreTimeCapacity);
    return bytes;
}

THighscoreEntry DecodeHighscoreRecord(const HighscoreRecordBytes& bytes) {
    THighscoreEntry entry;
    entry.Name = GetText(bytes, NameOffset, HighscoreNameCapacity);
    entry.Score = GetInt32(bytes, ScoreOffset);
    entry.Lines = GetInt32(bytes, LinesOffset);
    entry.Level = GetInt32(bytes, LevelOffset);
    entry.Time = GetText(bytes, TimeOffset, HighscoreTimeCapacity);
    entry.FileBytes = bytes;
    return entry;
}

}  // namespace kelmaro
