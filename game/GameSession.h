#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "game/BlockEngine.h"
#include "game/GameState.h"
#include "game/GameWindow.h"
#include "settings/Options.h"

// One game session as a state machine: the game, its pause and countdown,
// the removal of full rows and the short wait after each block are states,
// and time passes only when the owner calls Advance. The main window calls
// an entry point for every key and command and then Advance, and arms one
// timer at the deadline Advance returns; nothing here waits or dispatches.
namespace kelmaro {

class GameSession {
public:
    // The settings are read where the game reads them, so a change from the
    // settings dialog or a menu acts at once.
    GameSession(GameWindow& window, TOptionsRec& options);

    GameState& State() { return game_; }
    const GameState& State() const { return game_; }
    // True from New until the game is over or left; also while a new game
    // waits for the countdown of the pause it came in.
    bool Running() const { return phase_ != Phase::NoGame || startAfterCountdown_; }
    // The Pause item's check mark: a pause that is not counting down.
    bool Paused() const { return !pauses_.empty() && !pauses_.back().countingDown; }

    // Performs every 20-ms step, countdown digit and removal frame due by now
    // (at most one removal frame, so that each is painted) and returns when
    // the session must be called next: a deadline that may already be due,
    // or none while the game is held, paused or over.
    std::optional<std::uint32_t> Advance(std::uint32_t now);

    // Entry points. Each first catches up with everything due before now, so
    // that an input at a step's very end still belongs to that step.
    // The key handler: P pauses during a game; any other key is kept for the
    // next step unless the game is paused.
    void GameKeyDown(std::uint16_t key);
    // Game > New > Classic mode: asks before replacing a running game.
    void NewGameCommand();
    // Game > End: the running game ends at the end of its current step.
    void EndGameCommand();
    // Game > Exit: leaves the program, during a game at the end of its step.
    void ExitCommand();
    // The window is closing: a running game ends at the end of its step.
    void CloseQuery();
    // The Pause command, and the automatic pause when another program is active.
    void PauseCommand();
    void AppActivate();
    void AppDeactivate();
    // A menu or a modal dialog is open: the game stands still until the
    // matching release, losing only the rest of the step the hold began in.
    void Hold();
    void Release();

    // Removes the full rows as after a landed block, then waits the 50 ms
    // that follow every block; used by the game and by tests between games.
    void LineCheck(std::uint32_t now);
    void UpdateScore();
    void NextLevel();

private:
    enum class Phase { NoGame, Falling, Removing, AfterBlock };
    // One pause, while it shows "Paused" and then while it counts down. A
    // pause asked for during a countdown lies above it; the countdown below
    // goes on when the upper pause is over, its digits no longer shown.
    struct PauseFrame {
        bool countingDown = false;
        bool showDigits = true;
        int digitsShown = 0;
        std::uint32_t deadline = 0;
    };

    std::uint32_t Now() const;
    std::optional<std::uint32_t> Run(std::uint32_t now, bool oneFrame);
    std::optional<std::uint32_t> NextDeadline() const;
    void CatchUp(std::uint32_t now);
    bool Suspended() const { return holds_ > 0 || !pauses_.empty(); }
    void Unsuspended(std::uint32_t now);

    // The game loop (GameSession.cpp).
    void PlayGame(std::uint32_t now);
    void StartGame(std::uint32_t now);
    void SpawnBlock(std::uint32_t now);
    void StartRow(std::uint32_t at);
    void BeginStep(std::uint32_t at);
    void EndSteps(std::uint32_t now);
    void ActOnKey(std::uint16_t key, std::uint32_t at);
    void EndGame();
    void Leave(bool closeWindow);

    // Pause and countdown (Pause.cpp).
    void Pause(std::uint32_t now);
    void CountdownTick(std::uint32_t now);
    void EndPauseLoop(std::uint32_t now);
    void EndPausesForLeaving(std::uint32_t now);
    void AbandonPauses();
    bool MusicFollowsPause() const;

    // Row removal (LineCheck.cpp).
    void ScanRows(int from, std::uint32_t now);
    void ScrollFrame(std::uint32_t now);
    void RemovalFrame(std::uint32_t now);
    void FinishBlock(std::uint32_t now);

    GameWindow& window_;
    TOptionsRec& options_;
    GameState game_;
    BlockEngine engine_;

    Phase phase_ = Phase::NoGame;
    std::uint32_t stepEnds_ = 0;  // end of the gravity wait's current step
    std::uint32_t deadline_ = 0;  // the next removal frame, or the end of the wait after a block
    int holds_ = 0;
    std::vector<PauseFrame> pauses_;
    bool startAfterCountdown_ = false;  // New came during a pause: start once it has counted down
    bool closeAtEnd_ = false;           // Exit: close the window when the game has ended
    bool running_ = false;              // inside Advance (a modal box there holds the game)

    // The smooth removal of one row.
    int removed_ = 0;
    int scrollRow_ = 0;
    int nextFrame_ = 0;
    int scrollFrames_ = 0;
    unsigned repaintsAtRowStart_ = 0;
};

// True when tick count a is at or after b (the counter wraps).
inline bool Reached(std::uint32_t a, std::uint32_t b) { return static_cast<std::int32_t>(a - b) >= 0; }

}  // namespace kelmaro
