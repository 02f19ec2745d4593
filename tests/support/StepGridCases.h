#pragma once
// The step grid under input, one table for every way the game is driven:
// whatever comes in the middle of the first block's wait at level 1 (60
// steps of 20 ms), the block first moves down on the grid of that wait, or,
// after a hold or a pause, once the steps that were left have run from its
// end. The bare session, the game driver and the main window each run the
// table, feeding its inputs their own way. Plain C++: game tests link no Qt.
#include <cstdint>
#include <ostream>
#include <vector>

namespace kelmaro::testing_support {

enum class GridInput {
    Up,          // a key that acts and leaves the block in its row
    P,           // P, toggling the pause; the countdown is off
    NewGame,     // New during the game: the question stays open QuestionOpenMs, answered No
    MenuOpens,   // a menu opens ...
    MenuCloses,  // ... and closes
};

// How long the player thinks over the new-game question.
constexpr std::uint32_t QuestionOpenMs = 500;

struct GridEvent {
    std::uint32_t at;  // ms after the game started
    GridInput input;
};

struct StepGridCase {
    const char* name;
    std::vector<GridEvent> inputs;
    std::uint32_t firstMoveAt;  // when the block first moves down
};

inline std::ostream& operator<<(std::ostream& out, const StepGridCase& c) { return out << c.name; }

inline const std::vector<StepGridCase>& StepGridCases() {
    static const std::vector<StepGridCase> cases = {
        {"NothingComes", {}, 60 * 20},
        // Acts at 620; the row still falls on the grid of the wait.
        {"KeyMidStep", {{607, GridInput::Up}}, 60 * 20},
        // Paused in step 2, resumed at 1010: the 58 steps left follow.
        {"Pause", {{30, GridInput::P}, {1010, GridInput::P}}, 1010 + 58 * 20},
        // Asked at 110 (step 6), answered No at 610: the 54 steps left follow.
        {"NewGameQuestion", {{110, GridInput::NewGame}}, 610 + 54 * 20},
        // A menu open from 110 to 610 holds the game the same way.
        {"MenuOpen", {{110, GridInput::MenuOpens}, {610, GridInput::MenuCloses}}, 610 + 54 * 20},
    };
    return cases;
}

}  // namespace kelmaro::testing_support
