// Makes the README's picture of a game in progress: starts the real program
// at the Medium block size in a fresh game folder, plays a few blocks with
// xdotool (moves, turns, drops), lets the next block fall a little and saves
// the window (menu bar and client area) as a PNG. Not a test: it checks
// nothing. Run it through tests/e2e/readme-shot.sh.
#include <QGuiApplication>
#include <QImage>
#include <QStringList>
#include <cstdio>
#include <exception>
#include <fstream>

#include "tests/e2e/GameSession.h"
#include "tests/e2e/ScreenReading.h"

namespace e2e {
namespace {

constexpr int Scale = 20;  // Medium: large enough to read, small enough for any screen

// One block's moves before it is dropped: turns with Up, then columns to
// shift (negative: left).
struct BlockPlan {
    int turns;
    int shift;
};

// Spread over the well, so that the picture shows an uneven stack and no
// row fills up.
constexpr BlockPlan Plans[] = {{0, -4}, {1, 3}, {0, -2}, {1, 0}, {2, 4}, {0, -3}, {1, 2}, {0, -1}};

CellSet CellsBelowTop(const CellSet& cells) {
    CellSet below;
    for (const Cell& c : cells)
        if (c.row > 3) below.insert(c);
    return below;
}

CellSet CellsAtTop(const CellSet& cells) { return Without(cells, CellsBelowTop(cells)); }

bool IsNewBlockAtTop(const CellSet& cells) {
    const CellSet top = CellsAtTop(cells);
    return top.size() == 4 && WithinColumns(top, 5, 8);
}

// Presses one key and waits (briefly, without insisting) until the screen
// changed, so that the next press lands in a later step of the game loop.
void PressAndSettle(GameSession& game, const QString& key) {
    const CellSet before = FilledCells(game.GrabPlayfield(Scale), Scale);
    game.Press(key);
    WaitUntil([&] { return FilledCells(game.GrabPlayfield(Scale), Scale) != before; }, 1s);
}

void PlayAndShoot(const QString& target) {
    GameSession game;
    {
        std::ofstream ini(game.Folder().FilePath(QStringLiteral("Kelmaro.ini")).toStdString(), std::ios::binary);
        ini << "[General]\r\nBlockScale=" << Scale << "\r\n";
    }
    game.Start();
    game.Press(QStringLiteral("F1"));
    if (!WaitUntil([&] { return IsNewBlockAtTop(FilledCells(game.GrabPlayfield(Scale), Scale)); }))
        throw std::runtime_error("no block appeared after F1");

    CellSet settled;
    for (const BlockPlan& plan : Plans) {
        for (int i = 0; i < plan.turns; ++i) PressAndSettle(game, QStringLiteral("Up"));
        for (int i = 0; i < (plan.shift < 0 ? -plan.shift : plan.shift); ++i)
            PressAndSettle(game, plan.shift < 0 ? QStringLiteral("Left") : QStringLiteral("Right"));
        game.Press(QStringLiteral("space"));
        // Landed below the top rows, and the next block has come.
        const bool next = WaitUntil([&] {
            const CellSet cells = FilledCells(game.GrabPlayfield(Scale), Scale);
            return CellsBelowTop(cells) != settled && IsNewBlockAtTop(cells);
        });
        if (!next) throw std::runtime_error("the dropped block did not land, or no next block came");
        settled = CellsBelowTop(FilledCells(game.GrabPlayfield(Scale), Scale));
    }

    // The last block a few rows down, the way a game looks most of the time.
    for (int i = 0; i < 5; ++i) PressAndSettle(game, QStringLiteral("Down"));
    const QImage shot = game.GrabWindow();
    if (!shot.save(target)) throw std::runtime_error("cannot write " + target.toStdString());
    std::printf("saved %s (%d x %d)\n", qPrintable(target), shot.width(), shot.height());
    game.RequestClose();
    game.WaitForExit();
}

}  // namespace
}  // namespace e2e

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <picture.png>   (inside an X server, e.g. through tests/e2e/in-xvfb.sh)\n",
                     argv[0]);
        return 2;
    }
    if (qgetenv("DISPLAY").isEmpty()) {
        std::fprintf(stderr, "No X display: run through tests/e2e/readme-shot.sh\n");
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    try {
        e2e::PlayAndShoot(QString::fromLocal8Bit(argv[1]));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
