// A real main window holds a running game in a pause for a while, in real
// time: how much processor the pause costs and how often its loop wakes.
//
//   bench_pause [seconds] [--unix-dispatcher]
#include <QTimer>
#include <cstdio>

#include "bench/BenchEnvironment.h"
#include "bench/CountingClock.h"
#include "bench/CpuMeter.h"
#include "bench/Figures.h"
#include "bench/ModalBoxDismisser.h"
#include "bench/ScratchWindow.h"
#include "game/GameState.h"
#include "kelmaro/Version.h"
#include "platform/Application.h"
#include "platform/Sound.h"
#include "settings/Options.h"
#include "ui/MainForm.h"

namespace platform = kelmaro::platform;

namespace {

constexpr double CpuTargetPercent = 0.5;
// The game runs this long before the pause, so that the pause starts inside a wait.
constexpr int PauseAfterMs = 300;

}  // namespace

int main(int argc, char** argv) {
    bench::PrepareEnvironment(argc, argv);
    const double seconds = bench::NumberFromArguments(argc, argv, 10.0);

    platform::Application app(argc, argv);
    platform::SetApplicationTitle(QStringLiteral(KELMARO_TITLE));
    bench::ModalBoxDismisser dismisser;
    bench::CountingClock clock(platform::CurrentClock());
    platform::SetClock(&clock);

    bench::ScratchWindow window;
    kelmaro::TMainForm& form = window.Form();

    bench::CpuMeter cpu;
    // From the moment the audio device has rested: the pause's lasting cost.
    bench::CpuMeter rested;
    double restedPercent = -1;
    bool deviceOpenAfterRest = false;
    long sleepsAtPause = 0;
    double cpuPercent = 0, wall = 0;
    long sleeps = 0;
    bool paused = false;
    double gameThreadPercent = 0;  // the game's thread, where the pause loop runs

    // Both timers fire inside the game: the first in a step's wait, the
    // second inside the pause loop that the first one started.
    QTimer::singleShot(PauseAfterMs, Qt::PreciseTimer, &form, [&] {
        QTimer::singleShot(platform::DeviceRestAfterMs + 500, Qt::PreciseTimer, &form, [&] {
            deviceOpenAfterRest = platform::SoundDeviceOpen();
            rested.Restart();
        });
        QTimer::singleShot(static_cast<int>(seconds * 1000), Qt::PreciseTimer, &form, [&] {
            cpuPercent = cpu.PercentOfOneCore();
            if (seconds * 1000 > platform::DeviceRestAfterMs + 1500) restedPercent = rested.PercentOfOneCore();
            wall = cpu.WallSeconds();
            sleeps = clock.sleeps - sleepsAtPause;
            gameThreadPercent = cpu.ThreadPercentOfOneCore();
            paused = form.PauseChecked();
            form.MainMenuGameEndClick();  // ends the pause without a countdown, and the game
        });
        sleepsAtPause = clock.sleeps;
        cpu.Restart();
        form.MainMenuGamePauseClick();
    });
    platform::RunHandler([&] { form.MainMenuGameNewClassicModeClick(); });

    std::printf("bench_pause: a game held in a pause for %.2f s, event dispatcher %s, game's clock, music %s\n", wall,
                bench::EventDispatcherName(),
                kelmaro::Options.MusicEnabled
                    ? (kelmaro::Options.MusicMute ? "on, stopped in the pause" : "on, playing")
                    : "off");
    std::printf("  cpu per wall second while paused: %.3f%% of one core   (target < %.1f%%: %s)\n", cpuPercent,
                CpuTargetPercent, bench::Verdict(paused && cpuPercent < CpuTargetPercent));
    if (restedPercent >= 0)
        std::printf("  after the audio device rested (%.1f s into the pause): %.3f%% of one core%s\n",
                    (platform::DeviceRestAfterMs + 500) / 1000.0, restedPercent,
                    deviceOpenAfterRest ? " (but the device was still open)" : "");
    std::printf(
        "  of which the game's thread (the pause loop): %.3f%%; the rest is the other thread, the sound mixer\n",
        gameThreadPercent);
    std::printf("  pause loop sleeps per second: %.2f (the benchmark's own box check wakes it twice a second)\n",
                wall > 0 ? sleeps / wall : 0.0);
    if (!paused) std::printf("  note: the game was not paused when the measurement ended\n");
    if (dismisser.Dismissed() > 0)
        std::printf("  note: %d modal box(es) closed during the run\n", dismisser.Dismissed());

    form.close();
    platform::SetClock(nullptr);
    return 0;
}
