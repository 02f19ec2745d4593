// A real main window holds a running game in a pause for a while, in real
// time: how much processor the pause costs and how often its loop wakes.
// With --title-music it runs no game: the player switches the music on from
// the menu, and the run measures the whole program while the theme plays.
//
//   bench_pause [seconds] [--title-music]
#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <optional>
#include <thread>

#include <unistd.h>

#include "bench/BenchEnvironment.h"
#include "bench/CpuMeter.h"
#include "bench/Figures.h"
#include "bench/MachineLoad.h"
#include "bench/ModalBoxDismisser.h"
#include "bench/ScratchWindow.h"
#include "bench/ThreadCensus.h"
#include "bench/WakeUpCounter.h"
#include "game/GameState.h"
#include "kelmaro/Version.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/Sound.h"
#include "settings/Options.h"
#include "ui/window/MainForm.h"

namespace platform = kelmaro::platform;

namespace {

constexpr double CpuTargetPercent = 0.5;
// The game runs this long before the pause, so that the pause starts inside a wait.
constexpr int PauseAfterMs = 300;

// Options > Music with no game, then the theme playing for `seconds`: the
// whole program's processor use, the sound mixer's thread included.
int MeasureTitleMusic(kelmaro::MainController& program, platform::SoundSystem& audio, double seconds) {
    platform::RunHandler([&] { program.MainMenuOptionsMusicClick(); });
    // The device opens in the background; the measurement starts once it is open.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!audio.DeviceOpen() && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const bool opened = audio.DeviceOpen();

    bench::CpuMeter cpu;
    bench::MachineLoad load;
    bench::ThreadCensus census(getpid());
    double cpuPercent = 0, gameThreadPercent = 0, wall = 0;
    bool openAtEnd = false, playingAtEnd = false;
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(seconds * 1000), Qt::PreciseTimer, &loop, [&] {
        census.Stop();
        cpuPercent = cpu.PercentOfOneCore() - census.OwnCpuMs() / (10 * cpu.WallSeconds());
        gameThreadPercent = cpu.ThreadPercentOfOneCore();
        wall = cpu.WallSeconds();
        openAtEnd = audio.DeviceOpen();
        playingAtEnd = program.Music().Playing();
        loop.quit();
    });
    loop.exec();
    platform::RunHandler([&] { program.MainMenuOptionsMusicClick(); });  // off again

    std::printf("bench_pause --title-music: the theme playing with no game for %.2f s, event dispatcher %s\n", wall,
                bench::EventDispatcherName());
    if (!opened || !playingAtEnd) {
        std::printf("  the theme did not play (device %s): no figures\n", opened ? "open" : "never opened");
        return 1;
    }
    std::printf("  cpu per wall second, whole program: %.3f%% of one core\n", cpuPercent);
    std::printf("  of which the window's thread: %.3f%%; the rest is the sound mixer's thread\n", gameThreadPercent);
    std::printf("  audio device open at the end (it never rests while music plays): %s\n", openAtEnd ? "yes" : "NO");
    census.Print(stdout, "  ");
    std::printf("  %s\n", load.Describe().c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    bench::PrepareEnvironment(argc, argv);
    const double seconds = bench::NumberFromArguments(argc, argv, 10.0);

    platform::QtDialogs dialogs(QStringLiteral(KELMARO_TITLE));
    platform::Application app(argc, argv, dialogs);
    bench::ModalBoxDismisser dismisser;
    bench::WakeUpCounter clock;

    bench::ScratchWindow window;
    kelmaro::TMainForm& form = window.Form();
    platform::SoundSystem& audio = window.Context().Audio;
    if (bench::HasFlag(argc, argv, "--title-music")) {
        const int result = MeasureTitleMusic(window.Program(), audio, seconds);
        form.close();
        return result;
    }

    bench::CpuMeter cpu;
    // Every thread but the census's own, from the pause to its end.
    std::optional<bench::ThreadCensus> census, restedCensus;
    // From the moment the audio device has rested: the pause's lasting cost.
    double restedPercent = -1;
    bool deviceOpenAfterRest = false;
    long sleepsAtPause = 0;
    double cpuPercent = 0, wall = 0;
    long sleeps = 0;
    bool paused = false;
    double gameThreadPercent = 0;  // the game's thread, where the window's event loop runs

    // The first timer pauses the running game; the second ends the pause
    // and the game.
    QTimer::singleShot(PauseAfterMs, Qt::PreciseTimer, &form, [&] {
        QTimer::singleShot(platform::DeviceRestAfterMs + 500, Qt::PreciseTimer, &form, [&] {
            deviceOpenAfterRest = audio.DeviceOpen();
            restedCensus.emplace(getpid());
        });
        QTimer::singleShot(static_cast<int>(seconds * 1000), Qt::PreciseTimer, &form, [&] {
            census->Stop();
            if (restedCensus) restedCensus->Stop();
            const double censusMs = census->OwnCpuMs() + (restedCensus ? restedCensus->OwnCpuMs() : 0);
            cpuPercent = cpu.PercentOfOneCore() - censusMs / (10 * cpu.WallSeconds());
            if (restedCensus && seconds * 1000 > platform::DeviceRestAfterMs + 1500)
                restedPercent = restedCensus->PercentOfOneCore();
            wall = cpu.WallSeconds();
            sleeps = clock.wakeUps - sleepsAtPause;
            gameThreadPercent = cpu.ThreadPercentOfOneCore();
            paused = form.PauseChecked();
            window.EndGame();  // ends the pause without a countdown, and the game
        });
        sleepsAtPause = clock.wakeUps;
        census.emplace(getpid());
        cpu.Restart();
        window.Program().MainMenuGamePauseClick();
    });
    platform::RunHandler([&] { window.Program().MainMenuGameNewClassicModeClick(); });
    window.RunGame();

    std::printf("bench_pause: a game held in a pause for %.2f s, event dispatcher %s, music %s\n", wall,
                bench::EventDispatcherName(),
                window.Options().MusicEnabled
                    ? (window.Options().MusicMute ? "on, stopped in the pause" : "on, playing")
                    : "off");
    std::printf("  cpu per wall second while paused: %.3f%% of one core   (target < %.1f%%: %s)\n", cpuPercent,
                CpuTargetPercent, bench::Verdict(paused && cpuPercent < CpuTargetPercent));
    if (restedPercent >= 0)
        std::printf("  after the audio device rested (%.1f s into the pause): %.3f%% of one core%s\n",
                    (platform::DeviceRestAfterMs + 500) / 1000.0, restedPercent,
                    deviceOpenAfterRest ? " (but the device was still open)" : "");
    std::printf("  of which the game's thread: %.3f%%; the rest is the other thread, the sound mixer\n",
                gameThreadPercent);
    std::printf("  event loop wake-ups per second: %.2f (the benchmark's own box check wakes it twice a second)\n",
                wall > 0 ? sleeps / wall : 0.0);
    if (census) census->Print(stdout, "  ");
    if (restedCensus && restedPercent >= 0) {
        std::printf("  after the audio device rested:\n");
        restedCensus->Print(stdout, "  ");
    }
    if (!paused) std::printf("  note: the game was not paused when the measurement ended\n");
    if (dismisser.Dismissed() > 0)
        std::printf("  note: %d modal box(es) closed during the run\n", dismisser.Dismissed());

    form.close();
    return 0;
}
