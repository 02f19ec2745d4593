#pragma once
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

// The game session's state machine in types: one phase at a time, each with
// the data that belongs to it, and the outcomes a session call leaves for
// its driver.
//
//   NoGame ──New──> Running ──a block without room, or End──> Over{GameOver}
//                      │    ──Exit or the window closing────> Over{Quit}
//                      └── New (answered Yes) starts a new Running at once
//   Over ──New──> Running
//
// Inside Running a block falls (Falling), lands, and the line check follows
// (Checking); then the next block falls. A pause lies over either of them: the
// game does not advance until the pause has counted down.
namespace kelmaro {

// Why a game ended.
enum class EndReason {
    GameOver,  // a new block had no room, or Game > End: "Game Over" and the highscore check
    Quit,      // the player left the program (Exit, closing the window): neither of them
};

namespace phase {

// Before the first game.
struct NoGame {};

// The falling block waits out its row's 20-ms steps (the game's Tick counts
// them); a stored key acts at the start of a step.
struct Falling {
    std::uint32_t stepEnds = 0;  // the end of the current step
};

// The line check after a landed block (game/RowRemoval.h).
struct Checking {
    std::uint32_t deadline = 0;  // its next frame, or the end of the wait after the block
};

// One pause, while it shows "Paused" and then while it counts down. A pause
// asked for during a countdown lies above it; the countdown below goes on
// when the upper pause is over, its digits no longer shown.
struct Pause {
    bool countingDown = false;
    bool showDigits = true;
    int digitsShown = 0;
    std::uint32_t deadline = 0;  // the countdown's next digit
};

// A game is being played.
struct Running {
    std::variant<Falling, Checking> step;
    // End, Exit or the window closing came: the game ends once its block is
    // done. A game over wins over leaving (End and Exit in one step show
    // "Game Over", offer the table and then close the window).
    std::optional<EndReason> ending;
    bool closeWindow = false;  // Exit: the window closes once the game has ended
    // The pause, innermost last; empty while the game goes on.
    std::vector<Pause> pauses;
    // New came during a pause: the pause counts down, then the new game starts.
    bool newGameAfterCountdown = false;
};

// The game has ended.
struct Over {
    EndReason reason;
};

}  // namespace phase

using SessionPhase = std::variant<phase::NoGame, phase::Running, phase::Over>;

// What a session call leaves for its driver, in the order to act on them.
// The session asks nothing and opens nothing itself: the driver does, after
// the call has returned, and then calls the session again.
namespace outcome {

// A game is running: "A game is already in progress. Start a new one
// anyway?" On Yes the driver calls StartNewGame.
struct ConfirmNewGame {};

// Game over with this score; mayEnterTable when it reaches the highscore
// table's tenth entry (the name entry follows then).
struct GameOver {
    std::int32_t score = 0;
    bool mayEnterTable = false;
};

// Close the main window, which ends the program.
struct CloseWindow {};

}  // namespace outcome

using SessionOutcome = std::variant<outcome::ConfirmNewGame, outcome::GameOver, outcome::CloseWindow>;
using SessionOutcomes = std::vector<SessionOutcome>;

}  // namespace kelmaro
