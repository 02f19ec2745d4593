#pragma once
#include <string>

namespace kelmaro {

// Tells the player that a sound file or the music track could not be
// loaded: the error message "Failed to load <path> (<problem>)." with an OK
// button, shown modally; returns once the player has closed it.
void ReportLoadFailure(const std::string& path, const std::string& problem);

}  // namespace kelmaro
