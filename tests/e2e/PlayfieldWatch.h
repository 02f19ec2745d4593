#pragma once
#include <stdexcept>
#include <string>

#include "tests/e2e/GameSession.h"
#include "tests/e2e/ScreenReading.h"

// Watching the playfield until the falling block does what a scenario
// expects. The block keeps falling (a row every 1.2 s at level 1) while a
// scenario looks, so conditions allow for rows it may have fallen meanwhile.
namespace e2e {

// Waits until the filled cells other than the settled ones satisfy the
// condition and returns them. When the time runs out it throws, which ends
// the scenario with the expectation and the last picture seen: later steps
// would only wait in vain.
template <class Condition>
CellSet WaitForBlock(GameSession& game, int scale, const CellSet& settled, Condition condition,
                     const std::string& expectation) {
    CellSet seen;
    const bool met = WaitUntil([&] {
        seen = Without(FilledCells(game.GrabPlayfield(scale), scale), settled);
        return condition(seen);
    });
    if (!met)
        throw std::runtime_error("expected " + expectation + "; the playfield showed (settled cells left out):\n" +
                                 Draw(seen));
    return seen;
}

// A new block of four cells at the top, in the box of columns 5 to 8 where
// every block starts.
inline bool IsNewBlock(const CellSet& cells) {
    return cells.size() == 4 && TopRow(cells) == 0 && BottomRow(cells) <= 3 && WithinColumns(cells, 5, 8);
}

// The same cells moved by the given columns, and down by any rows it fell.
inline bool IsMovedBy(const CellSet& cells, const CellSet& before, int columns) {
    for (int fallen = 0; fallen <= 3; ++fallen)
        if (cells == Shifted(before, columns, fallen)) return true;
    return false;
}

// Starts the program and a game (F1) and waits for the first block at the top.
inline CellSet StartGameAndWaitForBlock(GameSession& game, int scale) {
    game.Start();
    game.Press(QStringLiteral("F1"));
    return WaitForBlock(game, scale, {}, IsNewBlock, "a new block at the top after F1");
}

// Drops the block and waits until it lies where it lands and the next block
// has appeared at the top; returns the settled cells afterwards.
inline CellSet DropAndWaitForNext(GameSession& game, int scale, const CellSet& block, const CellSet& settled) {
    const CellSet landed = Landed(block, settled);
    game.Press(QStringLiteral("space"));
    WaitForBlock(
        game, scale, settled,
        [&](const CellSet& cells) {
            const CellSet rest = Without(cells, landed);
            return cells.size() == landed.size() + rest.size() && (rest.empty() || IsNewBlock(rest));
        },
        "the block where it lands:\n" + Draw(landed));
    CellSet nowSettled = settled;
    nowSettled.insert(landed.begin(), landed.end());
    return nowSettled;
}

}  // namespace e2e
