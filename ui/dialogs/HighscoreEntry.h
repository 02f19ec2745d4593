#pragma once
#include <string>

#include "highscores/HighscoreTable.h"

class QWidget;

// The window side of the highscore table: start-up, the name entry after a
// game and the dialog. They work on the program's table; path names
// the file "Highscores.dat" (beside the program, or in the player's own
// folder when the program's folder cannot be written).
namespace kelmaro {

// Start-up: reads the file into the table. Without a file
// the table is reset and saved, and then the player is told so (or, when the
// save fails, why not); a damaged or unreadable file is reported in an error
// box and left as it is.
void LoadHighscores(THighscoreTable& table, const std::string& path);

// After a game over whose score qualifies (at least that of entry 10): asks
// for the name, puts the game into the table as the file holds it now (another
// copy of the game may have saved since), saves it and shows that table with
// the new entry's row highlighted.
// Cancel changes nothing and shows nothing. A failed save is reported in an
// error box ("Unable to write to <path>: <reason>.") and the table is then
// not shown.
void EnterHighscore(THighscoreTable& table, THighscoreRec& game, const std::string& path, QWidget* owner);

// Shows the highscore dialog modally, owned by owner, with the row of entry
// newEntry (1 to 10) highlighted; 0 highlights none.
void ShowHighscoreDialog(const THighscoreTable& table, QWidget* owner, int newEntry = 0);

}  // namespace kelmaro
