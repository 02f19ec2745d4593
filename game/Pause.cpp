// Pause and resume. A pause is an event loop inside the handler that paused
// (and so inside the game loop's wait); the resume is a second call of Pause
// made from an event dispatched in that loop.
#include "game/Delay.h"
#include "game/GameLoop.h"
#include "game/GameState.h"
#include "game/GameWindow.h"
#include "settings/Options.h"

namespace kelmaro {

namespace {
constexpr std::uint32_t CountdownStepMs = 500;
// The pause loop sleeps until the next event; this only bounds one sleep.
constexpr std::uint32_t PauseWakeMs = 1000;

bool MusicFollowsPause() { return Options.MusicEnabled && Options.MusicMute; }

// Counts the pause loops that have ended. A pause asked for during a
// countdown runs inside that countdown's wait and hides the label when it
// ends; the countdown it interrupted then finishes its waits unseen.
unsigned pausesEnded = 0;
}  // namespace

void Pause() {
    GameWindow& window = Window();
    const unsigned serial = Game.Serial;
    window.SetPauseChecked(!window.PauseChecked());
    if (window.PauseChecked()) {
        HoldGame();
        if (MusicFollowsPause()) window.StopMusic();
        window.ShowInfo("Paused");
        for (;;) {
            window.ProcessMessages();
            if (!window.PauseChecked() || Game.GameOver || Game.QuitGame) break;
            window.WaitForEvents(PauseWakeMs);
        }
        ++pausesEnded;
        // A new game started inside the pause owns the label and the mark now.
        if (serial != Game.Serial) return;
        window.SetPauseChecked(false);
        window.HideInfo();
    } else {
        if (Options.Countdown) {
            const unsigned endedBefore = pausesEnded;
            for (const char* digit : {"3", "2", "1"}) {
                if (pausesEnded == endedBefore) window.ShowInfo(digit);
                Delay(CountdownStepMs);
                // A new game started inside the wait owns the label now; the
                // music still comes back, as the pause that stopped it is over.
                if (serial != Game.Serial) break;
            }
        }
        if (MusicFollowsPause()) window.PlayMusic();
    }
}

void PauseCommand() {
    if (Game.Playing) Pause();
}

void AppDeactivate() {
    if (Game.Playing && !Window().PauseChecked()) Pause();
}

void AppActivate() {
    if (Game.Playing && Window().PauseChecked()) Pause();
}

}  // namespace kelmaro
