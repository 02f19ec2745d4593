#pragma once
#include <cstdint>
#include <functional>

#include "game/GameSession.h"
#include "highscores/HighscoreRec.h"
#include "platform/Clock.h"
#include "platform/Timer.h"

// The one place that turns input and time into calls of the game session.
// It owns the session, reads the clock, arms the one timer at the session's
// next deadline, holds the game while a menu or a dialog is open, and acts
// on what each call leaves to do: the question before a new game, the name
// entry after a game over, closing the window. Those may open modal boxes
// with event loops of their own; the session has returned by then, and any
// input that comes in them enters here again as a call of its own.
namespace kelmaro {

// What the driver asks and does outside the game.
class GameQuestions {
public:
    virtual ~GameQuestions() = default;
    // "A game is already in progress. Start a new one anyway?" The game is
    // held while the box is open.
    virtual bool ConfirmNewGame() = 0;
    // After a game over whose score reaches the table: the name entry, the
    // table and its file.
    virtual void EnterHighscore(const THighscoreRec& game) = 0;
    // Closes the main window (which ends the program).
    virtual void CloseWindow() = 0;
};

class GameDriver {
public:
    // The clock tells when an input came; the timer wakes the game at its
    // deadlines. Each must outlive the driver.
    GameDriver(const GameParts& parts, platform::Clock& clock, platform::Timer& timer, GameQuestions& questions);
    ~GameDriver();
    GameDriver(const GameDriver&) = delete;
    GameDriver& operator=(const GameDriver&) = delete;

    const GameSession& Session() const { return session_; }

    // The window's input: keys (as virtual-key codes), menu commands, the
    // close box and the program's activation.
    void KeyDown(std::uint16_t key);
    void NewGame();
    void Pause();
    void EndGame();
    void Exit();
    void CloseQuery();
    void AppActivate();
    void AppDeactivate();
    // A menu or a dialog of the window is open from Hold to the matching
    // Release; WhileHeld runs a modal dialog between the two.
    void Hold();
    void Release();
    void WhileHeld(const std::function<void()>& dialog);

    // Performs what is due by now and arms the timer at the next deadline.
    // The timer calls it; so does anything that changed the game from
    // outside (a benchmark's chosen level).
    void Update();

private:
    using Entry = SessionOutcomes (GameSession::*)(std::uint32_t);
    void Enter(Entry entry);
    void Act(const SessionOutcomes& outcomes);
    void Schedule();
    std::uint32_t Now() { return clock_.TickCount(); }

    GameSession session_;
    platform::Clock& clock_;
    platform::Timer& timer_;
    GameQuestions& questions_;
};

}  // namespace kelmaro
