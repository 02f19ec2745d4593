#include "tests/e2e/DemoGame.h"

#include <QGuiApplication>
#include <cstdio>
#include <exception>
#include <stdexcept>

#include "tests/e2e/ScreenReading.h"

namespace e2e {
namespace {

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
void PressAndSettle(GameSession& game, int scale, const QString& key) {
    const CellSet before = FilledCells(game.GrabPlayfield(scale), scale);
    game.Press(key);
    WaitUntil([&] { return FilledCells(game.GrabPlayfield(scale), scale) != before; }, 1s);
}

}  // namespace

void PlayAFewBlocks(GameSession& game, int scale) {
    game.Press(QStringLiteral("F1"));
    if (!WaitUntil([&] { return IsNewBlockAtTop(FilledCells(game.GrabPlayfield(scale), scale)); }))
        throw std::runtime_error("no block appeared after F1");

    CellSet settled;
    for (const BlockPlan& plan : Plans) {
        for (int i = 0; i < plan.turns; ++i) PressAndSettle(game, scale, QStringLiteral("Up"));
        for (int i = 0; i < (plan.shift < 0 ? -plan.shift : plan.shift); ++i)
            PressAndSettle(game, scale, plan.shift < 0 ? QStringLiteral("Left") : QStringLiteral("Right"));
        game.Press(QStringLiteral("space"));
        // Landed below the top rows, and the next block has come.
        const bool next = WaitUntil([&] {
            const CellSet cells = FilledCells(game.GrabPlayfield(scale), scale);
            return CellsBelowTop(cells) != settled && IsNewBlockAtTop(cells);
        });
        if (!next) throw std::runtime_error("the dropped block did not land, or no next block came");
        settled = CellsBelowTop(FilledCells(game.GrabPlayfield(scale), scale));
    }

    // The last block a few rows down, the way a game looks most of the time.
    for (int i = 0; i < 5; ++i) PressAndSettle(game, scale, QStringLiteral("Down"));
}

int PictureMakerMain(int argc, char** argv, const char* what, const char* script, void (*shoot)(const QString&)) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <%s>   (inside an X server: run %s)\n", argv[0], what, script);
        return 2;
    }
    if (qgetenv("DISPLAY").isEmpty()) {
        std::fprintf(stderr, "No X display: run through %s\n", script);
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    try {
        shoot(QString::fromLocal8Bit(argv[1]));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}

}  // namespace e2e
