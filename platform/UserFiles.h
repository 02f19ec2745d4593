#pragma once
#include <string>
#include <vector>

// Where the player's own files live. The game keeps "Kelmaro.ini" and
// "Highscores.dat" beside the program file; when that folder cannot be written
// (an installed copy under /usr), they move to the player's XDG folders. Plain
// C++: the caller gathers the facts, this decides.
namespace kelmaro::platform {

// What the environment says about the player's folders; empty when unset.
struct UserEnvironment {
    std::string Home;        // $HOME
    std::string ConfigHome;  // $XDG_CONFIG_HOME
    std::string DataHome;    // $XDG_DATA_HOME
};

struct UserFilePlaces {
    std::string SettingsFile;   // full path of "Kelmaro.ini"
    std::string HighscoreFile;  // full path of "Highscores.dat"
    // Folders (ending with the separator) to create before the first write;
    // empty when the files live beside the program.
    std::vector<std::string> FoldersToCreate;
};

// appDir ends with the separator. When appDirWritable, both files lie in
// appDir. Otherwise "Kelmaro.ini" lies in $XDG_CONFIG_HOME/kelmaro/ (else
// $HOME/.config/kelmaro/) and "Highscores.dat" in $XDG_DATA_HOME/kelmaro/
// (else $HOME/.local/share/kelmaro/). Empty or relative values count as unset,
// as the XDG base directory rules say (a relative HOME too: it would name a
// folder that depends on where the program was started). With no usable folder
// at all a file stays in appDir, where writing it fails with the usual message.
UserFilePlaces PlaceUserFiles(const std::string& appDir, bool appDirWritable, const UserEnvironment& env);

}  // namespace kelmaro::platform
