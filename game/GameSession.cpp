// The game loop as states: a game starts, each block spawns, waits its
// level's 20-ms steps per row while keys act at the start of a step, moves
// down or lands, and then the line check removes the full rows.
#include "game/GameSession.h"

#include <algorithm>
#include <utility>

#include "platform/VirtualKeys.h"

namespace kelmaro {

GameSession::GameSession(const GameParts& parts)
    : game_(parts.game),
      window_(parts.window),
      sound_(parts.sound),
      chance_(parts.chance),
      options_(parts.options),
      highscores_(parts.highscores),
      engine_(game_, options_, *this),
      removal_(game_, window_, sound_, options_) {}

phase::Falling* GameSession::FallingStep() {
    phase::Running* game = RunningGame();
    return game ? std::get_if<phase::Falling>(&game->step) : nullptr;
}

bool GameSession::EndingBy(EndReason reason) const {
    const phase::Running* game = RunningGame();
    return game && game->ending == reason;
}

bool GameSession::EndedBy(EndReason reason) const {
    const auto* over = std::get_if<phase::Over>(&phase_);
    return over && over->reason == reason;
}

SessionOutcomes GameSession::TakeOutcomes() { return std::exchange(outcomes_, {}); }

SessionOutcomes GameSession::Advance(std::uint32_t now) {
    Run(now, true);
    return TakeOutcomes();
}

SessionOutcomes GameSession::CatchUp(std::uint32_t now) {
    CatchUpTo(now);
    return TakeOutcomes();
}

void GameSession::Run(std::uint32_t now, bool oneFrame) {
    for (;;) {
        const std::optional<std::uint32_t> next = NextDeadline();
        if (!next || !Reached(now, *next)) return;
        // Only a running game has deadlines.
        const phase::Running& game = std::get<phase::Running>(phase_);
        if (!game.pauses.empty()) {
            CountdownTick(now);
        } else if (std::holds_alternative<phase::Falling>(game.step)) {
            EndSteps(now);
        } else {
            const bool frame = removal_.Scrolling();
            ContinueLineCheck(now);
            if (frame && oneFrame) return;
        }
    }
}

std::optional<std::uint32_t> GameSession::NextDeadline() const {
    const phase::Running* game = RunningGame();
    if (holds_ > 0 || !game) return std::nullopt;
    if (!game->pauses.empty()) {
        const phase::Pause& pause = game->pauses.back();
        if (!pause.countingDown) return std::nullopt;
        return pause.deadline;
    }
    if (const auto* checking = std::get_if<phase::Checking>(&game->step)) return checking->deadline;
    const std::uint32_t stepEnds = std::get<phase::Falling>(game->step).stepEnds;
    // A stored key acts at the next step; otherwise nothing can happen
    // before the end of the row's last step.
    if (KeyWaits()) return stepEnds;
    const int stepsLeft = std::max(0, CurrentLevelDelay(game_) - game_.Tick);
    return stepEnds + static_cast<std::uint32_t>(stepsLeft) * StepMs;
}

void GameSession::CatchUpTo(std::uint32_t now) {
    Run(now - 1, false);
    phase::Falling* falling = FallingStep();
    if (!falling || Suspended()) return;
    // The steps slept through only counted on.
    while (!Reached(falling->stepEnds, now)) {
        ++game_.Tick;
        falling->stepEnds += StepMs;
    }
}

bool GameSession::Suspended() const {
    const phase::Running* game = RunningGame();
    return holds_ > 0 || (game && !game->pauses.empty());
}

void GameSession::Unsuspended(std::uint32_t now) {
    // The step in which the game was held ends when the hold is over.
    phase::Falling* falling = FallingStep();
    if (falling && !Reached(falling->stepEnds, now)) falling->stepEnds = now;
}

void GameSession::PlayGame(std::uint32_t now) {
    if (Paused()) {
        // New came during a pause: resume first, with the countdown.
        RunningGame()->newGameAfterCountdown = true;
        Pause(now);
        return;
    }
    AbandonPauses();  // a countdown in progress: the new game takes over
    StartGame(now);
}

void GameSession::StartGame(std::uint32_t now) {
    window_.ClearField();
    ResetPlayfield(game_.Playfield);
    chance_.Randomize();
    game_.Block.NextShape = engine_.RandomShape();
    game_.StartLevel = std::clamp(options_.StartLevel, LowestStartLevel, HighestStartLevel);
    game_.CurrentGame.Score = 0;
    game_.CurrentGame.Lines = 0;
    game_.CurrentGame.Level = game_.StartLevel - 1;
    phase_ = phase::Running{};  // no ending, no pause
    window_.HideInfo();
    removal_.UpdateScore();
    // The game starts at its level: no "Level" sound, whatever the level.
    removal_.NextLevel(RowRemoval::LevelSound::Silent);
    game_.PendingKey = 0;
    game_.KeptKeys.clear();
    options_.NextBlock = true;
    SpawnBlock(now);
}

void GameSession::SpawnBlock(std::uint32_t now) {
    if (!engine_.NewBlock(game_.Block)) {
        EndGame(EndReason::GameOver);
        return;
    }
    if (options_.NextBlock) window_.DrawNextBlock(game_.Block);
    StartRow(now);
}

void GameSession::StartRow(std::uint32_t at) {
    RunningGame()->step = phase::Falling{};
    game_.Tick = 1;
    BeginStep(at);
}

bool GameSession::KeyWaits() const { return game_.PendingKey != 0 || !game_.KeptKeys.empty(); }

void GameSession::BeginStep(std::uint32_t at) {
    FallingStep()->stepEnds = at + StepMs;
    if (!KeyWaits()) return;
    // The one stored key, or every press kept since the last step, in order.
    std::vector<std::uint16_t> keys = std::exchange(game_.KeptKeys, {});
    if (game_.PendingKey != 0) keys.insert(keys.begin(), std::exchange(game_.PendingKey, 0));
    for (const std::uint16_t key : keys) {
        // The presses after a drop go with the block it placed.
        if (game_.Block.Placed) break;
        ActOnKey(key, at);
    }
}

void GameSession::StoreKey(std::uint16_t key) {
    if (!options_.KeepKeyPresses) {
        game_.PendingKey = key;  // a newer press takes the place of the older
        return;
    }
    if (game_.KeptKeys.size() >= MaxKeptKeys) game_.KeptKeys.erase(game_.KeptKeys.begin());
    game_.KeptKeys.push_back(key);
}

// Ends the steps due by now in one go (nothing acts between them) and starts
// the next step, or ends the row's wait with the block's move down.
void GameSession::EndSteps(std::uint32_t now) {
    const std::uint32_t stepEnds = FallingStep()->stepEnds;
    const int delay = CurrentLevelDelay(game_);
    std::uint32_t steps = (now - stepEnds) / StepMs + 1;
    if (KeyWaits()) steps = 1;
    if (game_.Tick <= delay)
        steps = std::min<std::uint32_t>(steps, delay - game_.Tick + 1);
    else
        steps = 1;
    const std::uint32_t at = stepEnds + (steps - 1) * StepMs;
    game_.Tick = static_cast<std::uint8_t>(game_.Tick + steps);
    window_.ShowField();
    if (game_.Tick <= delay) {
        BeginStep(at);
        return;
    }
    if (!game_.Block.Placed) engine_.MoveBlockDown(game_.Block);
    if (!game_.Block.Placed && !RunningGame()->ending)
        StartRow(at);
    else
        StartLineCheck(at);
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

void GameSession::StartLineCheck(std::uint32_t at) { RunningGame()->step = phase::Checking{removal_.LineCheck(at)}; }

// After the line check the game ends, when End or Exit came, or the next
// block spawns.
void GameSession::ContinueLineCheck(std::uint32_t now) {
    phase::Running& game = *RunningGame();
    if (const std::optional<std::uint32_t> next = removal_.Continue(now)) {
        game.step = phase::Checking{*next};
        return;
    }
    if (game.ending)
        EndGame(*game.ending);
    else
        SpawnBlock(now);
}

void GameSession::EndGame(EndReason reason) {
    const bool close = RunningGame()->closeWindow;
    phase_ = phase::Over{reason};
    window_.EnableGameItems(false);
    if (reason == EndReason::GameOver) {
        window_.ShowInfo(GameOverInfo.English);
        const std::int32_t score = game_.CurrentGame.Score;
        outcomes_.push_back(outcome::GameOver{score, ScoreQualifies(highscores_, score)});
    }
    if (close) outcomes_.push_back(outcome::CloseWindow{});
}

SessionOutcomes GameSession::GameKeyDown(std::uint16_t key, std::uint32_t now) {
    CatchUpTo(now);
    if (Running() && key == platform::VK_P)
        Pause(now);
    else if (!Paused())
        StoreKey(key);
    return TakeOutcomes();
}

SessionOutcomes GameSession::Hold(std::uint32_t now) {
    CatchUpTo(now);
    ++holds_;
    return TakeOutcomes();
}

SessionOutcomes GameSession::Release(std::uint32_t now) {
    if (holds_ > 0) {
        --holds_;
        if (!Suspended()) Unsuspended(now);
    }
    return TakeOutcomes();
}

SessionOutcomes GameSession::NewGameCommand(std::uint32_t now) {
    CatchUpTo(now);
    if (Running()) {
        outcomes_.push_back(outcome::ConfirmNewGame{});
        return TakeOutcomes();
    }
    return StartNewGame(now);
}

SessionOutcomes GameSession::StartNewGame(std::uint32_t now) {
    window_.EnableGameItems(true);
    PlayGame(now);
    return TakeOutcomes();
}

SessionOutcomes GameSession::EndGameCommand(std::uint32_t now) {
    CatchUpTo(now);
    if (phase::Running* game = RunningGame()) {
        game_.Tick = CurrentLevelDelay(game_);
        game->ending = EndReason::GameOver;
        EndPausesForLeaving(now);
    }
    return TakeOutcomes();
}

SessionOutcomes GameSession::ExitCommand(std::uint32_t now) {
    if (Running())
        Leave(true, now);
    else
        outcomes_.push_back(outcome::CloseWindow{});
    return TakeOutcomes();
}

SessionOutcomes GameSession::CloseQuery(std::uint32_t now) {
    if (Running()) Leave(false, now);
    return TakeOutcomes();
}

void GameSession::Leave(bool closeWindow, std::uint32_t now) {
    CatchUpTo(now);
    phase::Running* game = RunningGame();
    if (!game) {
        // The catching up ended the game: Exit still leaves.
        if (closeWindow) outcomes_.push_back(outcome::CloseWindow{});
        return;
    }
    game_.Tick = CurrentLevelDelay(game_);
    if (!game->ending) game->ending = EndReason::Quit;
    // The window that is closing already goes; Exit closes it at the end.
    game->closeWindow = game->closeWindow || closeWindow;
    EndPausesForLeaving(now);
}

}  // namespace kelmaro
