// The game loop as states: a game starts, each block spawns, waits its
// level's 20-ms steps per row while keys act at the start of a step, moves
// down or lands, and then the full rows go.
#include "game/GameSession.h"

#include <algorithm>

#include "platform/VirtualKeys.h"

namespace kelmaro {

GameSession::GameSession(GameWindow& window, TOptionsRec& options)
    : window_(window), options_(options), engine_(game_, options, window) {}

std::uint32_t GameSession::Now() const { return window_.TickCount(); }

std::optional<std::uint32_t> GameSession::Advance(std::uint32_t now) { return Run(now, true); }

std::optional<std::uint32_t> GameSession::Run(std::uint32_t now, bool oneFrame) {
    // A modal box opened from inside (the name prompt) runs its own event
    // loop; the game stands still there and the outer call carries on after.
    if (running_) return std::nullopt;
    running_ = true;
    std::optional<std::uint32_t> next;
    for (;;) {
        next = NextDeadline();
        if (!next || !Reached(now, *next)) break;
        if (!pauses_.empty()) {
            CountdownTick(now);
        } else if (phase_ == Phase::Falling) {
            EndSteps(now);
        } else if (phase_ == Phase::AfterBlock) {
            FinishBlock(now);
        } else {
            RemovalFrame(now);
            if (oneFrame) {
                next = NextDeadline();
                break;
            }
        }
    }
    running_ = false;
    return next;
}

std::optional<std::uint32_t> GameSession::NextDeadline() const {
    if (holds_ > 0) return std::nullopt;
    if (!pauses_.empty()) {
        if (!pauses_.back().countingDown) return std::nullopt;
        return pauses_.back().deadline;
    }
    switch (phase_) {
    case Phase::NoGame: return std::nullopt;
    case Phase::Removing:
    case Phase::AfterBlock: return deadline_;
    case Phase::Falling: break;
    }
    // A stored key acts at the next step; otherwise nothing can happen
    // before the end of the row's last step.
    if (game_.PendingKey != 0) return stepEnds_;
    const int stepsLeft = std::max(0, CurrentLevelDelay(game_) - game_.Tick);
    return stepEnds_ + static_cast<std::uint32_t>(stepsLeft) * StepMs;
}

void GameSession::CatchUp(std::uint32_t now) {
    Run(now - 1, false);
    if (phase_ != Phase::Falling || Suspended() || running_) return;
    // The steps slept through only counted on.
    while (!Reached(stepEnds_, now)) {
        ++game_.Tick;
        stepEnds_ += StepMs;
    }
}

void GameSession::Unsuspended(std::uint32_t now) {
    // The step in which the game was held ends when the hold is over.
    if (phase_ == Phase::Falling && !Reached(stepEnds_, now)) stepEnds_ = now;
}

void GameSession::PlayGame(std::uint32_t now) {
    if (Paused()) {
        // New came during a pause: resume first, with the countdown.
        startAfterCountdown_ = true;
        PauseCommand();
        return;
    }
    AbandonPauses();  // a countdown in progress: the new game takes over
    StartGame(now);
}

void GameSession::StartGame(std::uint32_t now) {
    window_.ClearField();
    ResetPlayfield(game_.Playfield);
    window_.Randomize();
    game_.Block.NextShape = engine_.RandomShape();
    game_.StartLevel = 1;
    game_.CurrentGame.Score = 0;
    game_.CurrentGame.Lines = 0;
    game_.CurrentGame.Level = game_.StartLevel - 1;
    game_.GameOver = false;
    game_.QuitGame = false;
    closeAtEnd_ = false;
    window_.HideInfo();
    UpdateScore();
    NextLevel();
    game_.PendingKey = 0;
    options_.NextBlock = true;
    SpawnBlock(now);
}

void GameSession::SpawnBlock(std::uint32_t now) {
    engine_.NewBlock(game_.Block);
    if (game_.GameOver) {
        EndGame();
        return;
    }
    if (options_.NextBlock) window_.DrawNextBlock(game_.Block);
    StartRow(now);
}

void GameSession::StartRow(std::uint32_t at) {
    phase_ = Phase::Falling;
    game_.Tick = 1;
    BeginStep(at);
}

void GameSession::BeginStep(std::uint32_t at) {
    stepEnds_ = at + StepMs;
    if (game_.PendingKey == 0) return;
    const std::uint16_t key = game_.PendingKey;
    game_.PendingKey = 0;
    ActOnKey(key, at);
}

// Ends the steps due by now in one go (nothing acts between them) and starts
// the next step, or ends the row's wait with the block's move down.
void GameSession::EndSteps(std::uint32_t now) {
    const int delay = CurrentLevelDelay(game_);
    std::uint32_t steps = (now - stepEnds_) / StepMs + 1;
    if (game_.PendingKey != 0) steps = 1;
    if (game_.Tick <= delay)
        steps = std::min<std::uint32_t>(steps, delay - game_.Tick + 1);
    else
        steps = 1;
    const std::uint32_t at = stepEnds_ + (steps - 1) * StepMs;
    game_.Tick = static_cast<std::uint8_t>(game_.Tick + steps);
    window_.ShowField();
    if (game_.Tick <= delay) {
        BeginStep(at);
        return;
    }
    if (!game_.Block.Placed) engine_.MoveBlockDown(game_.Block);
    if (!game_.Block.Placed && !game_.GameOver && !game_.QuitGame)
        StartRow(at);
    else
        LineCheck(at);
}

void GameSession::ActOnKey(std::uint16_t key, std::uint32_t at) {
    TBlockRec& block = game_.Block;
    switch (key) {
    case platform::VK_SPACE:
        engine_.DropBlock(block);
        game_.Tick = CurrentLevelDelay(game_);
        break;
    case platform::VK_LEFT: engine_.MoveBlockLeft(block); break;
    case platform::VK_UP: engine_.RotateBlock(block); break;
    case platform::VK_RIGHT: engine_.MoveBlockRight(block); break;
    case platform::VK_DOWN: game_.Tick = CurrentLevelDelay(game_); break;
    case platform::VK_P: Pause(at); break;
    default: break;
    }
}

void GameSession::EndGame() {
    phase_ = Phase::NoGame;
    const bool close = game_.QuitGame && closeAtEnd_;
    window_.EnableGameItems(false);
    if (game_.GameOver) {
        window_.ShowInfo("Game Over");
        game_.Playing = false;
        if (window_.ScoreQualifies(game_.CurrentGame.Score)) window_.EnterHighscore();
    }
    if (close) window_.CloseWindow();
}

void GameSession::GameKeyDown(std::uint16_t key) {
    const std::uint32_t now = Now();
    CatchUp(now);
    if (game_.Playing && key == platform::VK_P)
        Pause(now);
    else if (!Paused())
        game_.PendingKey = key;
}

void GameSession::Hold() {
    CatchUp(Now());
    ++holds_;
}

void GameSession::Release() {
    if (holds_ == 0) return;
    --holds_;
    if (!Suspended()) Unsuspended(Now());
}

void GameSession::NewGameCommand() {
    CatchUp(Now());
    if (game_.Playing) {
        ++holds_;  // the game stands still while the player answers
        const bool yes = window_.ConfirmNewGame();
        Release();
        if (!yes) return;
    }
    window_.EnableGameItems(true);
    game_.Playing = true;
    PlayGame(Now());
}

void GameSession::EndGameCommand() {
    const std::uint32_t now = Now();
    CatchUp(now);
    if (!game_.Playing) return;
    game_.Tick = CurrentLevelDelay(game_);
    game_.GameOver = true;
    EndPausesForLeaving(now);
}

void GameSession::ExitCommand() {
    if (!game_.Playing) {
        window_.CloseWindow();
        return;
    }
    Leave(true);
}

void GameSession::CloseQuery() {
    if (game_.Playing) Leave(false);
}

void GameSession::Leave(bool closeWindow) {
    const std::uint32_t now = Now();
    CatchUp(now);
    game_.Tick = CurrentLevelDelay(game_);
    game_.QuitGame = true;
    // The window that is closing already goes; Exit closes it at the end.
    closeAtEnd_ = closeAtEnd_ || closeWindow;
    EndPausesForLeaving(now);
}

}  // namespace kelmaro
