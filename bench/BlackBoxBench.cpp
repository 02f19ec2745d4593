// The processor time of the whole program as the player's machine sees it:
// the real program runs as a process of its own, in a scratch game folder
// with the build's sounds and music, with SDL's dummy audio driver (as a
// desktop has a device), and is played from outside as a player would, by
// keys through xdotool. Once the situation stands (the first block shows,
// the pause took, the theme plays), every thread's run time is summed from
// the scheduler for the run's length.
//
//   xvfb-run -a -s '-screen 0 1280x1024x24' bench_blackbox [--only=MODE] [--seconds=N] [--program=PATH]
//
// Modes: "level1" a block falling at level 1 with no input (60 s), "paused"
// a game held in a pause with the music off (30 s), "title" the theme
// playing with no game (20 s; music on in the settings file), "idle" the
// window alone with no game and no music (20 s). --seconds sets the length
// of every mode; --program measures another build's program file.
// --strace=FILE attaches strace -f -tt to the program for the measured time
// and writes what every thread did to FILE.MODE, to see what wakes each
// thread (the figures are then strace's, not the program's).
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "bench/BenchEnvironment.h"
#include "bench/MachineLoad.h"
#include "bench/ProcessProbe.h"
#include "bench/ThreadCensus.h"
#include "bench/WindowWatcher.h"
#include "kelmaro/Version.h"
#include "tests/support/ScratchGameFolder.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// The goals for the whole program, in percent of one core.
struct Mode {
    const char* name;
    const char* what;
    double seconds;
    double targetPercent;  // 0: none
    bool game;             // F1 starts a game
    bool pause;            // then P pauses it
    bool music;            // MusicEnabled in the settings file
};

constexpr Mode Modes[] = {
    {"level1", "a block falling at level 1, no input", 60, 0.03, true, false, false},
    {"paused", "a game held in a pause, music off", 30, 0.005, true, true, false},
    {"title", "the theme playing, no game", 20, 0.10, false, false, true},
    {"idle", "the window alone, no game, no music", 20, 0, false, false, false},
};

// The playfield at the default small scale: 11 x 25 cells of 15 pixels, 8
// pixels from the left of the window's client area.
constexpr int PlayfieldLeft = 8, PlayfieldWidth = 11 * 15, PlayfieldHeight = 25 * 15;

// One xdotool run: focus the window, then press the key (through XTEST, as a
// keyboard does).
bool PressKey(xcb_window_t window, const char* key) {
    const std::string command =
        "xdotool windowfocus --sync " + std::to_string(window) + " key --clearmodifiers " + key + " >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

struct Area {
    int x = 0, y = 0, width = 0, height = 0;
};

// The playfield: the first run of black pixels as tall as the playfield in
// a column near its left edge.
std::optional<Area> FindPlayfield(bench::WindowWatcher& watcher, xcb_window_t window) {
    const auto size = watcher.Size(window);
    if (!size) return std::nullopt;
    const int column = PlayfieldLeft + 20;
    const std::vector<std::uint32_t> pixels = watcher.Pixels(window, column, 0, 1, size->second);
    int run = 0;
    for (int y = 0; y < static_cast<int>(pixels.size()); ++y) {
        run = pixels[y] == 0 ? run + 1 : 0;
        if (run == PlayfieldHeight) return Area{PlayfieldLeft, y - run + 1, PlayfieldWidth, PlayfieldHeight};
    }
    return std::nullopt;
}

std::vector<std::uint32_t> Grab(bench::WindowWatcher& watcher, xcb_window_t window, const Area& a) {
    return watcher.Pixels(window, a.x, a.y, a.width, a.height);
}

bool ShowsBlock(const std::vector<std::uint32_t>& playfield) {
    for (std::uint32_t pixel : playfield)
        if (pixel != 0) return true;
    return false;
}

template <class Condition>
bool WaitFor(Condition condition, std::chrono::milliseconds patience) {
    const auto giveUp = Clock::now() + patience;
    while (!condition()) {
        if (Clock::now() >= giveUp) return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

bool HasAudioThread(pid_t pid) {
    std::error_code ignored;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", ignored)) {
        std::string name;
        std::getline(std::ifstream(task.path() / "comm"), name);
        if (name.rfind("SDLAudio", 0) == 0) return true;
    }
    return false;
}

// strace attached to every thread of the process, writing to file.
pid_t StartTracing(pid_t pid, const std::string& file) {
    std::string pidText = std::to_string(pid), output = file;
    char strace[] = "strace", follow[] = "-f", times[] = "-tt", attach[] = "-p", out[] = "-o";
    char* argv[] = {strace, follow, times, out, output.data(), attach, pidText.data(), nullptr};
    pid_t tracer = -1;
    if (posix_spawnp(&tracer, "strace", nullptr, nullptr, argv, environ) != 0) return -1;
    std::this_thread::sleep_for(500ms);  // attached to every thread
    return tracer;
}

std::string SettingsFor(const Mode& mode) {
    // No automatic pause: without a window manager nothing takes the focus
    // away, but a stray focus change must not pause the game.
    std::string settings = "[General]\r\nAutoPause=0\r\n";
    if (mode.music) settings += "[Sound]\r\nMusicEnabled=1\r\n";
    return settings;
}

// Runs the program in one mode and prints its figures; false when the
// situation could not be set up.
bool Measure(bench::WindowWatcher& watcher, const std::string& program, const Mode& mode, double seconds,
             const std::string& trace) {
    kelmaro::testing_support::ScratchGameFolder folder(KELMARO_GAME_FOLDER, SettingsFor(mode));
    bench::WriteUnreachableHighscores(folder.AppDir());
    const std::filesystem::path copy = folder.Path() / "kelmaro";
    std::filesystem::copy_file(program, copy);

    std::printf("%s: %s\n", mode.name, mode.what);
    watcher.Forget();
    const pid_t pid = bench::StartProgram(copy.string());
    if (pid < 0) {
        std::printf("  the program did not start\n");
        return false;
    }
    bool ready = false;
    const char* problem = "the main window did not show";
    const auto shown = watcher.WaitForShownWindow(Clock::now() + 20s, 2s);
    std::optional<Area> playfield;
    std::vector<std::uint32_t> before;
    if (shown && shown->title == KELMARO_TITLE) {
        std::this_thread::sleep_for(1s);  // start-up's last paints
        playfield = FindPlayfield(watcher, shown->window);
        problem = "the playfield was not found";
    }
    if (playfield && !mode.game) {
        ready = !mode.music || WaitFor([&] { return HasAudioThread(pid); }, 5s);
        problem = "the theme did not start (no audio device thread)";
    } else if (playfield) {
        ready = PressKey(shown->window, "F1") &&
                WaitFor([&] { return ShowsBlock(Grab(watcher, shown->window, *playfield)); }, 5s);
        problem = "F1 showed no block";
        if (ready && mode.pause) {
            ready = PressKey(shown->window, "p");
            std::this_thread::sleep_for(300ms);  // the pause shows at once
            problem = "P could not be pressed";
        }
        before = Grab(watcher, shown->window, *playfield);
    }

    if (ready) {
        bench::MachineLoad load;
        const pid_t tracer = trace.empty() ? -1 : StartTracing(pid, trace + "." + mode.name);
        bench::ThreadCensus census(pid);
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
        census.Stop();
        if (tracer > 0) {
            kill(tracer, SIGINT);
            waitpid(tracer, nullptr, 0);
        }
        const double percent = census.PercentOfOneCore();
        std::printf("  whole program: %.4f%% of one core over %.1f s", percent, census.WallSeconds());
        if (mode.targetPercent > 0)
            std::printf("   (goal <= %.3f%%: %s)", mode.targetPercent,
                        percent <= mode.targetPercent ? "met" : "MISSED");
        std::printf("\n");
        census.Print(stdout, "  ");
        if (mode.game) {
            const bool moved = Grab(watcher, shown->window, *playfield) != before;
            if (mode.pause && moved) std::printf("  note: the playfield changed during the pause\n");
            if (!mode.pause && !moved) std::printf("  note: the block did not move\n");
        }
        std::printf("  %s\n", load.Describe().c_str());
    } else {
        std::printf("  no figures: %s\n", problem);
    }
    if (shown) watcher.RequestClose(shown->window);
    if (!bench::AwaitExit(pid, 10s)) std::printf("  note: the program did not end on the close request; killed\n");
    return ready;
}

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::string only = bench::OptionText(argc, argv, "only");
    std::string program = bench::OptionText(argc, argv, "program");
    if (program.empty()) program = KELMARO_PROGRAM;
    const double seconds = bench::OptionValue(argc, argv, "seconds", 0);
    const std::string trace = bench::OptionText(argc, argv, "strace");

    bench::WindowWatcher watcher;
    if (!watcher.Problem().empty()) {
        std::printf("bench_blackbox: %s\n", watcher.Problem().c_str());
        return 1;
    }
    std::printf("bench_blackbox: %s as a process of its own, SDL audio driver dummy, X display %s\n", program.c_str(),
                std::getenv("DISPLAY"));
    bool allRan = true;
    for (const Mode& mode : Modes)
        if (only.empty() || only == mode.name)
            allRan = Measure(watcher, program, mode, seconds > 0 ? seconds : mode.seconds, trace) && allRan;
    return allRan ? 0 : 1;
}
