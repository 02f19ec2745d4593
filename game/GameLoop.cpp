// The game loop and the commands that start, end and leave a game. A game
// runs inside the New command's handler; time passes only in its waits,
// which dispatch the key presses and menu commands that act on the loop.
#include "game/GameLoop.h"

#include <algorithm>

#include "game/BlockEngine.h"
#include "game/Delay.h"
#include "game/GameState.h"
#include "game/GameWindow.h"
#include "platform/VirtualKeys.h"
#include "settings/Options.h"

namespace kelmaro {

namespace {

// True while the game that started with serial is still the running one.
bool StillCurrent(unsigned serial) { return serial == Game.Serial; }

// Acts on the stored key at the start of a step.
void ActOnKey(std::uint16_t key) {
    TBlockRec& block = Game.Block;
    switch (key) {
    case platform::VK_SPACE:
        DropBlock(block);
        Game.Tick = CurrentLevelDelay();
        break;
    case platform::VK_LEFT: MoveBlockLeft(block); break;
    case platform::VK_UP: RotateBlock(block); break;
    case platform::VK_RIGHT: MoveBlockRight(block); break;
    case platform::VK_DOWN: Game.Tick = CurrentLevelDelay(); break;
    case platform::VK_P: Pause(); break;
    default: break;
    }
}

// What a handler run inside the gravity wait can change that the loop looks
// at when a step ends. While none of it changes, the steps would only count
// on, so the wait sleeps through them in one go.
struct LoopInputs {
    std::uint16_t pendingKey;
    std::uint8_t tick;
    std::uint8_t levelDelay;
    bool gameOver, quitGame, held;
    unsigned serial;

    static LoopInputs Now() {
        return {Game.PendingKey, Game.Tick,     CurrentLevelDelay(),
                Game.GameOver,   Game.QuitGame, Game.HeldSince.has_value(),
                Game.Serial};
    }
    bool operator==(const LoopInputs&) const = default;
};

// Milliseconds from the start of a wait to the end of the step in which an
// event at `at` came. An event at a step's very end belongs to that step:
// the step's last dispatch sees it.
std::uint32_t EndOfStepWith(std::uint32_t start, std::uint32_t at) {
    const std::uint32_t into = at - start;
    const std::uint32_t stepsBefore = into == 0 ? 0 : (into - 1) / StepMs;
    return (stepsBefore + 1) * StepMs;
}

// The gravity wait from the start of step Game.Tick. It keeps the 20-ms
// step grid of a wait that ran step by step, but sleeps through the steps in
// which nothing can happen: one sleep to the end of the level's last step,
// woken by every event. Once a dispatched event changes something the loop
// acts on, the wait ends with the step in which it came (or when a pause or
// a question that held the game is over, if later), so the loop sees it
// exactly at the step boundary where it always did. Game.Tick is counted on
// as once per step.
void WaitForStepsToPass(GameWindow& window) {
    const std::uint32_t start = window.TickCount();
    const std::uint8_t firstTick = Game.Tick;
    // A stored key is acted on at the next step, so that wait is one step long.
    const std::uint32_t steps =
        Game.PendingKey != 0 ? 1u : static_cast<std::uint32_t>(std::max(CurrentLevelDelay() - firstTick + 1, 1));
    const std::uint32_t lastStepEnds = steps * StepMs;
    Game.HeldSince.reset();
    const LoopInputs before = LoopInputs::Now();

    std::uint32_t changedAt = 0;
    for (;;) {
        const std::uint32_t dispatchedAt = window.TickCount();
        window.ProcessMessages();
        const std::uint32_t now = window.TickCount();
        // An open menu (and a dialog opened from it) holds the dispatch while
        // the game stands still; only a hold past its step's end moves the grid.
        if (now - start > EndOfStepWith(start, dispatchedAt) && !Game.HeldSince) Game.HeldSince = dispatchedAt;
        if (!(LoopInputs::Now() == before)) {
            changedAt = Game.HeldSince.value_or(dispatchedAt);
            break;
        }
        const std::uint32_t elapsed = now - start;
        if (elapsed >= lastStepEnds) {
            Game.Tick = static_cast<std::uint8_t>(firstTick + steps);
            return;
        }
        window.WaitForEvents(lastStepEnds - elapsed);
    }

    // The step in which the change came runs to its end on the grid; events
    // in the rest of it are dispatched as in any step.
    const std::uint32_t stepEnds = std::min(EndOfStepWith(start, changedAt), lastStepEnds);
    DelayFrom(start, stepEnds);
    // A handler that set Tick ended the wait: the step counts on from there.
    if (Game.Tick != firstTick)
        ++Game.Tick;
    else
        Game.Tick = static_cast<std::uint8_t>(firstTick + stepEnds / StepMs);
}

}  // namespace

void PlayGame() {
    GameWindow& window = Window();
    const unsigned serial = ++Game.Serial;

    if (window.PauseChecked()) PauseCommand();  // New came during a pause: resume first
    if (!StillCurrent(serial)) return;

    window.ClearField();
    ResetPlayfield(Game.Playfield);
    window.Randomize();
    Game.Block.NextShape = RandomShape();
    Game.StartLevel = 1;
    Game.CurrentGame.Score = 0;
    Game.CurrentGame.Lines = 0;
    Game.CurrentGame.Level = Game.StartLevel - 1;
    Game.GameOver = false;
    Game.QuitGame = false;
    window.HideInfo();
    UpdateScore();
    NextLevel();
    Game.PendingKey = 0;
    Options.NextBlock = true;

    do {
        NewBlock(Game.Block);
        if (Game.GameOver) break;
        if (Options.NextBlock) window.DrawNextBlock(Game.Block);

        do {
            Game.Tick = 1;
            while (CurrentLevelDelay() >= Game.Tick) {
                if (Game.PendingKey != 0) {
                    ActOnKey(Game.PendingKey);
                    if (!StillCurrent(serial)) return;
                    Game.PendingKey = 0;
                }
                WaitForStepsToPass(window);
                if (!StillCurrent(serial)) return;
                window.ShowField();
            }
            if (!Game.Block.Placed) MoveBlockDown(Game.Block);
        } while (!Game.Block.Placed && !Game.GameOver && !Game.QuitGame);

        LineCheck();
        if (!StillCurrent(serial)) return;
        UpdateScore();
    } while (!Game.GameOver && !Game.QuitGame);

    window.EnableGameItems(false);
    if (Game.GameOver) {
        window.ShowInfo("Game Over");
        Game.Playing = false;
        if (window.ScoreQualifies(Game.CurrentGame.Score)) window.EnterHighscore();
    }
    if (Game.QuitGame) window.CloseWindow();
}

void GameKeyDown(std::uint16_t key) {
    if (Game.Playing && key == platform::VK_P)
        Pause();
    else if (!Window().PauseChecked())
        Game.PendingKey = key;
}

void HoldGame() {
    if (!Game.HeldSince) Game.HeldSince = Window().TickCount();
}

void NewGameCommand() {
    if (Game.Playing) {
        HoldGame();  // the game stands still while the player answers
        if (!Window().ConfirmNewGame()) return;
    }
    Window().EnableGameItems(true);
    Game.Playing = true;
    PlayGame();
}

void EndGameCommand() {
    if (!Game.Playing) return;
    Game.Tick = CurrentLevelDelay();
    Game.GameOver = true;
}

void ExitCommand() {
    if (!Game.Playing) {
        Window().CloseWindow();
        return;
    }
    CloseQuery();
}

void CloseQuery() {
    if (!Game.Playing) return;
    Game.Tick = CurrentLevelDelay();
    Game.QuitGame = true;
}

}  // namespace kelmaro
