#pragma once
// Watches a game from the outside while a bot plays it and says when the game
// breaks its own rules. It sees what a window sees (drawings of the falling
// block, sounds, rows scrolled away, the steps shown) and the game state, and
// keeps its own account of what the score, lines and level must be.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "game/BlockRecord.h"
#include "game/GameState.h"

namespace soak {

class SoakReferee {
public:
    // Called with a description of the first broken rule.
    explicit SoakReferee(std::function<void(const std::string&)> onFault) : onFault_(std::move(onFault)) {}

    // The game to check; set before the first game.
    static void Watch(const kelmaro::GameState& game);

    // The window's calls, in the order the game makes them.
    void FieldCleared();  // a new game starts
    void BlockDrawn(const kelmaro::TBlockRec& block);
    void BlockErased(const kelmaro::TBlockRec& block);
    void SoundPlayed(std::string_view name);
    void RowScrolledAway();
    // Steps of the falling block's wait ended and are shown: every rule holds now.
    void StepShown();

    std::uint64_t Steps() const { return steps_; }

private:
    void Fault(const std::string& what) const;
    void CheckFallingBlock() const;
    void CheckCounters() const;

    std::function<void(const std::string&)> onFault_;
    std::int64_t expectedScore_ = 0;
    std::int32_t rowsRemoved_ = 0;     // this game, by the window's scrolls
    std::int32_t rowsSincePlace_ = 0;  // removed by the block placed last
    bool clearExpected_ = false;       // the last removal emptied the well
    bool clearHeard_ = false;

    // Reading a hard drop's distance from the drawings: the Y of the last
    // erase and draw, how many erase-draw pairs came since the last mark (a
    // shown step or a new block), and whether a gravity step was due then.
    int erasedY_ = 0, drawnY_ = 0;
    bool eraseOpen_ = false;
    int pairsSinceMark_ = 0;
    bool markWasStep_ = false;
    bool gravityDue_ = false;
    std::uint64_t steps_ = 0;
};

// Resident memory of this process in kilobytes.
long ResidentKilobytes();

}  // namespace soak
