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
#include <algorithm>
#include <chrono>
#include <climits>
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
#include "bench/ScratchWindow.h"
#include "bench/SoakReferee.h"
#include "game/Chance.h"
#include "game/GameDriver.h"
#include "game/GameState.h"
#include "highscores/HighscoreTable.h"
#include "platform/Application.h"
#include "platform/VirtualKeys.h"
#include "settings/Options.h"
#include "tests/support/FilesInFolder.h"
#include "tests/support/GameStandIns.h"
#include "tests/support/ScratchGameFolder.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/SimulatedTime.h"
#include "tests/support/TestDialogs.h"
#include "ui/app/EmbeddedResources.h"
#include "ui/app/Startup.h"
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
// the game names. Simulated time is the game's clock and timer: its timer
// fires at the deadline and the driver runs the game.
constexpr std::uint32_t TurnMs = 10;

template <typename Window>
void PlayOut(Window& window, Bot& bot, kelmaro::testing_support::SimulatedTime& time) {
    for (;;) {
        time.FireTimerIfDue();
        if (!window.Session().Running()) return;
        if (window.Session().Playing()) PlayMove(window, bot);
        if (!window.Session().Running()) return;
        std::uint32_t wait = TurnMs;
        if (const auto armed = time.Armed())
            wait = std::min<std::uint32_t>(wait,
                                           std::max<std::int32_t>(0, static_cast<std::int32_t>(*armed - time.Now())));
        time.Spend(wait);
    }
}

// The bot's dice deal the shapes.
class BotChance : public kelmaro::Chance {
public:
    explicit BotChance(Bot& bot) : bot_(bot) {}
    void Randomize() override {}
    int RandomInt(int n) override { return bot_.Roll(n); }

private:
    Bot& bot_;
};

// The stand-in: no pictures; the game's own driver on simulated time.
class RulesWindow : public kelmaro::testing_support::QuietWindow,
                    public kelmaro::GameSound,
                    public kelmaro::GameQuestions {
public:
    RulesWindow(Bot& bot, soak::SoakReferee& referee, kelmaro::testing_support::SimulatedTime& time)
        : chance_(bot), referee_(referee), driver_(Parts(), time, time, *this) {
        soak::SoakReferee::Watch(game_);
    }

    unsigned games = 0;
    unsigned Games() const { return games; }

    const kelmaro::GameSession& Session() const { return driver_.Session(); }
    kelmaro::TOptionsRec& Options() { return options_; }
    bool PauseChecked() const { return driver_.Session().Paused(); }
    void NewGame() { driver_.NewGame(); }
    void PressKey(std::uint16_t key) { driver_.KeyDown(key); }
    void ChangeScale(int scale) {
        options_.BlockScale = scale;
        ++repaints_;  // the window would repaint the field from the grid
    }
    void NewDuringGame() { driver_.NewGame(); }
    void End() { driver_.EndGame(); }
    void AppDeactivate() { driver_.AppDeactivate(); }

    // The questions: New during a game is answered Yes; no score reaches the table.
    bool ConfirmNewGame() override { return true; }
    void EnterHighscore(const kelmaro::THighscoreRec&) override {}
    void CloseWindow() override {}

    unsigned FieldRepaintCount() const override { return repaints_; }
    void ClearField() override {
        ++games;
        referee_.FieldCleared();
    }
    void DrawBlock(const kelmaro::TBlockRec& block) override { referee_.BlockDrawn(block); }
    void EraseBlock(const kelmaro::TBlockRec& block) override { referee_.BlockErased(block); }
    void PlaySoundEvent(kelmaro::SoundEvent event) override { referee_.SoundPlayed(kelmaro::SoundName(event)); }
    void PlayMusic() override {}
    void StopMusic() override {}
    void ScrollFieldPixel(int, int k) override {
        if (k == 1) referee_.RowScrolledAway();
    }
    void ScrollFieldRow(int) override { referee_.RowScrolledAway(); }
    void ShowField() override { referee_.StepShown(); }

private:
    kelmaro::GameParts Parts() {
        for (kelmaro::THighscoreEntry& entry : highscores_) entry.Score = INT32_MAX;
        return {game_, *this, *this, chance_, options_, highscores_};
    }

    BotChance chance_;
    soak::SoakReferee& referee_;
    unsigned repaints_ = 0;
    kelmaro::GameState game_;
    kelmaro::TOptionsRec options_;
    kelmaro::THighscoreTable highscores_;
    kelmaro::GameDriver driver_;
};

// The real main window; input arrives as key presses and menu commands.
class CheckedForm : public kelmaro::TMainForm {
public:
    CheckedForm(const kelmaro::TOptionsRec& options, const kelmaro::GameState& game)
        : TMainForm(options, game), options_(options), game_(game), art_(options.BlockScale) {}

    soak::SoakReferee* referee = nullptr;
    unsigned games = 0;
    bool redrawing = false;  // a repaint draws the falling block afresh; that is no new block
    std::function<void(const std::string&)> onFault;

    void ClearField() override {
        ++games;
        referee->FieldCleared();
        TMainForm::ClearField();
    }
    void DrawBlock(const kelmaro::TBlockRec& block) override {
        if (!redrawing) referee->BlockDrawn(block);
        TMainForm::DrawBlock(block);
    }
    void EraseBlock(const kelmaro::TBlockRec& block) override {
        referee->BlockErased(block);
        TMainForm::EraseBlock(block);
    }
    void ScrollFieldPixel(int row, int k) override {
        if (k == 1) referee->RowScrolledAway();
        TMainForm::ScrollFieldPixel(row, k);
    }
    void ScrollFieldRow(int row) override {
        referee->RowScrolledAway();
        TMainForm::ScrollFieldRow(row);
    }
    void ShowField() override {
        TMainForm::ShowField();
        referee->StepShown();
        CheckPicture();
    }

private:
    // The art as it is made for a scale, apart from the window's own.
    struct Art {
        explicit Art(int scale) : scale(scale) {
            if (!tiles.Load()) std::fprintf(stderr, "the tile art is missing\n");
            kelmaro::GenerateGraphics(blocks, tiles, scale);
        }
        int scale;
        kelmaro::TileSets tiles;
        platform::ImageList blocks{60, 60};
    };

    // The field on screen must be what a fresh drawing of the grid and the
    // falling block gives.
    void CheckPicture() {
        const int s = options_.BlockScale;
        if (!art_ || art_->scale != s) art_.emplace(s);
        const QImage shown = bench::Component<platform::ImageControl>(*this, "ImgPlayfield").Picture();
        QImage fresh(kelmaro::WellColumns * s, kelmaro::WellRows * s, shown.format());
        fresh.fill(Qt::black);
        platform::Canvas canvas(fresh);
        for (int row = 0; row <= kelmaro::LastInteriorRow; ++row)
            for (int col = kelmaro::FirstInteriorColumn; col <= kelmaro::LastInteriorColumn; ++col)
                kelmaro::DrawSettledCell(canvas, art_->tiles, s, col, row, game_.Playfield[col][row]);
        if (!game_.Block.Placed) kelmaro::DrawBlock(canvas, art_->blocks, game_.Block, s);
        if (shown.copy(0, 0, fresh.width(), fresh.height()) != fresh && onFault)
            onFault("the playfield on screen differs from a fresh drawing at scale " + std::to_string(s));
    }

    const kelmaro::TOptionsRec& options_;
    const kelmaro::GameState& game_;
    std::optional<Art> art_;
};

// The real window's program, telling the referee what the game plays.
class CheckedProgram : public kelmaro::MainController {
public:
    CheckedProgram(kelmaro::GameContext& context, std::unique_ptr<CheckedForm> form, soak::SoakReferee& referee)
        : MainController(context, std::move(form)), referee_(referee) {}

protected:
    void PlaySoundEvent(kelmaro::SoundEvent event) override { referee_.SoundPlayed(kelmaro::SoundName(event)); }

private:
    soak::SoakReferee& referee_;
};

// The real window's program, played through its window and menus.
class CheckedWindow {
public:
    CheckedWindow(kelmaro::MainController& program, CheckedForm& form,
                  kelmaro::testing_support::ScriptedDialogs& dialogs)
        : program_(program), form_(form), dialogs_(dialogs) {}

    unsigned Games() const { return form_.games; }

    const kelmaro::GameSession& Session() const { return program_.Session(); }
    kelmaro::TOptionsRec& Options() { return program_.Context().Options; }
    bool PauseChecked() const { return form_.PauseChecked(); }
    void NewGame() { program_.MainMenuGameNewClassicModeClick(); }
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
        QTest::keyClick(&form_, static_cast<Qt::Key>(qtKey));
    }
    void ChangeScale(int scale) {
        form_.redrawing = true;
        program_.ApplyBlockScale(scale);
        form_.redrawing = false;
    }
    void NewDuringGame() {
        dialogs_.AnswerMessage(platform::ModalResult::Yes);
        program_.MainMenuGameNewClassicModeClick();
    }
    void End() { program_.MainMenuGameEndClick(); }
    void AppDeactivate() { program_.AppDeactivate(); }

private:
    kelmaro::MainController& program_;
    CheckedForm& form_;
    kelmaro::testing_support::ScriptedDialogs& dialogs_;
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

template <typename Window>
Run Play(Window& window, soak::SoakReferee& referee, Bot& bot, kelmaro::testing_support::SimulatedTime& time,
         unsigned games, unsigned& current) {
    Run run;
    const unsigned warmUp = games / 10;
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t cpuStart = std::clock();
    while (window.Games() < games) {
        ShuffleOptions(window.Options(), bot);
        current = window.Games() + 1;
        window.NewGame();
        PlayOut(window, bot, time);
        if (window.Games() >= warmUp && run.warmKb == 0) run.warmKb = soak::ResidentKilobytes();
    }
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.cpuSeconds = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    run.endKb = soak::ResidentKilobytes();
    run.games = window.Games();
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
        kelmaro::testing_support::SimulatedTime time(0);
        time.SetLimit(0xF0000000U);
        RulesWindow window(bot, referee, time);
        Print("rules, stand-in window", Play(window, referee, bot, time, games, current));
    }

    if (windowGames > 0) {
        kelmaro::testing_support::ScratchGameFolder folder(KELMARO_GAME_FOLDER, "[General]\r\nAutoPause=0\r\n");
        kelmaro::testing_support::SimulatedTime time;
        time.SetLimit(0xF0000000U);  // hours of simulated play; a hang still ends the run
        kelmaro::testing_support::ScriptedDialogs dialogs;
        Bot bot(seed + 1);
        BotChance chance(bot);
        unsigned current = 0;
        soak::SoakReferee referee([&](const std::string& what) { Fail(what, current); });
        QApplication::setQuitOnLastWindowClosed(false);
        kelmaro::LoadEmbeddedResources();
        kelmaro::platform::DesktopShell shell;
        kelmaro::platform::DesktopActivation activation;
        kelmaro::GameContext context(kelmaro::testing_support::FilesInFolder(folder.AppDir()),
                                     kelmaro::FileSystemCheck(), shell, activation, time, time, time.AddTimer(),
                                     chance);
        auto form = std::make_unique<CheckedForm>(context.Options, context.Game);
        CheckedForm& checked = *form;
        checked.referee = &referee;
        checked.onFault = [&](const std::string& what) { Fail(what, current); };
        soak::SoakReferee::Watch(context.Game);
        auto program = std::make_unique<CheckedProgram>(context, std::move(form), referee);
        kelmaro::StartUp(*program);
        // No score reaches the table: no name prompt.
        for (kelmaro::THighscoreEntry& entry : context.Highscores) entry.Score = INT32_MAX;
        checked.show();
        CheckedWindow window(*program, checked, dialogs);
        Print("rules and picture, main window", Play(window, referee, bot, time, windowGames, current));
        program.reset();
    }
    return 0;
}
