#pragma once
#include <cstdint>
#include <optional>

#include "game/BlockEngine.h"
#include "game/Chance.h"
#include "game/GameSound.h"
#include "game/GameState.h"
#include "game/GameWindow.h"
#include "game/RowRemoval.h"
#include "game/SessionPhase.h"
#include "highscores/HighscoreTable.h"
#include "settings/Options.h"

// One game session as a state machine (game/SessionPhase.h): the game, its
// pause and countdown, the line check and the short wait after each block.
// Time passes only when its owner calls Advance; every call returns what the
// owner must do next (a question, the name entry, closing the window) and
// NextDeadline says when to call again. Nothing here waits, dispatches events
// or opens a box; game/GameDriver.h drives it.
namespace kelmaro {

// What a session plays on and with; each must outlive it.
struct GameParts {
    GameState& game;  // the well, the block, the counters
    GameWindow& window;
    GameSound& sound;
    Chance& chance;
    // Read where the rules read them, so a change from the settings dialog or
    // a menu acts at once. A new game switches the preview on here.
    TOptionsRec& options;
    const THighscoreTable& highscores;  // whether a game over may enter the table
};

class GameSession : private BlockEngineHooks {
public:
    explicit GameSession(const GameParts& parts);

    const GameState& State() const { return game_; }
    // Whether a game is being played: from New until it is over or left.
    bool Running() const { return std::holds_alternative<phase::Running>(phase_); }
    // The game's flags as the design names them: Playing stays set when the
    // player left the game (the program ends then); GameOver and QuitGame
    // tell why the game ends or ended.
    bool Playing() const { return Running() || EndedBy(EndReason::Quit); }
    bool GameOver() const { return EndingBy(EndReason::GameOver) || EndedBy(EndReason::GameOver); }
    bool QuitGame() const { return EndingBy(EndReason::Quit) || EndedBy(EndReason::Quit); }
    // The Pause item's check mark: a pause that is not counting down.
    bool Paused() const;

    // When the session must be called next: a deadline that may already be
    // due, or none while the game is held, paused or over.
    std::optional<std::uint32_t> NextDeadline() const;
    // Performs every 20-ms step and countdown digit due by now, and at most
    // one frame of a row removal (so that each is painted).
    SessionOutcomes Advance(std::uint32_t now);
    // Performs what was due before now: a game that ended just before an
    // input ends first.
    SessionOutcomes CatchUp(std::uint32_t now);

    // Entry points, each at the time the input came. Each first catches up,
    // so that an input at a step's very end still belongs to that step.
    // The key handler: P pauses during a game; any other key is kept for the
    // next step unless the game is paused.
    SessionOutcomes GameKeyDown(std::uint16_t key, std::uint32_t now);
    // Game > New > Classic mode: during a game, the question comes first.
    SessionOutcomes NewGameCommand(std::uint32_t now);
    // New answered Yes, or New with no game running: during a pause the
    // countdown runs first.
    SessionOutcomes StartNewGame(std::uint32_t now);
    // Game > End: the running game ends at the end of its current step.
    SessionOutcomes EndGameCommand(std::uint32_t now);
    // Game > Exit: leaves the program, during a game at the end of its step.
    SessionOutcomes ExitCommand(std::uint32_t now);
    // The window is closing: a running game ends at the end of its step.
    SessionOutcomes CloseQuery(std::uint32_t now);
    // The Pause command, and the automatic pause when another program is active.
    SessionOutcomes PauseCommand(std::uint32_t now);
    SessionOutcomes AppActivate(std::uint32_t now);
    SessionOutcomes AppDeactivate(std::uint32_t now);
    // A menu or a modal dialog is open: the game stands still until the
    // matching release, losing only the rest of the step the hold began in.
    SessionOutcomes Hold(std::uint32_t now);
    SessionOutcomes Release(std::uint32_t now);

private:
    // BlockEngineHooks: the block's drawing, its sounds and the shapes' chance.
    void DrawBlock(const TBlockRec& block) override { window_.DrawBlock(block); }
    void EraseBlock(const TBlockRec& block) override { window_.EraseBlock(block); }
    void PlaySoundEvent(SoundEvent event) override { sound_.PlaySoundEvent(event); }
    int RandomInt(int n) override { return chance_.RandomInt(n); }

    phase::Running* RunningGame() { return std::get_if<phase::Running>(&phase_); }
    const phase::Running* RunningGame() const { return std::get_if<phase::Running>(&phase_); }
    phase::Falling* FallingStep();
    bool EndingBy(EndReason reason) const;
    bool EndedBy(EndReason reason) const;
    SessionOutcomes TakeOutcomes();
    void Run(std::uint32_t now, bool oneFrame);
    void CatchUpTo(std::uint32_t now);
    bool Suspended() const;
    void Unsuspended(std::uint32_t now);

    // The game loop's transitions (GameSession.cpp): the only places that
    // change the phase.
    void PlayGame(std::uint32_t now);
    void StartGame(std::uint32_t now);
    void SpawnBlock(std::uint32_t now);
    void StartRow(std::uint32_t at);
    void BeginStep(std::uint32_t at);
    bool KeyWaits() const;
    void StoreKey(std::uint16_t key);
    void EndSteps(std::uint32_t now);
    void ActOnKey(std::uint16_t key, std::uint32_t at);
    void StartLineCheck(std::uint32_t at);
    void ContinueLineCheck(std::uint32_t now);
    void EndGame(EndReason reason);
    void Leave(bool closeWindow, std::uint32_t now);

    // Pause and countdown (Pause.cpp), inside the running game.
    void Pause(std::uint32_t now);
    void CountdownTick(std::uint32_t now);
    void EndPause(std::uint32_t now);
    void EndPausesForLeaving(std::uint32_t now);
    void AbandonPauses();
    bool MusicFollowsPause() const;

    GameState& game_;
    GameWindow& window_;
    GameSound& sound_;
    Chance& chance_;
    TOptionsRec& options_;
    const THighscoreTable& highscores_;
    BlockEngine engine_;
    RowRemoval removal_;

    SessionPhase phase_;
    // Menus and dialogs open now; they hold any game, also one started in them.
    int holds_ = 0;
    SessionOutcomes outcomes_;  // collected during a call, handed out at its end
};

// True when tick count a is at or after b (the counter wraps).
inline bool Reached(std::uint32_t a, std::uint32_t b) { return static_cast<std::int32_t>(a - b) >= 0; }

}  // namespace kelmaro
