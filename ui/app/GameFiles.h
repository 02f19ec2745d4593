#pragma once
#include <string>

// Where the program's files are: the program folder, with the sound schemes
// and the music, and the settings and highscore files.
namespace kelmaro {

struct GameFiles {
    std::string AppDir;         // ends with the native separator
    std::string SettingsFile;   // "Kelmaro.ini"
    std::string HighscoreFile;  // "Highscores.dat"
};

}  // namespace kelmaro
