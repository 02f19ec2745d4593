// The game loop and the commands that start, end and leave a game. A game
// runs inside the New command's handler; time passes only in Delay, which
// dispatches the key presses and menu commands that act on the loop.
#include "game/GameLoop.h"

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
                Delay(StepMs);
                if (!StillCurrent(serial)) return;
                ++Game.Tick;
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
    if (Game.Playing && key == platform::VK_P) Pause();
    else if (!Window().PauseChecked()) Game.PendingKey = key;
}

void NewGameCommand() {
    if (Game.Playing && !Window().ConfirmNewGame()) return;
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
