#include "ui/GameFiles.h"

#include "platform/UserFiles.h"

namespace kelmaro {

GameFiles FilesInFolder(const std::string& appDir) {
    // A folder that can be written keeps both files beside the program.
    const platform::UserFilePlaces places = platform::PlaceUserFiles(appDir, true, {});
    return {appDir, places.SettingsFile, places.HighscoreFile};
}

}  // namespace kelmaro
