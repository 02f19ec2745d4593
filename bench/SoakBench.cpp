// A bot plays thousands of games in simulated time, to remove rows as a
// player does (bench/SoakBot.h), and a referee checks every step, every
// block, every landing and every line check against the rules
// (bench/SoakReferee.h). The bulk of the games run against a stand-in window
// with no drawing, for the rules; a smaller number run in the real main
// window on the offscreen platform, where every step's playfield picture must
// also equal a fresh drawing of the grid and the falling block. Resident
// memory is measured after a warm-up and at the end and must not grow.
//
//   bench_soak [games] [--window-games N] [--seed S]
//
// Prints what each run played and checked: games, blocks, steps, line checks
// by rows removed at once, level rises, empty-well bonuses and the levels the
// games reached. Exits 1 at the first fault, and at the end when a check that
// the run stands for never ran.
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
#include <string>

#include "bench/BenchEnvironment.h"
#include "bench/ScratchWindow.h"
#include "bench/SoakBot.h"
#include "bench/SoakReferee.h"
#include "game/BlockShapes.h"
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

// Both windows play the same way; only how input reaches the game differs.
template <typename Window>
void PlayMove(Window& window, soak::SoakBot& bot, const soak::SoakReferee& referee) {
    const soak::Turn turn = bot.Next(window.Session().State(), window.PauseChecked(), referee.Counts().blocks);
    switch (turn.move) {
    case soak::Move::Key: window.PressKey(turn.key); break;
    case soak::Move::Pause:
    case soak::Move::Resume: window.PressKey(platform::VK_P); break;
    case soak::Move::Scale: window.ChangeScale(turn.scale); break;
    case soak::Move::Smooth: window.Options().Smooth = !window.Options().Smooth; break;
    case soak::Move::Turning: window.Options().BlockRotation = window.Options().BlockRotation == 1 ? 2 : 1; break;
    case soak::Move::NewGame: window.NewDuringGame(); break;  // the bot has planned the new game
    case soak::Move::End: window.End(); break;
    case soak::Move::Switch:
        // Another program takes the focus (the pause ends with a later P).
        window.AppDeactivate();
        break;
    case soak::Move::None: break;
    }
}

// The bot's turns: every 10 ms of play at the most, and at every deadline
// the game names. Simulated time is the game's clock and timer: its timer
// fires at the deadline and the driver runs the game.
constexpr std::uint32_t TurnMs = 10;

template <typename Window>
void PlayOut(Window& window, soak::SoakBot& bot, const soak::SoakReferee& referee,
             kelmaro::testing_support::SimulatedTime& time) {
    for (;;) {
        time.FireTimerIfDue();
        if (!window.Session().Running()) return;
        if (window.Session().Playing()) PlayMove(window, bot, referee);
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
    explicit BotChance(soak::SoakBot& bot) : bot_(bot) {}
    void Randomize() override {}
    int RandomInt(int n) override { return n == kelmaro::ShapeCount ? bot_.DealShape() - 1 : bot_.Roll(n); }

private:
    soak::SoakBot& bot_;
};

// The stand-in: no pictures; the game's own driver on simulated time.
class RulesWindow : public kelmaro::testing_support::QuietWindow,
                    public kelmaro::GameSound,
                    public kelmaro::GameQuestions {
public:
    RulesWindow(soak::SoakBot& bot, soak::SoakReferee& referee, kelmaro::testing_support::SimulatedTime& time)
        : chance_(bot), referee_(referee), driver_(Parts(), time, time, *this) {
        referee_.Watch(game_);
    }
    unsigned PictureChecks() const { return 0; }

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
    unsigned pictureChecks = 0;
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
        ++pictureChecks;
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
    unsigned PictureChecks() const { return form_.pictureChecks; }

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
void ShuffleOptions(kelmaro::TOptionsRec& options, soak::SoakBot& bot) {
    options.BlockRotation = static_cast<std::uint8_t>(1 + bot.Roll(2));
    options.Smooth = bot.Roll(2) == 1;
    options.Countdown = bot.Roll(2) == 1;
}

struct Run {
    soak::SoakCounts counts;
    unsigned pictureChecks = 0;
    double seconds = 0, cpuSeconds = 0;
    long warmKb = 0, endKb = 0;
};

template <typename Window>
Run Play(Window& window, soak::SoakReferee& referee, soak::SoakBot& bot, kelmaro::testing_support::SimulatedTime& time,
         unsigned games, unsigned& current) {
    Run run;
    const unsigned warmUp = games / 10;
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t cpuStart = std::clock();
    while (window.Games() < games) {
        ShuffleOptions(window.Options(), bot);
        current = window.Games() + 1;
        bot.StartGame();
        window.NewGame();
        PlayOut(window, bot, referee, time);
        referee.GameEnded();
        // The simulated timer notes its every wake-up for the tests; the soak
        // looks at none of them.
        time.timerWakeUps.clear();
        time.timerWakeUps.shrink_to_fit();
        if (window.Games() >= warmUp && run.warmKb == 0) run.warmKb = soak::ResidentKilobytes();
    }
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.cpuSeconds = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    run.endKb = soak::ResidentKilobytes();
    run.counts = referee.Counts();
    run.pictureChecks = window.PictureChecks();
    return run;
}

std::string Thousands(std::uint64_t n) {
    std::string digits = std::to_string(n);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
    return digits;
}

// What the run played and checked, and its pace and memory.
void Print(const char* what, const Run& run) {
    const soak::SoakCounts& c = run.counts;
    // On a shared machine the processor time says more than the wall clock.
    std::printf("%s: %s games, %s blocks, %s steps in %.1f s (%.1f s processor, %.1f games/s)\n", what,
                Thousands(c.games).c_str(), Thousands(c.blocks).c_str(), Thousands(c.steps).c_str(), run.seconds,
                run.cpuSeconds, c.games / run.seconds);
    std::printf("  landings: %s hard drops, %s by gravity\n", Thousands(c.hardDrops).c_str(),
                Thousands(c.gravityLandings).c_str());
    std::printf("  rows removed: %s; line checks removing 1 row %s, 2 rows %s, 3 rows %s, 4 rows %s\n",
                Thousands(c.rows).c_str(), Thousands(c.removals[1]).c_str(), Thousands(c.removals[2]).c_str(),
                Thousands(c.removals[3]).c_str(), Thousands(c.removals[4]).c_str());
    std::printf("  level rises %s, empty-well bonuses %s, games cut short by a new game %s\n",
                Thousands(c.levelRises).c_str(), Thousands(c.bonuses).c_str(), Thousands(c.cutShort).c_str());
    std::printf("  games by the level they ended at:");
    for (int level = 1; level <= 10; ++level) std::printf(" %d: %s", level, Thousands(c.gamesByLevel[level]).c_str());
    std::printf("\n");
    if (run.pictureChecks > 0) std::printf("  playfield pictures compared: %s\n", Thousands(run.pictureChecks).c_str());
    if (MeasureMemory) std::printf("  resident memory %ld -> %ld kB\n", run.warmKb, run.endKb);
    if (MeasureMemory && run.endKb - run.warmKb > MemoryGrowthLimitKb) {
        std::fprintf(stderr, "FAULT: resident memory grew by %ld kB\n", run.endKb - run.warmKb);
        std::exit(1);
    }
}

// A run that never met what the referee checks has checked nothing of it:
// every kind of line check, a level rise, a bonus, a game at level 10, both
// ways of landing (and in the real window, the pictures).
void RequireEveryCheck(const char* what, const Run& run, bool window) {
    const soak::SoakCounts& c = run.counts;
    const std::pair<const char*, std::uint64_t> checks[] = {
        {"a step", c.steps},
        {"a new block", c.blocks},
        {"a hard drop", c.hardDrops},
        {"a landing by gravity", c.gravityLandings},
        {"a line check removing 1 row", c.removals[1]},
        {"a line check removing 2 rows", c.removals[2]},
        {"a line check removing 3 rows", c.removals[3]},
        {"a line check removing 4 rows", c.removals[4]},
        {"a level rise", c.levelRises},
        {"an empty-well bonus", c.bonuses},
        {"a game at level 10", c.gamesByLevel[10]},
        {"a playfield picture", window ? run.pictureChecks : 1},
    };
    bool missing = false;
    for (const auto& [check, count] : checks) {
        if (count > 0) continue;
        std::fprintf(stderr, "FAULT: %s never saw %s, so it never checked one\n", what, check);
        missing = true;
    }
    if (missing) std::exit(1);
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
        soak::SoakBot bot(seed);
        unsigned current = 0;
        soak::SoakReferee referee([&](const std::string& what) { Fail(what, current); });
        kelmaro::testing_support::SimulatedTime time(0);
        time.SetLimit(0xF0000000U);
        RulesWindow window(bot, referee, time);
        const Run run = Play(window, referee, bot, time, games, current);
        Print("rules, stand-in window", run);
        RequireEveryCheck("the stand-in window's run", run, false);
    }

    if (windowGames > 0) {
        kelmaro::testing_support::ScratchGameFolder folder(KELMARO_GAME_FOLDER, "[General]\r\nAutoPause=0\r\n");
        kelmaro::testing_support::SimulatedTime time;
        time.SetLimit(0xF0000000U);  // hours of simulated play; a hang still ends the run
        kelmaro::testing_support::ScriptedDialogs dialogs;
        soak::SoakBot bot(seed + 1);
        BotChance chance(bot);
        unsigned current = 0;
        soak::SoakReferee referee([&](const std::string& what) { Fail(what, current); });
        QApplication::setQuitOnLastWindowClosed(false);
        kelmaro::LoadEmbeddedResources();
        kelmaro::platform::DesktopShell shell;
        kelmaro::platform::DesktopActivation activation;
        kelmaro::GameContext context(kelmaro::testing_support::FilesInFolder(folder.AppDir()),
                                     kelmaro::FileSystemCheck(), shell, activation, time, time, chance);
        auto form = std::make_unique<CheckedForm>(context.Options, context.Game);
        CheckedForm& checked = *form;
        checked.referee = &referee;
        checked.onFault = [&](const std::string& what) { Fail(what, current); };
        referee.Watch(context.Game);
        auto program = std::make_unique<CheckedProgram>(context, std::move(form), referee);
        kelmaro::StartUp(*program);
        // No score reaches the table: no name prompt.
        for (kelmaro::THighscoreEntry& entry : context.Highscores) entry.Score = INT32_MAX;
        checked.show();
        CheckedWindow window(*program, checked, dialogs);
        const Run run = Play(window, referee, bot, time, windowGames, current);
        Print("rules and picture, main window", run);
        RequireEveryCheck("the main window's run", run, true);
        program.reset();
    }
    return 0;
}
