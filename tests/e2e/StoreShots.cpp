// Makes the screenshots that the AppStream metainfo shows in software
// centres (docs/screenshots/): the real program with the default settings
// (the Small block scale), in English, in a fresh game folder whose
// highscore table holds a few players' games. Not a test: it checks nothing.
// Run it through scripts/screenshots.sh.
#include <QDir>
#include <QImage>
#include <cstdio>
#include <stdexcept>

#include "tests/e2e/DemoGame.h"
#include "tests/e2e/DialogWindow.h"
#include "tests/e2e/GameSession.h"

namespace e2e {
namespace {

constexpr int DefaultScale = 15;

void Save(const QImage& shot, const QString& folder, const char* name) {
    const QString target = QDir(folder).filePath(QLatin1String(name));
    if (!shot.save(target)) throw std::runtime_error("cannot write " + target.toStdString());
    std::printf("saved %s (%d x %d)\n", qPrintable(target), shot.width(), shot.height());
}

void ShootAll(const QString& folder) {
    GameSession game;
    WriteHighscoreFile(game.Folder().FilePath(QStringLiteral("Highscores.dat")), {{"Marta", 48210, 162, 9},
                                                                                  {"Jonas", 39550, 131, 7},
                                                                                  {"Aiko", 31870, 118, 6},
                                                                                  {"Pedro", 24400, 96, 5},
                                                                                  {"Lena", 18935, 77, 4},
                                                                                  {"Tomasz", 12620, 58, 3},
                                                                                  {"Amara", 9150, 44, 3},
                                                                                  {"Ravi", 5875, 29, 2},
                                                                                  {"Sofia", 3210, 15, 1},
                                                                                  {"Ole", 1440, 6, 1}});
    game.Start();
    PlayAFewBlocks(game, DefaultScale);
    Save(game.GrabWindow(), folder, "game.png");

    // The dialogs over the game, which waits while they are open.
    game.Press({QStringLiteral("alt+o"), QStringLiteral("s")});
    {
        const DialogWindow settings(QStringLiteral("Settings"));
        Save(settings.Grab(), folder, "settings.png");
        settings.RequestClose();
        if (!settings.WaitUntilClosed()) throw std::runtime_error("the settings dialog stayed open");
    }
    game.Press({QStringLiteral("alt+g"), QStringLiteral("h")});
    {
        const DialogWindow highscores(QStringLiteral("Highscores"));
        Save(highscores.Grab(), folder, "highscores.png");
        highscores.RequestClose();
        if (!highscores.WaitUntilClosed()) throw std::runtime_error("the highscore dialog stayed open");
    }
    game.RequestClose();
    game.WaitForExit();
}

}  // namespace
}  // namespace e2e

int main(int argc, char** argv) {
    return e2e::PictureMakerMain(argc, argv, "folder", "scripts/screenshots.sh", e2e::ShootAll);
}
