#pragma once
// Watches a game from the outside while a bot plays it and says when the game
// breaks its own rules. It sees what a window sees (drawings of the falling
// block, sounds, rows scrolled away, the steps shown) and the game state, and
// keeps its own account of the well and of what the score, lines and level
// must be, by the rules written out here rather than taken from the game:
//
//   - every step shown: the falling block inside the well and off the
//     settled cells; score, lines and level as the referee reckons them;
//   - every block: it is the shape the last block announced as the next, and
//     it comes at the top, upright;
//   - every landing: the well holds the settled cells and the block's own
//     cells, nothing else changed; the block rests on something;
//   - every line check: the rows removed are the full rows, the well is what
//     removing them leaves, the sounds are "Zap", one "Level" per rise and
//     "Clear" for an empty well, in that order, and the points are those of
//     the rows at the level before, the bonus at the level after.
//
// It counts what it checked, so that a run can say what it saw and fail
// when a check it claims never ran.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/BlockRecord.h"
#include "game/GameState.h"

namespace soak {

// What the referee saw and checked, over all games.
struct SoakCounts {
    std::uint64_t games = 0;
    std::uint64_t blocks = 0;  // blocks that came, each checked against the announced shape
    std::uint64_t steps = 0;   // steps shown, each checked
    std::uint64_t hardDrops = 0, gravityLandings = 0;
    std::array<std::uint64_t, 5> removals{};  // line checks by rows removed at once, 1 to 4
    std::uint64_t rows = 0;
    std::uint64_t levelRises = 0;
    std::uint64_t bonuses = 0;
    std::array<std::uint64_t, 11> gamesByLevel{};  // the level each game ended at, 1 to 10
    std::uint64_t cutShort = 0;                    // games a new game took over
};

class SoakReferee {
public:
    // Called with a description of the first broken rule.
    explicit SoakReferee(std::function<void(const std::string&)> onFault) : onFault_(std::move(onFault)) {}

    // The game to check; set before the first game.
    void Watch(const kelmaro::GameState& game) { game_ = &game; }

    // The window's calls, in the order the game makes them.
    void FieldCleared();  // a new game starts
    void BlockDrawn(const kelmaro::TBlockRec& block);
    void BlockErased(const kelmaro::TBlockRec& block);
    void SoundPlayed(std::string_view name);
    void RowScrolledAway();
    // Steps of the falling block's wait ended and are shown: every rule holds now.
    void StepShown();
    // The game is over (no room for a block, or End): its last line check and
    // its counters are judged.
    void GameEnded();

    const SoakCounts& Counts() const { return counts_; }

private:
    // The well's interior, [column - 1][row].
    using Well = std::array<std::array<std::uint8_t, 25>, 11>;

    void Fault(const std::string& what) const;
    Well Shown() const;
    void BlockLanded(bool dropped);
    void JudgeLineCheck();
    void CheckFallingBlock() const;
    void CheckCounters() const;
    void EndOfGame();

    std::function<void(const std::string&)> onFault_;
    const kelmaro::GameState* game_ = nullptr;
    SoakCounts counts_;
    bool inGame_ = false;

    // The game by the rules.
    Well settled_{};  // the settled cells once the last line check is done
    std::int32_t level_ = 1, lines_ = 0;
    std::int64_t score_ = 0;
    int announcedShape_ = 0;  // the next shape the last block announced; 0 before the first

    // The line check after a landing, open until the next block or the game's end.
    bool checkOpen_ = false;
    int fullRows_ = 0;                 // rows the landing completed
    int rowsScrolled_ = 0;             // rows the window was told to remove since
    std::vector<std::string> sounds_;  // since the landing

    // Reading a hard drop's distance from the drawings: the Y of the last
    // erase and draw, how many erase-draw pairs came since the last mark (a
    // shown step or a new block), and whether a gravity step was due then.
    int erasedY_ = 0, drawnY_ = 0;
    bool eraseOpen_ = false;
    int pairsSinceMark_ = 0;
    bool markWasStep_ = false;
    bool gravityDue_ = false;
};

// Resident memory of this process in kilobytes.
long ResidentKilobytes();

}  // namespace soak
