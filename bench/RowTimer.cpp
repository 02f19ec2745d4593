#include "bench/RowTimer.h"

namespace bench {

void RowTimer::BlockDrawn(const kelmaro::TBlockRec& block) {
    const auto now = std::chrono::steady_clock::now();
    const int y = block.Y;
    if (stopped_ || y == lastY_) return;  // a turn or a sideways move: no new row
    // A new block starts at the top; only a move of one row down is a period.
    if (lastY_ >= 0 && y == lastY_ + 1)
        periodsMs_.push_back(std::chrono::duration<double, std::milli>(now - lastChange_).count());
    lastY_ = y;
    lastChange_ = now;
}

}  // namespace bench
