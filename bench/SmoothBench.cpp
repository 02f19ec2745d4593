// How long removing four full rows takes with the smooth picture move at the
// large block scale, in real time: four rows of 27 one-pixel moves, each a
// 2-ms wait, and the 50-ms wait after every placed block. In each game a
// bar is dropped into the one gap of the four bottom rows; the time runs
// from the removal's first picture move to the score shown after it.
//
// Also what the removal costs: processor time, and the playfield pixels
// repainted on screen.
//
//   bench_smooth [repeats] [--scale-factor=F]
#include <QEventLoop>
#include <QGuiApplication>
#include <chrono>
#include <cstdio>
#include <optional>
#include <vector>

#include "bench/BenchEnvironment.h"
#include "bench/CpuMeter.h"
#include "bench/Figures.h"
#include "bench/MachineLoad.h"
#include "bench/ModalBoxDismisser.h"
#include "bench/PaintCounter.h"
#include "bench/ScratchWindow.h"
#include "game/Chance.h"
#include "game/GameState.h"
#include "game/Playfield.h"
#include "kelmaro/Version.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/VirtualKeys.h"
#include "settings/Options.h"
#include "ui/window/MainForm.h"

namespace platform = kelmaro::platform;

namespace {

constexpr int FullRows = 4;
constexpr int FirstFullRow = kelmaro::LastInteriorRow - FullRows + 1;  // rows 21 to 24
constexpr int LargeScale = 27;
constexpr double PixelStepMs = 2.0;
constexpr double AfterBlockMs = 50.0;

// An upright bar fills column 6 (box column 2 of a block at column 5).
constexpr int GapColumn = 6;

// Every shape dealt is the straight bar.
class OnlyBars : public kelmaro::Chance {
public:
    void Randomize() override {}
    int RandomInt(int) override { return 0; }
};

// The four bottom rows of an empty well full but for the bar's column.
void FillBottomRowsButTheGap(kelmaro::TPlayfield& field) {
    kelmaro::ResetPlayfield(field);
    for (int row = FirstFullRow; row <= kelmaro::LastInteriorRow; ++row)
        for (int col = kelmaro::FirstInteriorColumn; col <= kelmaro::LastInteriorColumn; ++col)
            field[col][row] = col == GapColumn ? 0 : 1;
}

// The main window, timing a removal: from its first picture move to the
// score shown after it.
class RemovalWatchingForm : public kelmaro::TMainForm {
public:
    using TMainForm::TMainForm;
    struct Removal {
        std::chrono::steady_clock::time_point start;
        std::optional<bench::CpuMeter> cpu;
        std::optional<bench::PaintCounter> painted;
        double ms = 0, cpuMs = 0;
        int paints = 0;
        double pixels = 0;
        QEventLoop done;
    };
    Removal* removal = nullptr;

    void ScrollFieldPixel(int row, int k) override {
        if (removal && !removal->cpu) {
            removal->painted.emplace(&bench::Component<platform::ImageControl>(*this, "ImgPlayfield"));
            removal->start = std::chrono::steady_clock::now();
            removal->cpu.emplace();
        }
        TMainForm::ScrollFieldPixel(row, k);
    }
    void ShowScore(std::int32_t score, std::int32_t lines) override {
        TMainForm::ShowScore(score, lines);
        if (!removal || !removal->cpu) return;
        removal->cpuMs = removal->cpu->CpuSeconds() * 1000.0;
        removal->ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - removal->start).count();
        removal->paints = removal->painted->paints;
        removal->pixels = removal->painted->DevicePixels();
        removal->done.quit();
        removal = nullptr;
    }
};

// A game whose first block, a bar, is dropped into the gap of the four full
// bottom rows; returns once they are removed and the game has ended.
void PlayOneRemoval(bench::ScratchWindow<RemovalWatchingForm>& window, RemovalWatchingForm::Removal& removal) {
    kelmaro::MainController& program = window.Program();
    platform::RunHandler([&] {
        program.MainMenuGameNewClassicModeClick();
        FillBottomRowsButTheGap(window.Context().Game.Playfield);
        window.Form().RedrawGraphics(true);
        window.Form().removal = &removal;
        program.Driver().KeyDown(kelmaro::platform::VK_SPACE);
    });
    removal.done.exec();
    window.EndGame();
    window.RunGame();
}

}  // namespace

int main(int argc, char** argv) {
    bench::PrepareEnvironment(argc, argv);
    const int repeats = static_cast<int>(bench::NumberFromArguments(argc, argv, 5));

    platform::QtDialogs dialogs(QStringLiteral(KELMARO_TITLE));
    platform::Application app(argc, argv, dialogs);
    bench::ModalBoxDismisser dismisser;

    OnlyBars bars;
    bench::ScratchWindow<RemovalWatchingForm> window(&bars);
    RemovalWatchingForm& form = window.Form();
    window.Program().MainMenuOptionsBlockScaleLargeClick();
    window.Options().Smooth = true;
    QCoreApplication::processEvents();

    bench::MachineLoad load;
    std::vector<double> takesMs, cpuMs;
    bool allRemoved = true;
    int paintsDuringRemovals = 0;
    double pixelsDuringRemovals = 0;
    for (int i = 0; i < repeats; ++i) {
        RemovalWatchingForm::Removal removal;
        PlayOneRemoval(window, removal);
        cpuMs.push_back(removal.cpuMs);
        paintsDuringRemovals += removal.paints;
        pixelsDuringRemovals += removal.pixels;
        takesMs.push_back(removal.ms);
        allRemoved = allRemoved && window.Context().Game.CurrentGame.Lines == FullRows;
    }

    const bench::Summary s = bench::Summarize(takesMs);
    const double floorMs = FullRows * LargeScale * PixelStepMs + AfterBlockMs;
    std::printf(
        "bench_smooth: %d smooth removals of %d rows at scale %d, screen scale factor %.3g, platform %s, "
        "event dispatcher %s\n",
        repeats, FullRows, window.Options().BlockScale, form.devicePixelRatioF(),
        qPrintable(QGuiApplication::platformName()), bench::EventDispatcherName());
    std::printf("  %s\n", load.Describe().c_str());
    std::printf("  time per removal: mean %.1f ms (min %.1f, max %.1f)\n", s.mean, s.min, s.max);
    std::printf(
        "  floor: %d x %d x %.0f ms + %.0f ms = %.0f ms; over the floor by %.1f ms (%.1f%%), %.3f ms per wait\n",
        FullRows, LargeScale, PixelStepMs, AfterBlockMs, floorMs, s.mean - floorMs,
        100.0 * (s.mean - floorMs) / floorMs, (s.mean - floorMs) / (FullRows * LargeScale + 1));
    // Each of the 4 x 27 pixel moves is a frame the player should see.
    std::printf("  playfield paints on screen per removal: %.1f (frames of the move: %d)\n",
                repeats ? static_cast<double>(paintsDuringRemovals) / repeats : 0.0, FullRows * LargeScale);
    const bench::Summary cpu = bench::Summarize(cpuMs);
    const double perRepeat = repeats ? 1.0 / repeats : 0.0;
    std::printf("  processor per removal: mean %.1f ms (min %.1f, max %.1f) = %.1f%% of one core while it runs\n",
                cpu.mean, cpu.min, cpu.max, s.mean > 0 ? 100.0 * cpu.mean / s.mean : 0.0);
    std::printf("  screen pixels repainted per removal: %.0f, per repaint %.0f (the whole playfield: %.0f)\n",
                pixelsDuringRemovals * perRepeat,
                paintsDuringRemovals ? pixelsDuringRemovals / paintsDuringRemovals : 0.0,
                static_cast<double>(bench::Component<QWidget>(form, "ImgPlayfield").width()) *
                    bench::Component<QWidget>(form, "ImgPlayfield").height() * form.devicePixelRatioF() *
                    form.devicePixelRatioF());
    if (!allRemoved) std::printf("  note: a run did not count all %d rows as removed\n", FullRows);
    if (dismisser.Dismissed() > 0)
        std::printf("  note: %d modal box(es) closed during the run\n", dismisser.Dismissed());

    form.close();
    return 0;
}
