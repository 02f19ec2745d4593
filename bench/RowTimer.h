#pragma once
#include <chrono>
#include <vector>

#include "game/BlockRecord.h"

namespace bench {

// Told of every drawing of the falling block; notes the time whenever the
// block is drawn one row lower than before, so that a run can measure the
// time per row from outside the game, without waking it up.
class RowTimer {
public:
    void BlockDrawn(const kelmaro::TBlockRec& block);

    // Moves from now on are not timed (the wait they end was cut short).
    void Stop() { stopped_ = true; }

    // Milliseconds between successive one-row moves of the same block.
    const std::vector<double>& RowPeriodsMs() const { return periodsMs_; }

private:
    bool stopped_ = false;
    int lastY_ = -1;
    std::chrono::steady_clock::time_point lastChange_;
    std::vector<double> periodsMs_;
};

}  // namespace bench
