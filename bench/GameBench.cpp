// A real main window plays a game for a while with no input, in real time:
// how much processor the running game costs, how long a block takes per row,
// and how many pixels each step repaints of the playfield.
//
//   bench_game [seconds] [--level=N] [--scale=15|20|27] [--scale-factor=F] [--unix-dispatcher]
//
// The game starts at level 1 as always; --level sets the running game's level
// in its first step. A game over (blocks pile up fast at level 10) ends the
// run early; the figures then cover the game up to it.
#include <QGuiApplication>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>

#include "kelmaro/Version.h"
#include "bench/BenchEnvironment.h"
#include "bench/CountingClock.h"
#include "bench/CpuMeter.h"
#include "bench/Figures.h"
#include "bench/MachineLoad.h"
#include "bench/ModalBoxDismisser.h"
#include "bench/PaintCounter.h"
#include "bench/RowTimer.h"
#include "game/BlockEngine.h"
#include "game/GameLoop.h"
#include "game/GameState.h"
#include "platform/Application.h"
#include "settings/Options.h"
#include "tests/support/ScratchGameFolder.h"
#include "ui/EmbeddedResources.h"
#include "ui/MainForm.h"

namespace platform = kelmaro::platform;

namespace {

constexpr double CpuTargetPercent = 1.0;
constexpr double StepMs = 20.0;
constexpr double RowTolerance = 0.01;
constexpr int RefreshSamples = 200;

// What one step does besides its wait: repaint the playfield on screen.
double RefreshMs(kelmaro::TMainForm& form) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < RefreshSamples; ++i) form.ImgPlayfield->Refresh();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() /
           RefreshSamples;
}

}  // namespace

int main(int argc, char** argv) {
    bench::PrepareEnvironment(argc, argv);
    const double seconds = bench::NumberFromArguments(argc, argv, 10.0);
    const int level = std::clamp(static_cast<int>(bench::OptionValue(argc, argv, "level", 1)), 1,
                                 static_cast<int>(kelmaro::MaxLevel));
    const int scale = static_cast<int>(bench::OptionValue(argc, argv, "scale", kelmaro::SmallBlockScale));

    platform::Application app(argc, argv);
    platform::SetApplicationTitle(QStringLiteral(KELMARO_TITLE));
    bench::ModalBoxDismisser dismisser;
    bench::CountingClock clock(platform::CurrentClock());
    platform::SetClock(&clock);

    // A game folder of its own, so that the benchmark leaves no settings behind.
    kelmaro::testing_support::ScratchGameFolder folder(
        KELMARO_GAME_FOLDER, "[General]\r\nAutoPause=0\r\nBlockScale=" + std::to_string(scale) + "\r\n");
    bench::WriteUnreachableHighscores(folder.AppDir());
    kelmaro::LoadEmbeddedResources();
    kelmaro::TMainForm form(kelmaro::FilesInFolder(folder.AppDir()));
    platform::RunHandler([&] { form.FormCreate(); });
    // With no player there is no other program to switch to: a game that
    // paused itself on a lost activation would measure nothing.
    platform::SetActivationHandlers({}, {});
    form.show();
    QCoreApplication::processEvents();

    bench::RowTimer rows(form);
    kelmaro::SetBlockEngineHooks(&rows);
    const double stepWorkMs = RefreshMs(form);

    // The first step of the game sets its level; UpdateScore shows it.
    QTimer::singleShot(0, &form, [level] {
        kelmaro::Game.CurrentGame.Level = level;
        kelmaro::UpdateScore();
    });
    QTimer::singleShot(static_cast<int>(seconds * 1000), Qt::PreciseTimer, &form,
                       [&form, &rows] {
                           rows.Stop();  // End cuts the current wait short
                           form.MainMenuGameEndClick();
                       });
    bench::MachineLoad load;
    bench::PaintCounter painted(form.ImgPlayfield);
    bench::CpuMeter cpu;
    platform::RunHandler([&] { form.MainMenuGameNewClassicModeClick(); });
    const double cpuPercent = cpu.PercentOfOneCore();
    const double wall = cpu.WallSeconds();
    const bool gameOver = kelmaro::Game.GameOver && wall < seconds - 0.1;
    kelmaro::SetBlockEngineHooks(&form);

    const bench::Summary s = bench::Summarize(rows.RowPeriodsMs());
    const int steps = kelmaro::LevelDelays[level];
    const double tableMs = steps * StepMs;
    const double expectedMs = tableMs + steps * stepWorkMs;
    const double allowedMs = RowTolerance * tableMs;
    // Waits end on tick edges, so a row may come a fraction of a millisecond early.
    const bool rowOnTime = s.count > 0 && s.mean >= tableMs - allowedMs && s.mean <= expectedMs + allowedMs;

    std::printf("bench_game: level %d, scale %d, screen scale factor %.3g, no input, %.2f s of play%s, %zu row moves "
                "timed, platform %s, event dispatcher %s, game's clock\n",
                level, kelmaro::Options.BlockScale, form.devicePixelRatioF(), wall, gameOver ? " (until game over)" : "",
                s.count, qPrintable(QGuiApplication::platformName()), bench::EventDispatcherName());
    std::printf("  %s\n", load.Describe().c_str());
    std::printf("  cpu per wall second: %.3f%% of one core   (target < %.1f%%: %s)\n", cpuPercent,
                CpuTargetPercent, bench::Verdict(cpuPercent < CpuTargetPercent));
    std::printf("  row period mean:     %.2f ms (min %.2f, max %.2f)\n", s.mean, s.min, s.max);
    std::printf("  table: %d steps x %.0f ms = %.0f ms; step work (playfield repaint) %.3f ms -> %.1f ms\n", steps,
                StepMs, tableMs, stepWorkMs, expectedMs);
    std::printf("  target: %.0f .. %.1f ms (1%% of the table on top of the step work): %s; excess per step %.3f ms\n",
                tableMs - allowedMs, expectedMs + allowedMs, bench::Verdict(rowOnTime),
                s.count ? (s.mean - tableMs) / steps : 0.0);
    const double stepsRun = wall * 1000.0 / StepMs;
    const double fieldPixels = static_cast<double>(form.ImgPlayfield->width()) * form.ImgPlayfield->height();
    std::printf("  playfield repaints: %.2f per step, %.0f screen pixels per step, %.0f per row move "
                "(the whole playfield: %.0f)\n",
                painted.paints / stepsRun, painted.DevicePixels() / stepsRun,
                s.count ? painted.DevicePixels() / static_cast<double>(s.count) : 0.0,
                fieldPixels * form.devicePixelRatioF() * form.devicePixelRatioF());
    // More than one sleep per step means something woke the wait before its time.
    std::printf("  sleeps per 20-ms step: %.2f\n", clock.sleeps / stepsRun);
    if (dismisser.Dismissed() > 0) std::printf("  note: %d modal box(es) closed during the run\n", dismisser.Dismissed());

    form.close();
    platform::SetClock(nullptr);
    return 0;
}
