#pragma once
#include <QMainWindow>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "game/BlockEngine.h"
#include "platform/ImageControl.h"
#include "platform/ImageList.h"
#include "platform/Sound.h"
#include "ui/BlockGraphics.h"

class QAction;
class QActionGroup;
class QGroupBox;
class QLabel;
class QMenu;
class QMenuBar;

namespace kelmaro {

class Bevel;
struct MainLayout;

// The folder of the program file, ending in the native separator.
extern std::string AppDir;

// The main window: the playfield, the preview, the score boxes and the menu.
// A game runs inside the New command's handler (PlayGame) and keeps the
// window alive by dispatching events while it waits.
class TMainForm : public QMainWindow, public BlockEngineHooks {
    Q_OBJECT
public:
    TMainForm();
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

    // The game.
    void GenerateGraphics();
    void RedrawGraphics();
    void PlayGame();
    void Pause();
    void AppActivate();
    void AppDeactivate();
    void LineCheck();
    void UpdateScore();
    void NextLevel();

    // Sound events go here; the sound subsystem connects it.
    std::function<void(std::string_view)> SoundEventSink;
    // Runs after a game over whose final score qualifies for the highscore
    // table; the highscore subsystem connects it.
    std::function<bool()> ScoreQualifies;
    std::function<void()> EnterHighscore;

    // BlockEngineHooks: the rules draw and sound through the window.
    void DrawBlock(const TBlockRec& block) override;
    void EraseBlock(const TBlockRec& block) override;
    void PlaySoundEvent(std::string_view name) override;
    int RandomInt(int n) override;

    bool IsPaused() const;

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
    // True while the game that started with serial is still the running one:
    // a new game started inside a wait takes over, and the old loop then ends quietly.
    bool StillCurrent(unsigned serial) const;
    void MovePictureDown(int row);

    unsigned gameSerial_ = 0;
    unsigned repaintSerial_ = 0;  // counts full repaints of the field
};

// The one main window.
extern TMainForm* MainForm;

}  // namespace kelmaro
