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

void GameSession::Pause(std::uint32_t now) {
    if (!Paused()) {
        pauses_.push_back({});
        window_.SetPauseChecked(true);
        if (MusicFollowsPause()) window_.StopMusic();
        window_.ShowInfo("Paused");
        return;
    }
    window_.SetPauseChecked(false);
    pauses_.back().countingDown = true;
    CountdownTick(now);
}

void GameSession::CountdownTick(std::uint32_t now) {
    PauseFrame& pause = pauses_.back();
    if (options_.Countdown && pause.digitsShown < CountdownLength) {
        if (pause.showDigits) window_.ShowInfo(CountdownDigits[pause.digitsShown]);
        ++pause.digitsShown;
        pause.deadline = now + CountdownStepMs;
        return;
    }
    if (MusicFollowsPause()) window_.PlayMusic();
    EndPauseLoop(now);
}

void GameSession::EndPauseLoop(std::uint32_t now) {
    pauses_.pop_back();
    window_.SetPauseChecked(false);
    window_.HideInfo();
    for (PauseFrame& below : pauses_) below.showDigits = false;
    if (startAfterCountdown_) {
        startAfterCountdown_ = false;
        AbandonPauses();
        StartGame(now);
        return;
    }
    if (!Suspended()) Unsuspended(now);
}

// End, Exit and closing the window end a pause without its countdown.
void GameSession::EndPausesForLeaving(std::uint32_t now) {
    while (Paused()) EndPauseLoop(now);
}

// A new game takes over from countdowns in progress; the music that their
// pauses stopped comes back.
void GameSession::AbandonPauses() {
    if (pauses_.empty()) return;
    pauses_.clear();
    window_.SetPauseChecked(false);
    if (MusicFollowsPause()) window_.PlayMusic();
}

void GameSession::PauseCommand() {
    const std::uint32_t now = Now();
    CatchUp(now);
    if (game_.Playing) Pause(now);
}

void GameSession::AppDeactivate() {
    const std::uint32_t now = Now();
    CatchUp(now);
    if (game_.Playing && !Paused()) Pause(now);
}

void GameSession::AppActivate() {
    const std::uint32_t now = Now();
    CatchUp(now);
    if (game_.Playing && Paused()) Pause(now);
}

}  // namespace kelmaro
