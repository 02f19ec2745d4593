#pragma once
#include <cstdint>
#include <optional>

#include "game/GameSound.h"
#include "game/GameState.h"
#include "game/GameWindow.h"
#include "settings/Options.h"

// Removing the full rows after every landed block, and showing the counters.
// The line check takes the rows out of the grid at once; the picture follows
// smoothly (one pixel row every 2 ms, row by row) or in one step; then comes
// the 50-ms wait that follows every block, and then the points, the level
// and the bonus for an empty well. The session runs it between a block's
// landing and the next block; it keeps time only through the deadlines it
// returns.
namespace kelmaro {

class RowRemoval {
public:
    RowRemoval(GameState& game, GameWindow& window, GameSound& sound, const TOptionsRec& options)
        : game_(game), window_(window), sound_(sound), options_(options) {}

    // Starts the line check at now; returns when to continue it.
    std::uint32_t LineCheck(std::uint32_t now);
    // Continues at its deadline: the next picture frame or row, or at the end
    // of the wait the points. Returns the next deadline, or none once the
    // check is over and the counters are shown.
    std::optional<std::uint32_t> Continue(std::uint32_t now);
    // Whether the next step is a frame of the smooth picture move.
    bool Scrolling() const { return scrolling_; }

    // Shows the score and the removed rows.
    void UpdateScore();
    // Raises the level by one (with its sound from level 2 on, unless Silent:
    // a game that starts above level 1) and shows it with the points of the
    // scoring table.
    enum class LevelSound { FromLevelTwo, Silent };
    void NextLevel(LevelSound sound = LevelSound::FromLevelTwo);

private:
    void ScanRows(int from, std::uint32_t now);
    void ScrollFrame(std::uint32_t now);
    void ScoreRows();

    GameState& game_;
    GameWindow& window_;
    GameSound& sound_;
    const TOptionsRec& options_;

    // The check in progress.
    int removed_ = 0;  // rows removed by the block that landed
    bool scrolling_ = false;
    std::uint32_t deadline_ = 0;  // the next frame, or the end of the wait after the block
    // The smooth move of one removed row.
    int scrollRow_ = 0;
    int nextFrame_ = 0;
    int scrollFrames_ = 0;
    unsigned repaintsAtRowStart_ = 0;
};

}  // namespace kelmaro
