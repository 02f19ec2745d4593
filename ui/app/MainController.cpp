#include "ui/app/MainController.h"

#include <QApplication>
#include <QCoreApplication>

#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/VirtualKeys.h"
#include "settings/KeyBindings.h"
#include "settings/Options.h"
#include "sound/SoundMenu.h"
#include "sound/Sounds.h"
#include "ui/dialogs/AboutForm.h"
#include "ui/dialogs/HighscoreEntry.h"
#include "ui/dialogs/OptionsForm.h"

namespace kelmaro {

MainController::MainController(GameContext& context, std::unique_ptr<TMainForm> window)
    : context_(context),
      MediaPlayer1(context.Audio),
      window_(window ? std::move(window) : std::make_unique<TMainForm>(context.Options, context.Game)),
      driver_(GameParts{context.Game, *window_, *this, context.Random, context.Options, context.Highscores},
              context.Clock, context.GameTimer, *this),
      pads_(context.Clock, context.PadTimer,
            platform::PadHandlers{
                [this](std::uint16_t key) { platform::RunHandler([&] { PadKeyDown(key); }); },
                [this] { platform::RunHandler([this] { PadDisconnected(); }); },
                [this] { return driver_.Session().Running(); },
            },
            context.PadPlaces) {
    window_->ReportCommandsTo(*this);
}

MainController::~MainController() {
    // Nothing may call into a window that is going.
    AttachTaskSwitchHandlers(false);
    context_.Activation.SetListener({});
}

// Window events and the game's menu commands go to the driver, which hands
// them to the game and runs it up to its next deadline. A key goes as the
// game's own key of the action the player chose it for.
void MainController::FormKeyDown(std::uint16_t key) { driver_.KeyDown(GameKeyFor(context_.Options.Keys, key)); }
void MainController::FormCloseQuery() { driver_.CloseQuery(); }
// An open menu holds the game until it closes.
void MainController::MenuBarOpened() { driver_.Hold(); }
void MainController::MenuBarClosed() { driver_.Release(); }

void MainController::MainMenuGameNewClassicModeClick() {
    // The device opens while the game sets up, in time for its first effect.
    PrepareSoundForGame(context_.Audio, context_.Options);
    driver_.NewGame();
}
void MainController::MainMenuGamePauseClick() { driver_.Pause(); }
void MainController::MainMenuGameEndClick() { driver_.EndGame(); }
void MainController::MainMenuGameExitClick() { driver_.Exit(); }

void MainController::AppActivate() { driver_.AppActivate(); }
void MainController::AppDeactivate() { driver_.AppDeactivate(); }

void MainController::StartGamePads() {
    context_.Activation.SetListener([this](bool active) { pads_.SetActive(active); });
    pads_.SetActive(context_.Activation.Active());
    pads_.Start();
}

void MainController::UseGamePads(bool use) { pads_.SetEnabled(use); }

// A pad gives actions, as the game's own keys for them: it enters the driver
// here, past the keyboard's road (FormKeyDown), so that whatever the player's
// keys are, the pad's Left is Left. F1, which Start gives while no game runs,
// is the New command, as the key is the item's shortcut. While a menu or a
// dialog of ours has the keyboard, the pad is not heard either.
void MainController::PadKeyDown(std::uint16_t key) {
    if (QApplication::activePopupWidget() || QApplication::activeModalWidget()) return;
    if (key == platform::VK_F1)
        MainMenuGameNewClassicModeClick();
    else
        driver_.KeyDown(key);
}

// A pad pulled out during a game pauses it, as switching to another program
// does, also with the automatic pause off: the player may be reaching for the
// cable. Plugging it in again does not resume.
void MainController::PadDisconnected() { driver_.AppDeactivate(); }

// The dialogs run with the game held.
void MainController::MainMenuGameViewHighscoresClick() {
    driver_.WhileHeld([this] { ShowHighscoreDialog(context_.Highscores, window_.get()); });
}

void MainController::MainMenuOptionsSettingsClick() {
    driver_.WhileHeld([this] {
        TOptionsForm form(*this, context_.Options, context_.Files, window_.get(), context_.Writability);
        form.ShowModal();
    });
}

void MainController::MainMenuHelpAboutClick() {
    driver_.WhileHeld([this] {
        TAboutForm form(window_.get(), context_.Shell);
        form.ShowModal();
    });
}

void MainController::MainMenuOptionsBlockScaleSmallClick() { SetBlockScale(SmallBlockScale); }
void MainController::MainMenuOptionsBlockScaleMediumClick() { SetBlockScale(MediumBlockScale); }
void MainController::MainMenuOptionsBlockScaleLargeClick() { SetBlockScale(LargeBlockScale); }

// The options keep the player's choice, also where the window shows a
// smaller scale that fits its screen; the exit writes the choice.
void MainController::SetBlockScale(int scale) {
    context_.Options.BlockScale = scale;
    window_->ShowBlockScale(scale, driver_.Session().Playing());
}

void MainController::FormScreenChanged() {
    window_->ShowBlockScale(context_.Options.BlockScale, driver_.Session().Playing());
}

void MainController::MainMenuOptionsFullScreenClick() {
    window_->ShowFullScreen(!window_->FullScreen(), driver_.Session().Playing());
}

bool MainController::BlockScaleAllowed(int scale) const { return window_->BlockScaleAllowed(scale); }

void MainController::MainMenuOptionsSoundEffectsClick() {
    window_->SetSoundEffectsChecked(ToggleSoundEffects(context_.Options));
}

void MainController::MainMenuOptionsMusicClick() {
    window_->SetMusicChecked(
        ToggleMusic(context_.Options, MediaPlayer1, context_.Files.AppDir, window_->PauseChecked()));
}

void MainController::SetSoundMenuChecks(bool soundEffects, bool music) {
    window_->SetSoundEffectsChecked(soundEffects);
    window_->SetMusicChecked(music);
}

void MainController::ApplyBlockScale(int scale) {
    switch (scale) {
    case SmallBlockScale: MainMenuOptionsBlockScaleSmallClick(); break;
    case MediumBlockScale: MainMenuOptionsBlockScaleMediumClick(); break;
    case LargeBlockScale: MainMenuOptionsBlockScaleLargeClick(); break;
    default: break;
    }
}

void MainController::LoadSounds(const std::string& scheme) {
    kelmaro::LoadSounds(context_.Audio, context_.Sounds, context_.Files.AppDir, scheme);
}

void MainController::ShowNextBlock(bool show) { window_->ShowNextBlock(show); }

void MainController::AttachTaskSwitchHandlers(bool attach) {
    if (attach)
        context_.Activation.SetHandlers([this] { AppActivate(); }, [this] { AppDeactivate(); });
    else
        context_.Activation.SetHandlers({}, {});
}

void MainController::ApplyMusicSwitches(bool enabled, bool mute) {
    FollowMusicSwitches(MediaPlayer1, context_.Files.AppDir, MusicSwitchesOf(context_.Options), {enabled, mute},
                        window_->PauseChecked());
}

void MainController::ApplyTileLook(bool colourBlind) {
    window_->ShowTileLook(colourBlind ? tilegen::TileLook::ColourBlind : tilegen::TileLook::Classic,
                          driver_.Session().Playing());
}

void MainController::ShowLandingPreview(bool show) { window_->ShowLandingPreview(show, driver_.Session().Running()); }

void MainController::ApplyKeys(const KeyBindings& keys) { window_->SetPauseKey(keys[KeyIndex(KeyAction::Pause)]); }

bool MainController::ConfirmNewGame() {
    return platform::MessageDlg(
               //: A question box when a new game is asked for during a game; its buttons are Yes and No.
               QCoreApplication::translate("kelmaro::MainController",
                                           "A game is already in progress. Start a new one anyway?"),
               platform::MsgDlgType::Confirmation, platform::MsgDlgButtons::YesNo) != platform::ModalResult::No;
}

void MainController::EnterHighscore(const THighscoreRec& game) {
    THighscoreRec entry = game;  // takes the name typed
    kelmaro::EnterHighscore(context_.Highscores, entry, context_.Files.HighscoreFile, window_.get());
}

void MainController::CloseWindow() { window_->close(); }

void MainController::PlaySoundEvent(SoundEvent event) {
    kelmaro::PlaySoundEvent(context_.Audio, context_.Sounds, event, context_.Options);
}

}  // namespace kelmaro
