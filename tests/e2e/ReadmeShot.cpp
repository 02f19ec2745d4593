// Makes the README's picture of a game in progress: starts the real program
// at the Medium block size in a fresh game folder, plays a few blocks with
// xdotool (tests/e2e/DemoGame.h) and saves the window (menu bar and client
// area) as a PNG. Not a test: it checks nothing. Run it through
// tests/e2e/readme-shot.sh.
#include <QImage>
#include <QStringList>
#include <cstdio>
#include <fstream>

#include "tests/e2e/DemoGame.h"
#include "tests/e2e/GameSession.h"

namespace e2e {
namespace {

constexpr int Scale = 20;  // Medium: large enough to read, small enough for any screen

void PlayAndShoot(const QString& target) {
    GameSession game;
    {
        std::ofstream ini(game.Folder().FilePath(QStringLiteral("Kelmaro.ini")).toStdString(), std::ios::binary);
        ini << "[General]\r\nBlockScale=" << Scale << "\r\n";
    }
    game.Start();
    PlayAFewBlocks(game, Scale);
    const QImage shot = game.GrabWindow();
    if (!shot.save(target)) throw std::runtime_error("cannot write " + target.toStdString());
    std::printf("saved %s (%d x %d)\n", qPrintable(target), shot.width(), shot.height());
    game.RequestClose();
    game.WaitForExit();
}

}  // namespace
}  // namespace e2e

int main(int argc, char** argv) {
    return e2e::PictureMakerMain(argc, argv, "picture.png", "tests/e2e/readme-shot.sh", e2e::PlayAndShoot);
}
