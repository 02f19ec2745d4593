// A real main window plays a game with no input, in real time, at level 1
// and at level 10: how often the game loop wakes up, how much processor the
// running game costs, how long a block takes per row and how many screen
// pixels the falling block's steps repaint.
//
//   bench_game [seconds per level] [--level N] [--scale-factor=F] [--full-screen] [--landing-preview]
//              [--virtual-pad]
//
// --scale-factor=2 draws the window at twice its size, as on a doubled screen.
// --full-screen plays each level once in the window and once in full screen,
// one after the other in the same run, and compares the two.
// --landing-preview plays each level twice, without and with the landing
// preview, the same shapes in both games, and prints what the preview costs.
// The game pads run as in the program: with no pad there, they only watch
// for one. --virtual-pad plugs in one of SDL's virtual pads first (listed in
// a device list of the run's own, so that the pads load SDL and find it) and
// leaves it idle: what a connected pad costs while nobody touches it.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string_view>
#include <thread>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

#include "bench/BenchEnvironment.h"
#include "bench/CpuMeter.h"
#include "bench/Figures.h"
#include "bench/MachineLoad.h"
#include "bench/ModalBoxDismisser.h"
#include "bench/PaintCounter.h"
#include "bench/RowTimer.h"
#include "bench/ScratchWindow.h"
#include "bench/ThreadCensus.h"
#include "bench/WakeUpCounter.h"
#include "game/Chance.h"
#include "game/GameState.h"
#include "game/Playfield.h"
#include "kelmaro/Version.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "settings/Options.h"
#include "tests/support/PadDeviceFolder.h"
#include "tests/support/VirtualPad.h"
#include "ui/window/MainForm.h"

namespace platform = kelmaro::platform;

namespace {

// Targets at level 1 with no input.
constexpr double CpuTargetPercent = 0.2;
constexpr double WakeUpTargetPerSecondAtLevelOne = 2.0;
constexpr double StepMs = 20.0;
constexpr double RowTolerance = 0.01;
constexpr int RefreshSamples = 200;

// What one step does besides its wait: repaint the playfield on screen.
double RefreshMs(kelmaro::TMainForm& form) {
    auto& field = bench::Component<platform::ImageControl>(form, "ImgPlayfield");
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < RefreshSamples; ++i) field.Refresh();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / RefreshSamples;
}

// The main window with a stop watch on the falling block's rows.
class TimedForm : public kelmaro::TMainForm {
public:
    using TMainForm::TMainForm;
    bench::RowTimer* rows = nullptr;
    // The screen pixels repainted so far, at each draw of the falling block:
    // what lies between two draws is the repaint of one move.
    const bench::PaintCounter* painted = nullptr;
    std::vector<double> paintedAtDraws;
    void DrawBlock(const kelmaro::TBlockRec& block) override {
        if (rows) rows->BlockDrawn(block);
        if (painted) paintedAtDraws.push_back(painted->DevicePixels());
        TMainForm::DrawBlock(block);
    }
};

// The same shapes in every game, so that two runs play alike.
class SameShapesEveryGame : public kelmaro::Chance {
public:
    void Randomize() override { generator_.seed(36); }
    int RandomInt(int n) override { return n < 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(generator_); }

private:
    std::mt19937 generator_;
};

// The screen and the cell full screen shows, read off the window.
struct FullScreenNote {
    QSize screen;
    int cell = 0, tile = 0;
};
FullScreenNote NoteFullScreen(kelmaro::TMainForm& form) {
    auto& field = bench::Component<platform::ImageControl>(form, "ImgPlayfield");
    const double ratio = form.devicePixelRatioF();
    return {form.screen()->geometry().size() * ratio, field.width() / kelmaro::WellColumns,
            field.Picture().width() / kelmaro::WellColumns};
}

// Times this thread gave up the processor of its own accord: each is one
// sleep of the event loop, whoever asked for it.
long VoluntarySwitchesOfThisThread() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_nvcsw;
}

int LevelFromArguments(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string_view(argv[i]) == "--level") return std::atoi(argv[i + 1]);
    return 0;
}

// The virtual pad found and the program active (pads are read only then), and
// long enough after the pad's first news that it is read as a pad at rest is.
void AwaitIdlePad(bench::ScratchWindow<TimedForm>& window) {
    window.Form().activateWindow();
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while ((window.Program().Pads().Connected() == 0 || QGuiApplication::applicationState() != Qt::ApplicationActive) &&
           std::chrono::steady_clock::now() < giveUp) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    QEventLoop rest;
    QTimer::singleShot(3500, &rest, &QEventLoop::quit);
    rest.exec();
}

// What a run at a level cost, for comparing two runs.
struct LevelCost {
    double threadPercent = 0, processPercent = 0, wakeUps = 0, paintsPerStep = 0, pixelsPerStep = 0;
};

// Plays one game at level for the given time with no input and prints its figures.
LevelCost MeasureLevel(bench::ScratchWindow<TimedForm>& window, int level, double seconds, double stepWorkMs) {
    TimedForm& form = window.Form();
    bench::RowTimer rows;
    form.rows = &rows;
    bench::WakeUpCounter loop;
    // The figures are taken when the run ends, before the game over and the
    // highscore prompt that follow End.
    struct Taken {
        double cpuPercent = 0, threadPercent = 0, wall = 0;
        long sleeps = 0, switches = 0;
        int paints = 0;
        double pixels = 0;
    } taken;
    const long switchesBefore = VoluntarySwitchesOfThisThread();
    auto& field = bench::Component<platform::ImageControl>(form, "ImgPlayfield");
    bench::PaintCounter painted(&field);
    form.painted = &painted;
    form.paintedAtDraws.clear();
    bench::CpuMeter cpu;
    bench::MachineLoad load;
    std::string loadSeen;
    // Every thread of this program but the census's own, read from the scheduler.
    bench::ThreadCensus census(getpid());
    QTimer end;
    end.setSingleShot(true);
    end.setTimerType(Qt::PreciseTimer);
    QObject::connect(&end, &QTimer::timeout, [&] {
        census.Stop();
        taken = {cpu.PercentOfOneCore() - census.OwnCpuMs() / (10 * cpu.WallSeconds()),
                 cpu.ThreadPercentOfOneCore(),
                 cpu.WallSeconds(),
                 loop.wakeUps,
                 VoluntarySwitchesOfThisThread() - switchesBefore,
                 painted.paints,
                 painted.DevicePixels()};
        loadSeen = load.Describe();
        rows.Stop();  // End cuts the current wait short
        window.EndGame();
    });
    end.start(static_cast<int>(seconds * 1000));
    platform::RunHandler([&] {
        window.Program().MainMenuGameNewClassicModeClick();
        // The game starts at level 1; the level is set inside the first step.
        window.Context().Game.CurrentGame.Level = level;
        window.Program().Driver().Update();
    });
    window.RunGame();
    end.stop();
    form.rows = nullptr;
    form.painted = nullptr;
    if (taken.wall == 0) {
        std::printf("level %d: the game ended by itself before %.1f s; run shorter\n", level, seconds);
        return {};
    }
    const double cpuPercent = taken.cpuPercent, threadPercent = taken.threadPercent, wall = taken.wall;
    const long switches = taken.switches;

    const bench::Summary s = bench::Summarize(rows.RowPeriodsMs());
    const int steps = kelmaro::LevelDelays[level];
    const double tableMs = steps * StepMs;
    const double allowedMs = RowTolerance * tableMs;
    const bool rowOnTime = s.count > 0 && s.mean >= tableMs - allowedMs && s.mean <= tableMs + allowedMs;
    // Each sleep of the thread is one voluntary switch; the event loop's own
    // count sees two passes of its dispatcher for every sleep.
    const double wakeUps = switches / wall;

    std::printf("level %d: %.2f s of play, %zu row moves timed\n", level, wall, s.count);
    std::printf("  %s\n", loadSeen.c_str());
    std::printf("  wake-ups per second:  %.2f (voluntary switches of the loop's thread), %.2f event loop passes",
                wakeUps, taken.sleeps / wall);
    if (level == 1)
        std::printf("   (target <= %.0f: %s)", WakeUpTargetPerSecondAtLevelOne,
                    bench::Verdict(wakeUps <= WakeUpTargetPerSecondAtLevelOne));
    std::printf("\n  rows per second:      %.2f; wake-ups per 20-ms step %.3f\n", 1000.0 / tableMs,
                switches / (wall * 1000.0 / StepMs));
    std::printf(
        "  cpu per wall second:  %.3f%% of one core for the loop's thread, %.3f%% for the process "
        "(with the sound library's mixing thread)",
        threadPercent, cpuPercent);
    if (level == 1)
        std::printf("   (target < %.1f%% for the loop: %s)", CpuTargetPercent,
                    bench::Verdict(threadPercent < CpuTargetPercent));
    std::printf("\n");
    std::printf(
        "  row period mean:      %.2f ms (min %.2f, max %.2f); table %d steps x %.0f ms = %.0f ms, "
        "off by %+.3f%% (target within %.0f%%: %s)\n",
        s.mean, s.min, s.max, steps, StepMs, tableMs, s.count ? 100.0 * (s.mean - tableMs) / tableMs : 0.0,
        100 * RowTolerance, bench::Verdict(rowOnTime));
    std::printf("  step work (playfield repaint) %.3f ms\n", stepWorkMs);
    census.Print(stdout, "  ");
    const double stepsRun = wall * 1000.0 / StepMs;
    const double ratio = form.devicePixelRatioF();
    const double wholeField = static_cast<double>(field.width()) * field.height() * ratio * ratio;
    std::printf(
        "  playfield repaints:   %.3f per step, %.0f screen pixels per step, %.0f per row move "
        "(the whole playfield: %.0f)\n",
        taken.paints / stepsRun, taken.pixels / stepsRun, s.count ? taken.pixels / static_cast<double>(s.count) : 0.0,
        wholeField);
    // From the second draw on (the first follows the new game's clearing of
    // the whole field) to the last, which End brings.
    const std::vector<double>& at = form.paintedAtDraws;
    const int cell = field.Picture().width() / kelmaro::WellColumns;
    if (at.size() >= 3)
        std::printf("  a row move repaints:  %.0f screen pixels (the block's cells are %d of %d x %d)\n",
                    (at[at.size() - 1] - at[1]) / static_cast<double>(at.size() - 2), 4, cell, cell);
    return {threadPercent, cpuPercent, wakeUps, taken.paints / stepsRun, taken.pixels / stepsRun};
}

// Takes the window to full screen or back, and waits until it covers the
// screen (or has left it).
void SwitchFullScreen(bench::ScratchWindow<TimedForm>& window, bool fullScreen) {
    TimedForm& form = window.Form();
    window.Program().MainMenuOptionsFullScreenClick();
    QElapsedTimer waited;
    waited.start();
    const QRect screen = form.screen()->geometry();
    while (waited.elapsed() < 3000 && (form.geometry() == screen) != fullScreen) QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

void PrintComparison(int level, const LevelCost& windowed, const LevelCost& full) {
    auto ratio = [](double a, double b) { return b > 0 ? a / b : 0.0; };
    std::printf(
        "level %d, full screen against the window: the loop's thread %.3f%% / %.3f%% (%.2fx), the process "
        "%.3f%% / %.3f%% (%.2fx), screen pixels per step %.0f / %.0f\n",
        level, full.threadPercent, windowed.threadPercent, ratio(full.threadPercent, windowed.threadPercent),
        full.processPercent, windowed.processPercent, ratio(full.processPercent, windowed.processPercent),
        full.pixelsPerStep, windowed.pixelsPerStep);
}

// The landing preview's cost: one level without it and with it.
void MeasurePreview(bench::ScratchWindow<TimedForm>& window, int level, double seconds, double stepWorkMs) {
    LevelCost cost[2];
    for (const bool preview : {false, true}) {
        window.Options().LandingPreview = preview;
        std::printf("landing preview %s:\n", preview ? "on" : "off");
        cost[preview] = MeasureLevel(window, level, seconds, stepWorkMs);
    }
    window.Options().LandingPreview = false;
    std::printf(
        "level %d, the landing preview's cost: %+.3f points of one core for the loop's thread (%.3f%% against "
        "%.3f%%), %+.2f wake-ups per second, %+.3f repaints and %+.0f screen pixels per step\n\n",
        level, cost[1].threadPercent - cost[0].threadPercent, cost[1].threadPercent, cost[0].threadPercent,
        cost[1].wakeUps - cost[0].wakeUps, cost[1].paintsPerStep - cost[0].paintsPerStep,
        cost[1].pixelsPerStep - cost[0].pixelsPerStep);
}

}  // namespace

int main(int argc, char** argv) {
    bench::PrepareEnvironment(argc, argv);
    const double seconds = bench::NumberFromArguments(argc, argv, 10.0);
    const int onlyLevel = LevelFromArguments(argc, argv);
    const bool fullScreen = bench::HasFlag(argc, argv, "--full-screen");
    std::vector<int> levels{1, kelmaro::MaxLevel};
    if (onlyLevel >= 1 && onlyLevel <= kelmaro::MaxLevel) levels = {onlyLevel};

    platform::QtDialogs dialogs(QStringLiteral(KELMARO_TITLE));
    platform::Application app(argc, argv, dialogs);
    bench::ModalBoxDismisser dismisser;
    const bool virtualPad = bench::HasFlag(argc, argv, "--virtual-pad");
    std::optional<kelmaro::testing_support::PadDeviceFolder> padDevices;
    std::optional<kelmaro::testing_support::VirtualPad> pad;
    std::optional<platform::PadPlaces> padPlaces;
    if (virtualPad) {
        padDevices.emplace();
        padDevices->Add("event0");
        padPlaces = padDevices->Places();
        pad.emplace("Kelmaro bench pad");
        if (!pad->Problem().empty()) {
            std::printf("bench_game: no virtual pad: %s\n", pad->Problem().c_str());
            return 1;
        }
    }
    const bool preview = bench::HasFlag(argc, argv, "--landing-preview");
    SameShapesEveryGame sameShapes;
    bench::ScratchWindow<TimedForm> window(preview ? &sameShapes : nullptr, padPlaces);
    TimedForm& form = window.Form();
    if (virtualPad) AwaitIdlePad(window);
    const double stepWorkMs = RefreshMs(form);

    std::printf("bench_game: no input, scale %d, screen scale factor %.3g, platform %s, event dispatcher %s\n",
                window.Options().BlockScale, form.devicePixelRatioF(), qPrintable(QGuiApplication::platformName()),
                bench::EventDispatcherName());
    const platform::GamePads& pads = window.Program().Pads();
    std::printf("  game pads: %d connected%s; the program is %s\n", pads.Connected(),
                virtualPad ? " (SDL's virtual pad, idle)" : "",
                QGuiApplication::applicationState() == Qt::ApplicationActive ? "active" : "not active");
    for (int level : levels) {
        if (preview) {
            MeasurePreview(window, level, seconds, stepWorkMs);
            continue;
        }
        const LevelCost windowed = MeasureLevel(window, level, seconds, stepWorkMs);
        if (!fullScreen) continue;
        SwitchFullScreen(window, true);
        const FullScreenNote note = NoteFullScreen(form);
        std::printf("full screen: %d x %d screen pixels, cells of %d (tiles of %d screen pixels)\n",
                    note.screen.width(), note.screen.height(), note.cell, note.tile);
        const LevelCost full = MeasureLevel(window, level, seconds, RefreshMs(form));
        SwitchFullScreen(window, false);
        PrintComparison(level, windowed, full);
    }
    if (dismisser.Dismissed() > 0)
        std::printf("  note: %d modal box(es) closed during the run\n", dismisser.Dismissed());

    form.close();
    return 0;
}
