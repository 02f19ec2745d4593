#include "highscores/HighscoreTable.h"

#include "highscores/HighscoreRecord.h"

namespace kelmaro {

void SetDefaultHighscores(THighscoreTable& table) {
    for (int i = 1; i <= HighscoreCount; ++i) {
        THighscoreEntry& entry = table[i];
        entry = THighscoreEntry{};
        entry.Name = "(Drelm Development)";
        entry.Score = 1100 - 100 * i;
        entry.Lines = 0;
        entry.Level = 1;
        entry.Time = "--:--:--";
        entry.FileBytes = EncodeHighscoreRecord(entry);
    }
}

int InsertHighscore(THighscoreTable& table, const THighscoreRec& game) {
    for (int i = 1; i <= HighscoreCount; ++i) {
        if (game.Score < table[i].Score) continue;
        for (int j = HighscoreCount - 1; j >= i; --j) table[j + 1] = table[j];
        // The new entry is written over the bytes of the one that stood
        // here, so a shorter name leaves the tail of the longer one.
        THighscoreEntry& entry = table[i];
        entry.Name = game.Name.substr(0, HighscoreNameCapacity);
        entry.Score = game.Score;
        entry.Lines = game.Lines;
        entry.Level = game.Level;
        entry.Time = "XX:XX:XX";
        entry.FileBytes = EncodeHighscoreRecord(entry);
        return i;
    }
    return 0;
}

}  // namespace kelmaro
