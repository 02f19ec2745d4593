// The game loop and the commands that start, end and leave a game. A game
// runs inside the New command's handler; time passes only in Delay, which
// dispatches the key presses and menu commands that act on the loop.
#include <QAction>
#include <QLabel>

#include "game/BlockEngine.h"
#include "game/Delay.h"
#include "game/GameState.h"
#include "game/Playfield.h"
#include "platform/Dialogs.h"
#include "platform/Keys.h"
#include "platform/Random.h"
#include "settings/Options.h"
#include "ui/BlockGraphics.h"
#include "ui/MainForm.h"

namespace kelmaro {

namespace {
constexpr std::uint32_t StepMs = 20;
}

bool TMainForm::StillCurrent(unsigned serial) const { return serial == gameSerial_; }

void TMainForm::PlayGame() {
    const unsigned serial = ++gameSerial_;

    if (IsPaused()) MainMenuGamePauseClick();  // New came during a pause: resume first
    if (!StillCurrent(serial)) return;

    platform::Canvas& field = ImgPlayfield->GetCanvas();
    field.SetBrushColor(Qt::black);
    field.FillRect(field.ClipRect());
    ResetPlayfield();
    platform::Randomize();
    Block.NextShape = RandomShape();
    StartLevel = 1;
    CurrentGame.Score = 0;
    CurrentGame.Lines = 0;
    CurrentGame.Level = StartLevel - 1;
    GameOver = false;
    QuitGame = false;
    LabelInfo->hide();
    UpdateScore();
    NextLevel();
    PendingKey = 0;
    Options.NextBlock = true;

    do {
        NewBlock(Block);
        if (GameOver) break;
        if (Options.NextBlock) kelmaro::DrawNextBlock(*ImgNext, BlockGfx, Block);

        do {
            Tick = 1;
            while (CurrentLevelDelay() >= Tick) {
                if (PendingKey != 0) {
                    switch (PendingKey) {
                    case platform::VK_SPACE:
                        DropBlock(Block);
                        Tick = CurrentLevelDelay();
                        break;
                    case platform::VK_LEFT: MoveBlockLeft(Block); break;
                    case platform::VK_UP: RotateBlock(Block); break;
                    case platform::VK_RIGHT: MoveBlockRight(Block); break;
                    case platform::VK_DOWN: Tick = CurrentLevelDelay(); break;
                    case platform::VK_P: Pause(); break;
                    default: break;
                    }
                    if (!StillCurrent(serial)) return;
                    PendingKey = 0;
                }
                Delay(StepMs);
                if (!StillCurrent(serial)) return;
                ++Tick;
                ImgPlayfield->Refresh();
            }
            if (!Block.Placed) MoveBlockDown(Block);
        } while (!Block.Placed && !GameOver && !QuitGame);

        LineCheck();
        if (!StillCurrent(serial)) return;
        UpdateScore();
    } while (!GameOver && !QuitGame);

    MainMenuGamePause->setEnabled(false);
    MainMenuGameEnd->setEnabled(false);
    if (GameOver) {
        LabelInfo->setText(QStringLiteral("Game Over"));
        LabelInfo->show();
        Playing = false;
        if (ScoreQualifies && ScoreQualifies() && EnterHighscore) EnterHighscore();
    }
    if (QuitGame) close();
}

void TMainForm::FormKeyDown(std::uint16_t& Key, unsigned /*Shift*/) {
    if (Playing && Key == platform::VK_P) Pause();
    else if (!IsPaused()) PendingKey = Key;
}

void TMainForm::MainMenuGameNewClassicModeClick() {
    if (Playing &&
        platform::MessageDlg(QStringLiteral("A game is already in progress. Start a new one anyway?"),
                             platform::MsgDlgType::Confirmation,
                             platform::MsgDlgButtons::YesNo) == platform::ModalResult::No)
        return;
    MainMenuGamePause->setEnabled(true);
    MainMenuGameEnd->setEnabled(true);
    Playing = true;
    PlayGame();
}

void TMainForm::MainMenuGameEndClick() {
    if (!Playing) return;
    Tick = CurrentLevelDelay();
    GameOver = true;
}

void TMainForm::MainMenuGameExitClick() {
    if (!Playing) {
        close();
        return;
    }
    Tick = CurrentLevelDelay();
    QuitGame = true;
}

void TMainForm::FormCloseQuery(bool& /*CanClose*/) {
    if (!Playing) return;
    Tick = CurrentLevelDelay();
    QuitGame = true;
}

}  // namespace kelmaro
