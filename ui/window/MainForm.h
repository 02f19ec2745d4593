#pragma once
#include <QMainWindow>
#include <cstdint>
#include <optional>
#include <string_view>

#include "game/BlockCells.h"
#include "game/GameState.h"
#include "game/GameWindow.h"
#include "platform/ImageControl.h"
#include "platform/ImageList.h"
#include "settings/Options.h"
#include "ui/window/BlockGraphics.h"
#include "ui/window/BlockScaleFit.h"
#include "ui/window/FullScreenLayout.h"

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QMenuBar;

namespace kelmaro {

class Bevel;
class MainFormCommands;
class ScreenWatch;
struct MainLayout;

// The main window, as a view: the playfield, the preview, the score boxes and
// the menu. It draws what the game shows (GameWindow), lays itself out for
// the block scale, and sets the menus' enabled states and check marks. Its
// events and menu commands go to the MainFormCommands it reports to. Its
// widgets carry the design's names as object names.
//
// The window shows the block scale the player chose as far as its screen
// has room for it (BlockScaleFit.h): the scales that do not fit are greyed in
// the menu, and a choice that does not fit shows the largest one that does.
// In full screen the well and the preview fill the screen's height with cells
// of their own size, painted at the screen's resolution; the player's block
// scale then waits for the return to the window. Every drawing works in the
// pixels of the cell shown, whatever the scale chosen.
class TMainForm : public QMainWindow, public GameWindow {
    Q_OBJECT
public:
    // options: the block scale and the preview switch, read at every drawing;
    // game: what a full repaint draws. Both must outlive the window.
    TMainForm(const TOptionsRec& options, const GameState& game);
    ~TMainForm() override;

    // Where the window's events and menu commands go; set before it shows.
    void ReportCommandsTo(MainFormCommands& commands) { commands_ = &commands; }

    // Start-up and shut-down: the outer corner the first show puts the frame
    // at (see FramePlacement.h), where the player can reach it
    // (ReachablePlace.h); and where the corner was when the window closed.
    void PlaceAtStart(QPoint corner);
    QPoint LastCorner() const;
    void setVisible(bool visible) override;

    // Lays the window out for the current block scale and repaints the field
    // and the preview from the game; with playing, the falling block (unless
    // it has landed) and the preview (when switched on) too.
    void RedrawGraphics(bool playing);
    // The block scale chosen (15, 20 or 27): shows it, or the largest one
    // that fits the screen where it does not, checks the item of the one
    // shown, rebuilds the block pictures when their size changes and
    // repaints; a larger window stays on its screen. In full screen it only
    // checks the item: the window takes the scale when full screen ends. A
    // change of screen in full screen lays the full screen out anew.
    void ShowBlockScale(int chosen, bool playing);
    // The block scale the window shows (or returns to from full screen).
    int ShownBlockScale() const { return shownScale_; }
    // Whether the window fits its screen at a block scale (Small always does).
    bool BlockScaleAllowed(int scale) const;
    // Full screen on or off; off, the window comes back at the place and
    // size it had (its size as far as the screen has room for it).
    void ShowFullScreen(bool fullScreen, bool playing);
    bool FullScreen() const { return fullScreen_.has_value(); }
    // The preview shows the next shape (true) or turns black (false).
    void ShowNextBlock(bool show);
    // The landing preview: dim tiles where a drop would put the falling block
    // (true, drawn while playing) or none (false). While the options' switch
    // is on, every drawing of the falling block moves it.
    void ShowLandingPreview(bool show, bool playing);
    // The tiles' look: a new one rebuilds the block pictures and repaints,
    // once the first block scale has built them.
    void ShowTileLook(tilegen::TileLook look, bool playing);
    // Game > Pause's shortcut: the player's pause key.
    void SetPauseKey(std::uint16_t virtualKey);

    // Menu check marks.
    bool PauseChecked() const;
    void SetSoundEffectsChecked(bool checked);
    void SetMusicChecked(bool checked);

    // GameWindow: what the game shows.
    void DrawBlock(const TBlockRec& block) override;
    void EraseBlock(const TBlockRec& block) override;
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

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool focusNextPrevChild(bool) override { return false; }  // arrows and Tab belong to the game

private:
    void BuildComponents();
    void BuildGroupBoxes();
    void BuildMenu();
    void BuildGameMenu();
    void BuildOptionsMenu();
    void ConnectMenu();
    // Sets the geometry of everything that follows the block scale.
    void PlaceComponents(const MainLayout& layout);
    void GenerateGraphics();
    // Moves the landing preview from the cells shown to these.
    void MoveLandingPreview(const BlockCells& cells, const TBlockRec& block);
    // The room of the window's screen, and what the window adds to its
    // layout there (the frame as it was in the window, also in full screen).
    ScreenRoom Room() const;
    WindowChrome Chrome() const;
    // Greys the block scales that do not fit; asks for the chosen scale
    // again when it shows another than the room allows, or for a new full
    // screen layout on another screen.
    void FollowScreen();
    FullScreenLayout LayoutForThisScreen() const;
    // The cell, the bitmaps' resolution and the look of the area around the
    // well, for the window or full screen; the pictures are dropped.
    void UseCells(int cell, qreal pixelRatio);
    void UseFullScreenLook(bool fullScreen);

    const TOptionsRec& options_;
    const GameState& game_;
    MainFormCommands* commands_ = nullptr;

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
    platform::ImageList BlockGfx{60, 60};
    TileSets Tiles;                            // SmallBlocks, MediumBlocks, LargeBlocks
    platform::ImageList LandingTiles{15, 15};  // the tiles dimmed, for the landing preview
    BlockCells landingShown_;                  // the cells the landing preview stands on

    QMenuBar* MainMenu = nullptr;
    QMenu *MainMenuGame = nullptr, *MainMenuGameNew = nullptr;
    QAction *MainMenuGameNewClassicMode = nullptr, *MainMenuGameNewArcadeMode = nullptr;
    QAction *MainMenuGamePause = nullptr, *MainMenuGameEnd = nullptr, *MainMenuGameSeparator1 = nullptr;
    QAction *MainMenuGameViewHighscores = nullptr, *MainMenuGameSeparator2 = nullptr, *MainMenuGameExit = nullptr;
    QMenu *MainMenuOptions = nullptr, *MainMenuOptionsBlockScale = nullptr;
    QAction* MainMenuOptionsSettings = nullptr;
    QAction *MainMenuOptionsBlockScaleSmall = nullptr, *MainMenuOptionsBlockScaleMedium = nullptr,
            *MainMenuOptionsBlockScaleLarge = nullptr;
    QAction* MainMenuOptionsFullScreen = nullptr;
    QAction *MainMenuOptionsSeparator1 = nullptr, *MainMenuOptionsSoundEffects = nullptr,
            *MainMenuOptionsMusic = nullptr;
    QMenu* MainMenuHelp = nullptr;
    QAction* MainMenuHelpAbout = nullptr;

    bool IsRepeatOfP(const QKeyEvent& event) const;

    bool menuOpen_ = false;  // a menu of the menu bar is open
    // The X server's time of the last release of P; 0 when none is known.
    std::uint64_t pReleasedAt_ = 0;
    unsigned repaintCount_ = 0;  // counts full repaints of the field
    // Where the window's outer corner was when it was closed. Once a window
    // manager has let go of the hidden window, it has no frame any more.
    std::optional<QPoint> closedAt_;
    // The outer corner start-up read, until the first show has placed it.
    std::optional<QPoint> cornerToShowAt_;

    int shownScale_;  // the block scale the window has (or returns to)
    int cell_;        // the edge of a cell in the bitmaps' pixels, as drawn now
    // In full screen: its layout, and the window's frame before it.
    std::optional<FullScreenLayout> fullScreen_;
    QRect windowedFrame_;
    QMargins lastFrame_;  // the window manager's frame, in device pixels, as last seen
    // The steps of the smooth removal's current row: the picture moves by a
    // share of its cell at each.
    int scrollSteps_ = 0;
    ScreenWatch* screenWatch_ = nullptr;
    QPalette facePalette_;
};

}  // namespace kelmaro
