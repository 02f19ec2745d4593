#pragma once
#include <chrono>
#include <vector>

#include "game/BlockEngine.h"

namespace bench {

// Stands between the rules and the main window's hooks: passes every call
// on, and notes the time whenever the falling block is drawn one row lower
// than before, so that a run can measure the time per row from outside the
// game loop, without waking it up.
class RowTimer : public kelmaro::BlockEngineHooks {
public:
    explicit RowTimer(kelmaro::BlockEngineHooks& window) : window_(window) {}

    void DrawBlock(const kelmaro::TBlockRec& block) override;
    void EraseBlock(const kelmaro::TBlockRec& block) override { window_.EraseBlock(block); }
    void PlaySoundEvent(kelmaro::SoundEvent event) override { window_.PlaySoundEvent(event); }
    int RandomInt(int n) override { return window_.RandomInt(n); }

    // Moves from now on are not timed (the wait they end was cut short).
    void Stop() { stopped_ = true; }

    // Milliseconds between successive one-row moves of the same block.
    const std::vector<double>& RowPeriodsMs() const { return periodsMs_; }

private:
    kelmaro::BlockEngineHooks& window_;
    bool stopped_ = false;
    int lastY_ = -1;
    std::chrono::steady_clock::time_point lastChange_;
    std::vector<double> periodsMs_;
};

}  // namespace bench
