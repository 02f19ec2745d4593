#pragma once
#include <QMainWindow>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "game/GameSession.h"
#include "game/GameWindow.h"
#include "platform/ImageControl.h"
#include "platform/ImageList.h"
#include "platform/Sound.h"
#include "platform/TickTimer.h"
#include "ui/app/GameContext.h"
#include "ui/dialogs/OptionsFormHost.h"
#include "ui/window/BlockGraphics.h"

class QAction;
class QActionGroup;
class QGroupBox;
class QLabel;
class QMenu;
class QMenuBar;

namespace kelmaro {

class Bevel;
struct MainLayout;

// The main window: the playfield, the preview, the score boxes and the menu.
// It owns the game session and drives it on Qt's event loop: every key and
// menu command goes to the session, and then one single-shot timer is armed
// at the deadline the session names. The game sees the window only as its
// GameWindow.
class TMainForm : public QMainWindow, public GameWindow, public OptionsFormHost {
    Q_OBJECT
public:
    // context holds what the window works on for the whole run: where the
    // files are, the highscore table and the sound effects.
    explicit TMainForm(GameContext& context);
    ~TMainForm() override;

    // Components, named as in the window's design.
    QWidget* Client = nullptr;  // the area below the menu bar
    Bevel* BevelNext = nullptr;
    platform::ImageControl* ImgNext = nullptr;
    Bevel* BevelPlayfield = nullptr;
    platform::ImageControl* ImgPlayfield = nullptr;
    Bevel* BevelMenu = nullptr;
    QLabel* LabelInfo = nullptr;
    QGroupBox* GBoxGame = nullptr;
    QLabel *LabelScore = nullptr, *LabelLines = nullptr, *LabelLevel = nullptr;
    QLabel *LabelScoreVal = nullptr, *LabelLinesVal = nullptr, *LabelLevelVal = nullptr;
    QGroupBox* GBoxScoring = nullptr;
    QLabel* LabelScoring[5] = {};     // LabelScoring1 .. LabelScoring5
    QLabel* LabelScoringVal[5] = {};  // LabelScoring1Val .. LabelScoring5Val
    platform::MediaPlayer MediaPlayer1;
    platform::ImageList BlockGfx{60, 60};
    TileSets Tiles;  // SmallBlocks, MediumBlocks, LargeBlocks

    QMenuBar* MainMenu = nullptr;
    QMenu *MainMenuGame = nullptr, *MainMenuGameNew = nullptr;
    QAction *MainMenuGameNewClassicMode = nullptr, *MainMenuGameNewArcadeMode = nullptr;
    QAction *MainMenuGamePause = nullptr, *MainMenuGameEnd = nullptr, *MainMenuGameSeparator1 = nullptr;
    QAction *MainMenuGameViewHighscores = nullptr, *MainMenuGameSeparator2 = nullptr, *MainMenuGameExit = nullptr;
    QMenu *MainMenuOptions = nullptr, *MainMenuOptionsBlockScale = nullptr;
    QAction* MainMenuOptionsSettings = nullptr;
    QAction *MainMenuOptionsBlockScaleSmall = nullptr, *MainMenuOptionsBlockScaleMedium = nullptr,
            *MainMenuOptionsBlockScaleLarge = nullptr;
    QAction *MainMenuOptionsSeparator1 = nullptr, *MainMenuOptionsSoundEffects = nullptr,
            *MainMenuOptionsMusic = nullptr;
    QMenu* MainMenuHelp = nullptr;
    QAction* MainMenuHelpAbout = nullptr;

    // Window events.
    void FormCreate();
    // The first show places the window by its frame (see FramePlacement.h),
    // where the player can reach it (ReachablePlace.h).
    void setVisible(bool visible) override;
    void FormDestroy();
    void FormKeyDown(std::uint16_t& Key, unsigned Shift);
    void FormCloseQuery(bool& CanClose);

    // Menu commands.
    void MainMenuGameNewClassicModeClick();
    void MainMenuGamePauseClick();
    void MainMenuGameEndClick();
    void MainMenuGameExitClick();
    void MainMenuOptionsBlockScaleSmallClick();
    void MainMenuOptionsBlockScaleMediumClick();
    void MainMenuOptionsBlockScaleLargeClick();
    void MainMenuGameViewHighscoresClick();
    void MainMenuOptionsSettingsClick();
    void MainMenuHelpAboutClick();
    void MainMenuOptionsSoundEffectsClick();
    void MainMenuOptionsMusicClick();

    // Task switching: the game pauses while another program is active.
    void AppActivate();
    void AppDeactivate();
    // OptionsFormHost: what the settings dialog's OK changes in the window.
    void SetSoundMenuChecks(bool soundEffects, bool music) override;
    void ApplyBlockScale(int scale) override;
    void LoadSounds(const std::string& scheme) override;
    void ShowNextBlock(bool show) override;
    // Attaches or detaches AppActivate and AppDeactivate.
    void AttachTaskSwitchHandlers(bool attach) override;
    void ApplyMusicSwitches(bool enabled, bool mute) override;

    // The game and its driving: advances the session to the clock's time and
    // arms the timer at its next deadline (none while held, paused or over).
    GameSession& Session() { return session_; }
    void DriveGame();
    std::optional<std::uint32_t> GameDeadline() const { return gameDeadline_; }
    // The Pause item's check mark, which shows the pause.
    bool PauseChecked() const;

    // Block graphics for the current scale.
    void GenerateGraphics();
    void RedrawGraphics();

    // GameWindow: what the game draws, shows and asks.
    void DrawBlock(const TBlockRec& block) override;
    void EraseBlock(const TBlockRec& block) override;
    void PlaySoundEvent(SoundEvent event) override;
    int RandomInt(int n) override;
    std::uint32_t TickCount() override;
    void ClearField() override;
    void ShowField() override;
    void ScrollFieldPixel(int row, int k) override;
    void ScrollFieldRow(int row) override;
    unsigned FieldRepaintCount() const override { return repaintCount_; }
    void DrawNextBlock(const TBlockRec& block) override;
    void ShowInfo(std::string_view text) override;
    void HideInfo() override;
    void ShowScore(std::int32_t score, std::int32_t lines) override;
    void ShowLevel(std::int32_t level, std::int32_t placePoints, const std::int32_t (&rowPoints)[4]) override;
    void SetPauseChecked(bool checked) override;
    void EnableGameItems(bool enabled) override;
    bool ConfirmNewGame() override;
    void CloseWindow() override;
    void Randomize() override;
    void PlayMusic() override;
    void StopMusic() override;
    bool ScoreQualifies(std::int32_t score) override;
    void EnterHighscore() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool focusNextPrevChild(bool) override { return false; }  // arrows and Tab belong to the game

private:
    void BuildComponents();
    void BuildMenu();
    // Sets the geometry of everything that follows the block scale.
    void PlaceComponents(const MainLayout& layout);
    void SetBlockScale(QAction* item, int scale);
    void GameTimerFired();
    // Runs a modal dialog of the window's own with the game held.
    void WithGameHeld(const std::function<void()>& dialog);

    GameContext& context_;
    GameSession session_{*this, context_.Options};  // the same record the dialog and the menu change
    // Fires at the tick of the session's next deadline.
    platform::TickTimer gameTimer_{[this] { GameTimerFired(); }};
    std::optional<std::uint32_t> gameDeadline_;
    bool menuOpen_ = false;      // a menu of the menu bar holds the game
    unsigned repaintCount_ = 0;  // counts full repaints of the field
    // Where the window's outer corner was when it was closed. Once a window
    // manager has let go of the hidden window, it has no frame any more.
    std::optional<QPoint> closedAt_;
    // The outer corner FormCreate read, until the first show has placed it.
    std::optional<QPoint> cornerToShowAt_;
};

}  // namespace kelmaro
