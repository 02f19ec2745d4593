// Pause and resume. A pause is an event loop inside the handler that paused
// (and so inside the game loop's wait); the resume is a second call of Pause
// made from an event dispatched in that loop.
#include <QAction>
#include <QLabel>

#include "game/Delay.h"
#include "game/GameState.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "settings/Options.h"
#include "ui/MainForm.h"

namespace kelmaro {

namespace {
constexpr std::uint32_t CountdownStepMs = 500;
// The pause loop sleeps until the next event; this only bounds one sleep.
constexpr std::uint32_t PauseWakeMs = 1000;
}

void TMainForm::Pause() {
    const unsigned serial = gameSerial_;
    MainMenuGamePause->setChecked(!MainMenuGamePause->isChecked());
    if (MainMenuGamePause->isChecked()) {
        if (Options.MusicEnabled && Options.MusicMute) MediaPlayer1.Stop();
        LabelInfo->setText(QStringLiteral("Paused"));
        LabelInfo->show();
        for (;;) {
            platform::ProcessMessages();
            if (!MainMenuGamePause->isChecked() || GameOver || QuitGame) break;
            platform::WaitForEvents(PauseWakeMs);
        }
        // A new game started inside the pause owns the label and the mark now.
        if (!StillCurrent(serial)) return;
        MainMenuGamePause->setChecked(false);
        LabelInfo->hide();
    } else {
        if (Options.Countdown) {
            for (const char* digit : {"3", "2", "1"}) {
                LabelInfo->setText(QLatin1String(digit));
                Delay(CountdownStepMs);
                if (!StillCurrent(serial)) return;
            }
        }
        if (Options.MusicEnabled && Options.MusicMute) MediaPlayer1.Play();
    }
}

void TMainForm::MainMenuGamePauseClick() {
    if (Playing) Pause();
}

void TMainForm::AppDeactivate() {
    if (Playing && !IsPaused()) Pause();
}

void TMainForm::AppActivate() {
    if (Playing && IsPaused()) Pause();
}

}  // namespace kelmaro
