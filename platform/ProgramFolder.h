#pragma once
#include <string>

#include "base/Failure.h"
#include "platform/UserFiles.h"

// The program's own folder and the facts about the system that decide where
// the player's files go. Plain C++ over POSIX calls.
namespace kelmaro::platform {

// AppDir: the real folder of the running program file (symbolic links such as
// bin/kelmaro resolved), ending with the separator.
std::string ProgramFolder();

// The folder part of a program file's path, ending with the separator.
std::string FolderOfProgramFile(const std::string& programFile);

// Whether the program can create files in folder. Asks by doing: creates a
// uniquely named probe file and deletes it again. Permission bits alone do
// not answer it: root passes every permission check, and a read-only mount,
// an access-control list or a security module can refuse what the bits allow.
bool FolderIsWritable(const std::string& folder);

// HOME, XDG_CONFIG_HOME and XDG_DATA_HOME; HOME from the user database when unset.
UserEnvironment ReadUserEnvironment();

// The places of "Kelmaro.ini" and "Highscores.dat" for the program in appDir:
// PlaceUserFiles with the facts of this system.
UserFilePlaces FindUserFiles(const std::string& appDir);

// Creates folder and its missing parents, new ones readable by the owner only
// (as the XDG rules ask). Done when the folder exists afterwards; otherwise
// "Unable to create the folder <folder>" and the system's reason.
Result<void> CreateFolderPath(const std::string& folder);

}  // namespace kelmaro::platform
