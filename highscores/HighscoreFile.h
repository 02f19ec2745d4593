#pragma once
#include <string>

#include "base/Failure.h"
#include "highscores/HighscoreTable.h"

namespace kelmaro {

// What reading the highscore file found.
struct HighscoreLoad {
    enum class Outcome {
        Loaded,      // ten entries read (bytes after the tenth record are ignored)
        Missing,     // no file: the table is untouched and wants a reset
        Damaged,     // shorter than ten records: see EntriesRead
        Unreadable,  // something is there but cannot be read: see Reason
    };
    Outcome Result = Outcome::Loaded;
    // Damaged: the complete records read into entries 1 to EntriesRead; the
    // entries after them are empty (empty texts, numbers 0).
    int EntriesRead = 0;
    // Unreadable: the system's reason. The table is untouched.
    Words Reason;
};

// Reads the highscore file at path into table. Reads only; the file is never
// changed. Anything but a regular file (a folder, a pipe) is Unreadable.
HighscoreLoad ReadHighscoreFile(const std::string& path, THighscoreTable& table);

// Writes the ten records to path as one step (temporary file and rename): a
// failed save leaves the old file as it was. A longer file is cut to 480
// bytes. A read-only file or folder is refused before anything changes. A
// failure says "Unable to write to <full path>" and the system's reason.
Result<void> SaveHighscores(const THighscoreTable& table, const std::string& path);

// Puts a finished game into the table as the file holds it now, and saves
// the result. Another copy of the game may have saved entries since this one
// read the file, so under the file's lock (FileUpdateLock) the file is read
// afresh into table, the game is inserted (InsertHighscore) and the table is
// saved; table ends as the merged table. A missing or unreadable file leaves
// table as it was before the game goes in. Gives the entry's number, or 0
// when the game does not reach the table read (nothing is saved then). Fails
// like SaveHighscores when the lock or the save fails; table then holds the
// new entry all the same.
Result<int> InsertHighscoreAndSave(THighscoreTable& table, const THighscoreRec& game, const std::string& path);

// Fills the table with the default entries and saves it (failing as
// SaveHighscores does; the table keeps the defaults).
Result<void> ResetHighscores(THighscoreTable& table, const std::string& path);

}  // namespace kelmaro
