// A bot plays thousands of games with random input in simulated time and a
// referee checks every step: the falling block stays in the well and off the
// settled cells, and score, lines and level agree with the rows removed. The
// bulk of the games run against a stand-in window with no drawing, for the
// rules; a smaller number run in the real main window on the offscreen
// platform, where every step's playfield picture must also equal a fresh
// drawing of the grid and the falling block. Resident memory is measured
// after a warm-up and at the end and must not grow.
//
//   bench_soak [games] [--window-games N] [--seed S]
//
// Prints games, steps and games per second; exits 1 at the first fault.
#include <QImage>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "bench/BenchEnvironment.h"
#include "bench/SoakReferee.h"
#include "game/GameSession.h"
#include "game/GameState.h"
#include "game/GameWindow.h"
#include "platform/Application.h"
#include "platform/VirtualKeys.h"
#include "settings/Options.h"
#include "tests/support/FilesInFolder.h"
#include "tests/support/ScratchGameFolder.h"
#include "tests/support/SimulatedTime.h"
#include "tests/support/TestDialogs.h"
#include "ui/app/EmbeddedResources.h"
#include "ui/window/BlockGraphics.h"
#include "ui/window/MainForm.h"

namespace platform = kelmaro::platform;

namespace {

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer holds freed memory back on purpose: resident size says nothing there.
constexpr bool MeasureMemory = false;
#else
constexpr bool MeasureMemory = true;
#endif
// Growth of resident memory between warm-up and end that counts as a leak.
constexpr long MemoryGrowthLimitKb = 8 * 1024;

[[noreturn]] void Fail(const std::string& what, unsigned game) {
    std::fprintf(stderr, "FAULT in game %u: %s\n", game, what.c_str());
    std::exit(1);
}

// What the bot may do, and how often, each time it gets a turn (every 10 ms
// of play at the most, and at every deadline of the game). Everything but
// keys is rare.
enum class Move { None, Key, Pause, Resume, Scale, Smooth, Turning, NewGame, End, Switch };

class Bot {
public:
    explicit Bot(unsigned seed) : random_(seed) {}

    Move Next(bool paused) {
        const int roll = Roll(100000);
        if (paused) return roll < 30000 ? Move::Resume : Move::None;
        if (roll < 35000) return Move::Key;
        if (roll < 35200) return Move::Pause;
        if (roll < 35300) return Move::Scale;
        if (roll < 35350) return Move::Smooth;
        if (roll < 35400) return Move::Turning;
        if (roll < 35410) return Move::NewGame;
        if (roll < 35415) return Move::End;
        if (roll < 35440) return Move::Switch;
        return Move::None;
    }
    // Left, right and up most, then down and the hard drop.
    std::uint16_t Key() {
        static constexpr std::uint16_t keys[] = {platform::VK_LEFT,  platform::VK_LEFT, platform::VK_RIGHT,
                                                 platform::VK_RIGHT, platform::VK_UP,   platform::VK_UP,
                                                 platform::VK_DOWN,  platform::VK_SPACE};
        return keys[Roll(8)];
    }
    int Scale() { return (const int[]){15, 20, 27}[Roll(3)]; }
    int Roll(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

private:
    std::mt19937 random_;
};

// Both windows play the same way; only how input reaches the game differs.
template <typename Window>
void PlayMove(Window& window, Bot& bot) {
    switch (bot.Next(window.PauseChecked())) {
    case Move::Key: window.PressKey(bot.Key()); break;
    case Move::Pause:
    case Move::Resume: window.PressKey(platform::VK_P); break;
    case Move::Scale: window.ChangeScale(bot.Scale()); break;
    case Move::Smooth: window.Options().Smooth = !window.Options().Smooth; break;
    case Move::Turning: window.Options().BlockRotation = window.Options().BlockRotation == 1 ? 2 : 1; break;
    case Move::NewGame: window.NewDuringGame(); break;
    case Move::End: window.End(); break;
    case Move::Switch:
        // Another program takes the focus (the pause ends with a later P).
        window.AppDeactivate();
        break;
    case Move::None: break;
    }
}

// The bot's turns: every 10 ms of play at the most, and at every deadline
// the game names. advance(ms) moves the clock on; the window drives the game.
constexpr std::uint32_t TurnMs = 10;

template <typename Window>
void PlayOut(Window& window, Bot& bot, const std::function<std::uint32_t()>& now,
             const std::function<void(std::uint32_t)>& advance) {
    for (;;) {
        window.DriveGame();
        if (!window.Session().Running()) return;
        if (window.Session().State().Playing) PlayMove(window, bot);
        if (!window.Session().Running()) return;
        window.DriveGame();
        std::uint32_t wait = TurnMs;
        if (const auto deadline = window.GameDeadline())
            wait =
                std::min<std::uint32_t>(wait, std::max<std::int32_t>(0, static_cast<std::int32_t>(*deadline - now())));
        advance(wait);
    }
}

// The stand-in: no pictures; the bench keeps its time.
class RulesWindow : public kelmaro::QuietWindow {
public:
    RulesWindow(Bot& bot, soak::SoakReferee& referee) : bot_(bot), referee_(referee) {
        soak::SoakReferee::Watch(session_.State());
    }

    unsigned games = 0;
    std::uint32_t now = 0;

    kelmaro::GameSession& Session() { return session_; }
    kelmaro::TOptionsRec& Options() { return options_; }
    void DriveGame() { deadline_ = session_.Advance(now); }
    std::optional<std::uint32_t> GameDeadline() const { return deadline_; }
    bool PauseChecked() const { return session_.Paused(); }
    void PressKey(std::uint16_t key) { session_.GameKeyDown(key); }
    void ChangeScale(int scale) {
        options_.BlockScale = scale;
        ++repaints_;  // the window would repaint the field from the grid
    }
    void NewDuringGame() { session_.NewGameCommand(); }
    void End() { session_.EndGameCommand(); }
    void AppDeactivate() { session_.AppDeactivate(); }

    std::uint32_t TickCount() override { return now; }
    int RandomInt(int n) override { return bot_.Roll(n); }
    bool ConfirmNewGame() override { return true; }
    unsigned FieldRepaintCount() const override { return repaints_; }

    void ClearField() override {
        ++games;
        referee_.FieldCleared();
    }
    void DrawBlock(const kelmaro::TBlockRec& block) override { referee_.BlockDrawn(block); }
    void EraseBlock(const kelmaro::TBlockRec& block) override { referee_.BlockErased(block); }
    void PlaySoundEvent(kelmaro::SoundEvent event) override { referee_.SoundPlayed(kelmaro::SoundName(event)); }
    void ScrollFieldPixel(int, int k) override {
        if (k == 1) referee_.RowScrolledAway();
    }
    void ScrollFieldRow(int) override { referee_.RowScrolledAway(); }
    void ShowField() override { referee_.StepShown(); }

private:
    Bot& bot_;
    soak::SoakReferee& referee_;
    unsigned repaints_ = 0;
    kelmaro::TOptionsRec options_;
    kelmaro::GameSession session_{*this, options_};
    std::optional<std::uint32_t> deadline_;
};

// The real main window; input arrives as key presses and menu commands.
class CheckedWindow : public kelmaro::TMainForm {
public:
    CheckedWindow(Bot& bot, soak::SoakReferee& referee, kelmaro::testing_support::ScriptedDialogs& dialogs,
                  kelmaro::GameContext& context)
        : TMainForm(context), options_(context.Options), bot_(bot), referee_(referee), dialogs_(dialogs) {
        soak::SoakReferee::Watch(Session().State());
    }

    unsigned games = 0;
    std::function<void(const std::string&)> onFault;

    kelmaro::TOptionsRec& Options() { return options_; }

    void PressKey(std::uint16_t key) {
        int qtKey = 0;
        switch (key) {
        case platform::VK_LEFT: qtKey = Qt::Key_Left; break;
        case platform::VK_RIGHT: qtKey = Qt::Key_Right; break;
        case platform::VK_UP: qtKey = Qt::Key_Up; break;
        case platform::VK_DOWN: qtKey = Qt::Key_Down; break;
        case platform::VK_SPACE: qtKey = Qt::Key_Space; break;
        default: qtKey = Qt::Key_P; break;
        }
        QTest::keyClick(this, static_cast<Qt::Key>(qtKey));
    }
    void ChangeScale(int scale) {
        // The repaint draws the falling block afresh; that is no new block.
        redrawing_ = true;
        if (scale == 15)
            MainMenuOptionsBlockScaleSmallClick();
        else if (scale == 20)
            MainMenuOptionsBlockScaleMediumClick();
        else
            MainMenuOptionsBlockScaleLargeClick();
        redrawing_ = false;
    }
    void NewDuringGame() {
        dialogs_.AnswerMessage(platform::ModalResult::Yes);
        MainMenuGameNewClassicModeClick();
    }
    void End() { MainMenuGameEndClick(); }
    int RandomInt(int n) override { return bot_.Roll(n); }
    bool ScoreQualifies(std::int32_t) override { return false; }

    void ClearField() override {
        ++games;
        referee_.FieldCleared();
        TMainForm::ClearField();
    }
    void DrawBlock(const kelmaro::TBlockRec& block) override {
        if (!redrawing_) referee_.BlockDrawn(block);
        TMainForm::DrawBlock(block);
    }
    void EraseBlock(const kelmaro::TBlockRec& block) override {
        referee_.BlockErased(block);
        TMainForm::EraseBlock(block);
    }
    void PlaySoundEvent(kelmaro::SoundEvent event) override { referee_.SoundPlayed(kelmaro::SoundName(event)); }
    void ScrollFieldPixel(int row, int k) override {
        if (k == 1) referee_.RowScrolledAway();
        TMainForm::ScrollFieldPixel(row, k);
    }
    void ScrollFieldRow(int row) override {
        referee_.RowScrolledAway();
        TMainForm::ScrollFieldRow(row);
    }
    void ShowField() override {
        TMainForm::ShowField();
        referee_.StepShown();
        CheckPicture();
    }

private:
    // The field on screen must be what a fresh drawing of the grid and the
    // falling block gives.
    void CheckPicture() {
        const int s = options_.BlockScale;
        const QImage shown = ImgPlayfield->Picture();
        QImage fresh(kelmaro::WellColumns * s, kelmaro::WellRows * s, shown.format());
        fresh.fill(Qt::black);
        platform::Canvas canvas(fresh);
        for (int row = 0; row <= kelmaro::LastInteriorRow; ++row)
            for (int col = kelmaro::FirstInteriorColumn; col <= kelmaro::LastInteriorColumn; ++col)
                kelmaro::DrawSettledCell(canvas, Tiles, s, col, row, Session().State().Playfield[col][row]);
        const kelmaro::TBlockRec& block = Session().State().Block;
        if (!block.Placed) kelmaro::DrawBlock(canvas, BlockGfx, block, s);
        if (shown.copy(0, 0, fresh.width(), fresh.height()) != fresh && onFault)
            onFault("the playfield on screen differs from a fresh drawing at scale " + std::to_string(s));
    }

    kelmaro::TOptionsRec& options_;  // the context's, which the window's game plays with
    Bot& bot_;
    soak::SoakReferee& referee_;
    kelmaro::testing_support::ScriptedDialogs& dialogs_;
    bool redrawing_ = false;
};

unsigned OptionValue(int argc, char** argv, const char* flag, unsigned fallback) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], flag) == 0) return static_cast<unsigned>(std::strtoul(argv[i + 1], nullptr, 10));
    return fallback;
}

// Each game starts with a random turning direction and removal style.
void ShuffleOptions(kelmaro::TOptionsRec& options, Bot& bot) {
    options.BlockRotation = static_cast<std::uint8_t>(1 + bot.Roll(2));
    options.Smooth = bot.Roll(2) == 1;
    options.Countdown = bot.Roll(2) == 1;
}

struct Run {
    unsigned games = 0;
    std::uint64_t steps = 0;
    double seconds = 0, cpuSeconds = 0;
    long warmKb = 0, endKb = 0;
};

template <typename Window, typename NewGame, typename PlayToTheEnd>
Run Play(Window& window, soak::SoakReferee& referee, Bot& bot, unsigned games, NewGame newGame,
         PlayToTheEnd playToTheEnd) {
    Run run;
    const unsigned warmUp = games / 10;
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t cpuStart = std::clock();
    while (window.games < games) {
        ShuffleOptions(window.Options(), bot);
        newGame();
        playToTheEnd();
        if (window.games >= warmUp && run.warmKb == 0) run.warmKb = soak::ResidentKilobytes();
    }
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.cpuSeconds = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    run.endKb = soak::ResidentKilobytes();
    run.games = window.games;
    run.steps = referee.Steps();
    return run;
}

void Print(const char* what, const Run& run) {
    // On a shared machine the processor time says more than the wall clock.
    std::printf("%-31s %6u games  %9llu steps  %7.1f s (%.1f s processor)  %8.1f games/s", what, run.games,
                static_cast<unsigned long long>(run.steps), run.seconds, run.cpuSeconds, run.games / run.seconds);
    if (MeasureMemory) std::printf("  memory %ld -> %ld kB", run.warmKb, run.endKb);
    std::printf("\n");
    if (MeasureMemory && run.endKb - run.warmKb > MemoryGrowthLimitKb) {
        std::fprintf(stderr, "FAULT: resident memory grew by %ld kB\n", run.endKb - run.warmKb);
        std::exit(1);
    }
}

}  // namespace

int main(int argc, char** argv) {
    bench::PrepareEnvironment(argc, argv);
    platform::Application app(argc, argv, kelmaro::testing_support::TheTestDialogs());
    const unsigned games = static_cast<unsigned>(bench::NumberFromArguments(argc, argv, 10000));
    const unsigned windowGames = OptionValue(argc, argv, "--window-games", 200);
    const unsigned seed = OptionValue(argc, argv, "--seed", 20240601);
    std::printf("seed %u\n", seed);

    {
        Bot bot(seed);
        unsigned current = 0;
        soak::SoakReferee referee([&](const std::string& what) { Fail(what, current); });
        RulesWindow window(bot, referee);
        const Run run = Play(
            window, referee, bot, games,
            [&] {
                current = window.games + 1;
                window.Session().NewGameCommand();
            },
            [&] { PlayOut(window, bot, [&] { return window.now; }, [&](std::uint32_t ms) { window.now += ms; }); });
        Print("rules, stand-in window", run);
    }

    if (windowGames > 0) {
        kelmaro::testing_support::ScratchGameFolder folder(KELMARO_GAME_FOLDER, "[General]\r\nAutoPause=0\r\n");
        kelmaro::testing_support::SimulatedTime time;
        time.SetLimit(0xF0000000U);  // hours of simulated play; a hang still ends the run
        kelmaro::testing_support::ScriptedDialogs dialogs;
        Bot bot(seed + 1);
        unsigned current = 0;
        soak::SoakReferee referee([&](const std::string& what) { Fail(what, current); });
        QApplication::setQuitOnLastWindowClosed(false);
        kelmaro::LoadEmbeddedResources();
        kelmaro::platform::DesktopShell shell;
        kelmaro::platform::DesktopActivation activation;
        kelmaro::GameContext context(kelmaro::testing_support::FilesInFolder(folder.AppDir()),
                                     kelmaro::FileSystemCheck(), shell, activation, time);
        auto window = std::make_unique<CheckedWindow>(bot, referee, dialogs, context);
        window->onFault = [&](const std::string& what) { Fail(what, current); };
        window->FormCreate();
        window->show();
        const Run run = Play(
            *window, referee, bot, windowGames,
            [&] {
                current = window->games + 1;
                window->MainMenuGameNewClassicModeClick();
            },
            [&] { PlayOut(*window, bot, [&] { return time.Now(); }, [&](std::uint32_t ms) { time.Spend(ms); }); });
        Print("rules and picture, main window", run);
        window.reset();
    }
    return 0;
}
