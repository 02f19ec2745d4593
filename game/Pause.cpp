// Pause and resume: one toggle. A pause shows "Paused" until the next
// toggle, which counts down "3", "2", "1" (half a second each) before the
// game goes on where it stood. A pause asked for during a countdown lies
// above it; once that one is over, the countdown below finishes unseen.
#include <iterator>

#include "game/GameSession.h"

namespace kelmaro {

namespace {
constexpr std::uint32_t CountdownStepMs = 500;
constexpr const char* CountdownDigits[] = {"3", "2", "1"};
constexpr int CountdownLength = static_cast<int>(std::size(CountdownDigits));
}  // namespace

bool GameSession::MusicFollowsPause() const { return options_.MusicEnabled && options_.MusicMute; }

bool GameSession::Paused() const {
    const phase::Running* game = RunningGame();
    return game && !game->pauses.empty() && !game->pauses.back().countingDown;
}

void GameSession::Pause(std::uint32_t now) {
    phase::Running& game = *RunningGame();
    if (!Paused()) {
        game.pauses.push_back({});
        window_.SetPauseChecked(true);
        if (MusicFollowsPause()) sound_.StopMusic();
        window_.ShowInfo(PausedInfo.English);
        return;
    }
    window_.SetPauseChecked(false);
    game.pauses.back().countingDown = true;
    CountdownTick(now);
}

void GameSession::CountdownTick(std::uint32_t now) {
    phase::Pause& pause = RunningGame()->pauses.back();
    if (options_.Countdown && pause.digitsShown < CountdownLength) {
        if (pause.showDigits) window_.ShowInfo(CountdownDigits[pause.digitsShown]);
        ++pause.digitsShown;
        pause.deadline = now + CountdownStepMs;
        return;
    }
    if (MusicFollowsPause()) sound_.PlayMusic();
    EndPause(now);
}

void GameSession::EndPause(std::uint32_t now) {
    phase::Running& game = *RunningGame();
    game.pauses.pop_back();
    window_.SetPauseChecked(false);
    window_.HideInfo();
    for (phase::Pause& below : game.pauses) below.showDigits = false;
    if (game.newGameAfterCountdown) {
        AbandonPauses();
        StartGame(now);
        return;
    }
    if (!Suspended()) Unsuspended(now);
}

// End, Exit and closing the window end a pause without its countdown.
void GameSession::EndPausesForLeaving(std::uint32_t now) {
    while (Paused()) EndPause(now);
}

// A new game takes over from countdowns in progress; the music that their
// pauses stopped comes back.
void GameSession::AbandonPauses() {
    phase::Running* game = RunningGame();
    if (!game || game->pauses.empty()) return;
    game->pauses.clear();
    window_.SetPauseChecked(false);
    if (MusicFollowsPause()) sound_.PlayMusic();
}

SessionOutcomes GameSession::PauseCommand(std::uint32_t now) {
    CatchUpTo(now);
    if (Running()) Pause(now);
    return TakeOutcomes();
}

SessionOutcomes GameSession::AppDeactivate(std::uint32_t now) {
    CatchUpTo(now);
    if (Running() && !Paused()) Pause(now);
    return TakeOutcomes();
}

SessionOutcomes GameSession::AppActivate(std::uint32_t now) {
    CatchUpTo(now);
    if (Running() && Paused()) Pause(now);
    return TakeOutcomes();
}

}  // namespace kelmaro
