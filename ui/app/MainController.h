#pragma once
#include <memory>
#include <string>

#include "game/GameDriver.h"
#include "game/GameSound.h"
#include "platform/Sound.h"
#include "ui/app/GameContext.h"
#include "ui/dialogs/OptionsFormHost.h"
#include "ui/window/MainForm.h"
#include "ui/window/MainFormCommands.h"

// What the main window's events and menu commands do. The controller owns
// the window (a view) and the game's driver, and carries out the window's
// commands: the game's through the driver, the dialogs with the game held,
// the block scale, the sound and music switches, and the automatic pause.
// It plays the game's sounds and asks the game's questions, and is what the
// settings dialog's OK changes (OptionsFormHost).
namespace kelmaro {

class MainController : public MainFormCommands, public OptionsFormHost, private GameQuestions, protected GameSound {
public:
    // The window is made here, unless the caller brings its own (a
    // benchmark's that times the drawing). context must outlive the controller.
    explicit MainController(GameContext& context, std::unique_ptr<TMainForm> window = nullptr);
    ~MainController() override;
    MainController(const MainController&) = delete;
    MainController& operator=(const MainController&) = delete;

    GameContext& Context() { return context_; }
    TMainForm& Window() { return *window_; }
    GameDriver& Driver() { return driver_; }
    const GameSession& Session() const { return driver_.Session(); }
    // The music player (the design's MediaPlayer1).
    platform::MediaPlayer& Music() { return MediaPlayer1; }

    // MainFormCommands: the window's events and menu commands.
    void FormKeyDown(std::uint16_t key) override;
    void FormCloseQuery() override;
    void MenuBarOpened() override;
    void MenuBarClosed() override;
    void FormScreenChanged() override;
    void MainMenuGameNewClassicModeClick() override;
    void MainMenuGamePauseClick() override;
    void MainMenuGameEndClick() override;
    void MainMenuGameViewHighscoresClick() override;
    void MainMenuGameExitClick() override;
    void MainMenuOptionsSettingsClick() override;
    void MainMenuOptionsBlockScaleSmallClick() override;
    void MainMenuOptionsBlockScaleMediumClick() override;
    void MainMenuOptionsBlockScaleLargeClick() override;
    void MainMenuOptionsFullScreenClick() override;
    void MainMenuOptionsSoundEffectsClick() override;
    void MainMenuOptionsMusicClick() override;
    void MainMenuHelpAboutClick() override;

    // Task switching: the game pauses while another program is active.
    void AppActivate();
    void AppDeactivate();

    // OptionsFormHost: what the settings dialog's OK changes; start-up uses
    // the same steps.
    void SetSoundMenuChecks(bool soundEffects, bool music) override;
    void ApplyBlockScale(int scale) override;
    bool BlockScaleAllowed(int scale) const override;
    void LoadSounds(const std::string& scheme) override;
    void ShowNextBlock(bool show) override;
    // Attaches or detaches AppActivate and AppDeactivate.
    void AttachTaskSwitchHandlers(bool attach) override;
    void ApplyMusicSwitches(bool enabled, bool mute) override;
    void ApplyTileLook(bool colourBlind) override;
    void ShowLandingPreview(bool show) override;
    void ApplyKeys(const KeyBindings& keys) override;

protected:
    // GameSound: the effects and the music player around a pause (a
    // benchmark's controller listens to them).
    void PlaySoundEvent(SoundEvent event) override;
    void PlayMusic() override { MediaPlayer1.Play(); }
    void StopMusic() override { MediaPlayer1.Stop(); }

private:
    // GameQuestions: the new-game question, the name entry, the close.
    bool ConfirmNewGame() override;
    void EnterHighscore(const THighscoreRec& game) override;
    void CloseWindow() override;

    void SetBlockScale(int scale);

    GameContext& context_;
    platform::MediaPlayer MediaPlayer1;
    std::unique_ptr<TMainForm> window_;
    GameDriver driver_;
};

}  // namespace kelmaro
