#include "ui/GameFiles.h"

namespace kelmaro {

GameFiles FilesInFolder(const std::string& appDir) {
    return {appDir, appDir + "Kelmaro.ini", appDir + "Highscores.dat"};
}

}  // namespace kelmaro
