#include "game/GameDriver.h"

#include <algorithm>
#include <type_traits>
#include <variant>

namespace kelmaro {

GameDriver::GameDriver(const GameParts& parts, platform::Clock& clock, platform::Timer& timer, GameQuestions& questions)
    : session_(parts), clock_(clock), timer_(timer), questions_(questions) {
    timer_.OnTimeout([this] { Update(); });
}

GameDriver::~GameDriver() {
    timer_.Stop();
    timer_.OnTimeout({});
}

void GameDriver::KeyDown(std::uint16_t key) {
    Act(session_.CatchUp(Now()));
    Act(session_.GameKeyDown(key, Now()));
    Update();
}

void GameDriver::NewGame() { Enter(&GameSession::NewGameCommand); }
void GameDriver::Pause() { Enter(&GameSession::PauseCommand); }
void GameDriver::EndGame() { Enter(&GameSession::EndGameCommand); }
void GameDriver::Exit() { Enter(&GameSession::ExitCommand); }
void GameDriver::CloseQuery() { Enter(&GameSession::CloseQuery); }
void GameDriver::AppActivate() { Enter(&GameSession::AppActivate); }
void GameDriver::AppDeactivate() { Enter(&GameSession::AppDeactivate); }
void GameDriver::Hold() { Enter(&GameSession::Hold); }
void GameDriver::Release() { Enter(&GameSession::Release); }

void GameDriver::WhileHeld(const std::function<void()>& dialog) {
    Hold();
    dialog();
    Release();
}

// A game that ended just before the input ends first, with its questions;
// then the input acts, and the game runs up to its next deadline.
void GameDriver::Enter(Entry entry) {
    Act(session_.CatchUp(Now()));
    Act((session_.*entry)(Now()));
    Update();
}

void GameDriver::Update() {
    Act(session_.Advance(Now()));
    Schedule();
}

void GameDriver::Schedule() {
    const std::optional<std::uint32_t> deadline = session_.NextDeadline();
    if (!deadline) {
        timer_.Stop();
        return;
    }
    // A deadline already due (the next frame of a row removal) still goes
    // through the event loop, which paints the frame before it.
    const auto wait = static_cast<std::int32_t>(*deadline - Now());
    timer_.Start(static_cast<std::uint32_t>(std::max(wait, 0)));
}

void GameDriver::Act(const SessionOutcomes& outcomes) {
    for (const SessionOutcome& next : outcomes) {
        if (std::holds_alternative<outcome::ConfirmNewGame>(next)) {
            // The game stands still while the player answers.
            Act(session_.Hold(Now()));
            Schedule();
            const bool yes = questions_.ConfirmNewGame();
            Act(session_.Release(Now()));
            if (yes) Act(session_.StartNewGame(Now()));
        } else if (const auto* over = std::get_if<outcome::GameOver>(&next)) {
            if (over->mayEnterTable) questions_.EnterHighscore(session_.State().CurrentGame);
        } else {
            questions_.CloseWindow();
        }
    }
}

}  // namespace kelmaro
