// How long removing four full rows takes with the smooth picture move at the
// large block scale, in real time: four rows of 27 one-pixel moves, each a
// 2-ms wait, and the 50-ms wait after every placed block.
//
// Also what the removal costs: processor time, and the playfield pixels
// repainted on screen.
//
//   bench_smooth [repeats] [--scale-factor=F] [--unix-dispatcher]
#include <QEventLoop>
#include <QGuiApplication>
#include <chrono>
#include <cstdio>
#include <vector>

#include "bench/BenchEnvironment.h"
#include "bench/CpuMeter.h"
#include "bench/Figures.h"
#include "bench/MachineLoad.h"
#include "bench/ModalBoxDismisser.h"
#include "bench/PaintCounter.h"
#include "bench/ScratchWindow.h"
#include "game/GameSession.h"
#include "game/GameState.h"
#include "game/Playfield.h"
#include "kelmaro/Version.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "settings/Options.h"
#include "ui/window/MainForm.h"

namespace platform = kelmaro::platform;

namespace {

constexpr int FullRows = 4;
constexpr int FirstFullRow = kelmaro::LastInteriorRow - FullRows + 1;  // rows 21 to 24
constexpr int LargeScale = 27;
constexpr double PixelStepMs = 2.0;
constexpr double AfterBlockMs = 50.0;

// An empty well whose four bottom rows are full.
void FillBottomRows(kelmaro::TPlayfield& field) {
    kelmaro::ResetPlayfield(field);
    for (int row = FirstFullRow; row <= kelmaro::LastInteriorRow; ++row)
        for (int col = kelmaro::FirstInteriorColumn; col <= kelmaro::LastInteriorColumn; ++col) field[col][row] = 1;
}

// The main window, telling when the score is shown: the end of a line check.
class ScoreWatchingForm : public kelmaro::TMainForm {
public:
    using TMainForm::TMainForm;
    QEventLoop* quitOnScore = nullptr;
    void ShowScore(std::int32_t score, std::int32_t lines) override {
        TMainForm::ShowScore(score, lines);
        if (quitOnScore) quitOnScore->quit();
    }
};

// Removes the full rows on the event loop, as after a landed block, and
// returns when the wait after the block is over.
void RunLineCheck(ScoreWatchingForm& form) {
    QEventLoop loop;
    form.quitOnScore = &loop;
    form.Session().LineCheck(form.TickCount());
    form.DriveGame();
    loop.exec();
    form.quitOnScore = nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    bench::PrepareEnvironment(argc, argv);
    const int repeats = static_cast<int>(bench::NumberFromArguments(argc, argv, 5));

    platform::QtDialogs dialogs(QStringLiteral(KELMARO_TITLE));
    platform::Application app(argc, argv, dialogs);
    bench::ModalBoxDismisser dismisser;

    bench::ScratchWindow<ScoreWatchingForm> window;
    ScoreWatchingForm& form = window.Form();
    form.MainMenuOptionsBlockScaleLargeClick();
    window.Options().Smooth = true;
    QCoreApplication::processEvents();

    bench::MachineLoad load;
    std::vector<double> takesMs, cpuMs;
    bool allRemoved = true;
    int paintsDuringRemovals = 0;
    double pixelsDuringRemovals = 0;
    for (int i = 0; i < repeats; ++i) {
        kelmaro::GameState& game = form.Session().State();
        FillBottomRows(game.Playfield);
        form.RedrawGraphics();
        game.CurrentGame = {};
        game.CurrentGame.Level = 1;
        bench::PaintCounter painted(form.ImgPlayfield);
        const auto start = std::chrono::steady_clock::now();
        bench::CpuMeter cpu;
        RunLineCheck(form);
        cpuMs.push_back(cpu.CpuSeconds() * 1000.0);
        paintsDuringRemovals += painted.paints;
        pixelsDuringRemovals += painted.DevicePixels();
        takesMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        allRemoved = allRemoved && game.CurrentGame.Lines == FullRows;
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
                static_cast<double>(form.ImgPlayfield->width()) * form.ImgPlayfield->height() *
                    form.devicePixelRatioF() * form.devicePixelRatioF());
    if (!allRemoved) std::printf("  note: a run did not count all %d rows as removed\n", FullRows);
    if (dismisser.Dismissed() > 0)
        std::printf("  note: %d modal box(es) closed during the run\n", dismisser.Dismissed());

    form.close();
    return 0;
}
