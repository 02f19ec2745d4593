#pragma once
#include <string>

#include "highscores/HighscoreRec.h"

class QWidget;

// The window side of the highscore table: start-up, the name entry after a
// game and the dialog. They work on the one table, Highscores; appDir is the
// program's folder, ending with the separator.
namespace kelmaro {

// Start-up: reads appDir + "Highscores.dat" into Highscores. Without a file
// the table is reset and saved, and then the player is told so; a damaged or
// unreadable file is reported in an error box and left as it is.
void LoadHighscores(const std::string& appDir);

// After a game over whose score qualifies (at least that of entry 10): asks
// for the name, puts the game into the table, saves it and shows the table.
// Cancel changes nothing and shows nothing. A failed save is reported in an
// error box and the table is then not shown.
void EnterHighscore(THighscoreRec& game, const std::string& appDir, QWidget* owner);

// Shows the highscore dialog modally, owned by owner.
void ShowHighscoreDialog(QWidget* owner);

}  // namespace kelmaro
