#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "highscores/HighscoreRec.h"

namespace kelmaro {

constexpr int HighscoreCount = 10;
constexpr std::size_t HighscoreRecordSize = 48;
using HighscoreRecordBytes = std::array<std::uint8_t, HighscoreRecordSize>;

// An entry of the table. Besides the record it holds the entry's file
// record, brought up to date whenever the table code sets the entry (read,
// reset, insert). A new text is written over the old bytes, so the bytes past
// a text's length (the tail of a longer name that stood here before) and the
// padding stay as they were, and a save writes the record byte for byte as
// the table holds it. Moving an entry moves these bytes with it.
struct THighscoreEntry : THighscoreRec {
    HighscoreRecordBytes FileBytes{};
};

// The ten best games, entry 1 the best. Entries are numbered 1 to 10.
class THighscoreTable {
public:
    THighscoreEntry& operator[](int entry) { return entries_.at(static_cast<std::size_t>(entry - 1)); }
    const THighscoreEntry& operator[](int entry) const { return entries_.at(static_cast<std::size_t>(entry - 1)); }

    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::array<THighscoreEntry, HighscoreCount> entries_{};
};

// Whether a finished game earns a place: its score reaches the tenth entry's
// (signed comparison, so an equal score qualifies).
inline bool ScoreQualifies(const THighscoreTable& table, std::int32_t score) {
    return score >= table[HighscoreCount].Score;
}

// Fills the table with the default entries: "(Drelm Development)", scores
// 1000 down to 100, no lines, level 1, time "--:--:--", all other bytes 0.
void SetDefaultHighscores(THighscoreTable& table);

// Puts a finished game into the table at the first entry whose score it
// reaches (signed comparison, so an equal score goes above the old one). The
// entries from there move one place down and the last one is lost; the new
// entry takes the game's name (its first 20 characters), score, lines and
// level and the time "XX:XX:XX". Returns the entry's number, or 0 when the
// score is below all ten and nothing changed.
int InsertHighscore(THighscoreTable& table, const THighscoreRec& game);

}  // namespace kelmaro
