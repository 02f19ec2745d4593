// Start-up and memory of the real program next to a bare Qt window with a
// menu bar and two framed pictures (bench_bare_window, built the same way).
// The two are started by turns, game first in one pair and bare window first
// in the next, so that a change in the machine's load touches both alike.
//
//   xvfb-run -a bench_startup [pairs] [--program=PATH]
//
// --program measures another build's program file against the same bare window.
//
// The game runs from a scratch game folder of its own: a copy of the program
// file with the build's sound schemes and music beside it, a highscore file
// (so that no message box comes up) and the settings file the game wrote at
// its warm-up exit. This program watches the display as one more X client:
// "mapped" is the moment the X server reports the main window mapped (with no
// window manager that is also the moment it is exposed), "first frame" the
// first drawing into it (Damage extension). Neither program is changed or
// asked for anything to be measured. Memory is read from /proc one second
// after the map; then the window gets a close request as from a close button.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "bench/BenchEnvironment.h"
#include "bench/Figures.h"
#include "bench/MachineLoad.h"
#include "bench/ProcessProbe.h"
#include "bench/WindowWatcher.h"
#include "highscores/HighscoreFile.h"
#include "kelmaro/Version.h"
#include "tests/support/ScratchGameFolder.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double StartupTargetRatio = 1.10;
constexpr double MemoryTargetRatio = 1.05;
constexpr auto MapPatience = std::chrono::seconds(20);
constexpr auto FramePatience = std::chrono::seconds(2);
constexpr auto SettleBeforeMemory = std::chrono::seconds(1);
constexpr auto ExitPatience = std::chrono::seconds(10);

struct Launch {
    bool ok = false;
    std::string title;
    double mapMs = 0;       // exec to the main window mapped
    double frameMs = -1;    // exec to the first drawing into it (-1: none seen)
    double cpuAtMapMs = 0;  // processor time the program had used when it was mapped
    bench::ResidentMemory memory;
    bool closedByItself = true;
};

double MsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

Launch RunOnce(bench::WindowWatcher& watcher, const std::string& program) {
    Launch launch;
    watcher.Forget();
    const auto start = Clock::now();
    const pid_t pid = bench::StartProgram(program);
    if (pid < 0) return launch;
    const auto shown = watcher.WaitForShownWindow(start + MapPatience, FramePatience);
    if (shown) {
        launch.cpuAtMapMs = bench::ProcessCpuMs(pid);
        launch.ok = true;
        launch.title = shown->title;
        launch.mapMs = MsBetween(start, shown->mapped);
        if (shown->firstFrame) launch.frameMs = MsBetween(start, *shown->firstFrame);
        std::this_thread::sleep_until(shown->mapped + SettleBeforeMemory);
        launch.memory = bench::ReadResidentMemory(pid);
        watcher.RequestClose(shown->window);
    }
    launch.closedByItself = bench::AwaitExit(pid, ExitPatience);
    return launch;
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Series {
    std::vector<double> map, frame, cpu, rss, pss;
    void Add(const Launch& l) {
        map.push_back(l.mapMs);
        if (l.frameMs >= 0) frame.push_back(l.frameMs);
        cpu.push_back(l.cpuAtMapMs);
        rss.push_back(static_cast<double>(l.memory.rssKb));
        pss.push_back(static_cast<double>(l.memory.pssKb));
    }
};

// One line: both medians, their ratio, and the median of the ratios within
// each pair (steadier when the machine's load drifts during the run).
void PrintLine(const char* what, const char* unit, const std::vector<double>& game, const std::vector<double>& bare,
               double target) {
    if (game.empty() || bare.empty()) {
        std::printf("  %-30s no figures\n", what);
        return;
    }
    std::vector<double> pairRatios;
    for (std::size_t i = 0; i < std::min(game.size(), bare.size()); ++i)
        if (bare[i] > 0) pairRatios.push_back(game[i] / bare[i]);
    const double ratio = Median(game) / Median(bare);
    std::printf("  %-30s game %8.1f %s   bare %8.1f %s   ratio %.3f (pairwise %.3f)", what, Median(game), unit,
                Median(bare), unit, ratio, Median(pairRatios));
    if (target > 0) std::printf("   target <= %.2f: %s", target, bench::Verdict(ratio <= target));
    std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
    const int pairs = static_cast<int>(bench::NumberFromArguments(argc, argv, 15));
    bench::WindowWatcher watcher;
    if (!watcher.Problem().empty()) {
        std::printf("bench_startup: %s\n", watcher.Problem().c_str());
        return 1;
    }

    // The game's folder: the program file itself lies in it, as the game finds its files beside itself.
    kelmaro::testing_support::ScratchGameFolder folder(KELMARO_GAME_FOLDER);
    const std::filesystem::path game = folder.Path() / "kelmaro";
    std::string program = bench::OptionText(argc, argv, "program");
    if (program.empty()) program = KELMARO_PROGRAM;
    std::filesystem::copy_file(program, game);
    kelmaro::THighscoreTable table;
    if (const auto reset = kelmaro::ResetHighscores(table, folder.AppDir() + "Highscores.dat"); !reset)
        throw kelmaro::FailureError(reset.Error());
    const std::string bare = BARE_WINDOW_PROGRAM;

    // Warm-up: the files in the page cache, the game's settings file written at its exit.
    const Launch warmGame = RunOnce(watcher, game.string());
    const Launch warmBare = RunOnce(watcher, bare);
    if (!warmGame.ok || !warmBare.ok) {
        std::printf("bench_startup: a program showed no window (game %d, bare %d)\n", warmGame.ok, warmBare.ok);
        return 1;
    }

    bench::MachineLoad load;
    Series gameRuns, bareRuns;
    int failures = 0, kills = 0, foreignWindows = 0;
    for (int i = 0; i < pairs; ++i) {
        Launch g, b;
        if (i % 2 == 0) {
            g = RunOnce(watcher, game.string());
            b = RunOnce(watcher, bare);
        } else {
            b = RunOnce(watcher, bare);
            g = RunOnce(watcher, game.string());
        }
        kills += !g.closedByItself + !b.closedByItself;
        if (!g.ok || !b.ok) {
            ++failures;
            continue;
        }
        // A message box mapped before the main window would be timed instead of it.
        if (g.title != KELMARO_TITLE) {
            ++foreignWindows;
            continue;
        }
        gameRuns.Add(g);
        bareRuns.Add(b);
    }

    std::printf("bench_startup: %zu pairs under X display %s, medians (game = %s in a scratch folder)\n",
                gameRuns.map.size(), std::getenv("DISPLAY"), program.c_str());
    std::printf("  %s\n", load.Describe().c_str());
    PrintLine("exec -> main window mapped", "ms", gameRuns.map, bareRuns.map, StartupTargetRatio);
    PrintLine("exec -> first frame drawn", "ms", gameRuns.frame, bareRuns.frame, 0);
    PrintLine("processor used until mapped", "ms", gameRuns.cpu, bareRuns.cpu, 0);
    PrintLine("VmRSS 1 s after the map", "kB", gameRuns.rss, bareRuns.rss, MemoryTargetRatio);
    PrintLine("Pss 1 s after the map", "kB", gameRuns.pss, bareRuns.pss, MemoryTargetRatio);
    if (failures) std::printf("  note: %d pair(s) left out: a program showed no window\n", failures);
    if (foreignWindows)
        std::printf("  note: %d pair(s) left out: the game mapped another window first\n", foreignWindows);
    if (kills)
        std::printf("  note: %d program(s) did not end within %lld s of the close request and were killed\n", kills,
                    static_cast<long long>(ExitPatience.count()));
    return 0;
}
