#pragma once
// Where a test's game keeps its files: both beside the program, in the given
// folder, as the game keeps them when that folder can be written.
#include <string>

#include "platform/UserFiles.h"
#include "ui/app/GameFiles.h"

namespace kelmaro::testing_support {

inline GameFiles FilesInFolder(const std::string& appDir) {
    const platform::UserFilePlaces places = platform::PlaceUserFiles(appDir, true, {});
    return {appDir, places.SettingsFile, places.HighscoreFile};
}

}  // namespace kelmaro::testing_support
