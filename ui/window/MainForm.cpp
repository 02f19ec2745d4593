#include "ui/window/MainForm.h"

#include "kelmaro/Version.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <string>

#include "game/BlockShapes.h"
#include "game/LandingPlace.h"
#include "game/Playfield.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/Keys.h"
#include "platform/VirtualKeys.h"
#include "ui/widgets/Bevel.h"
#include "ui/widgets/CaptionFit.h"
#include "ui/widgets/GroupBox.h"
#include "ui/window/FramePlacement.h"
#include "ui/window/FullScreenWindow.h"
#include "ui/window/MainFormCommands.h"
#include "ui/window/MainLayout.h"
#include "ui/window/ReachablePlace.h"
#include "ui/window/ScreenWatch.h"

namespace kelmaro {

namespace {

constexpr int DesignScale = SmallBlockScale;
constexpr int InfoFontPixels = 27;

// Two full-screen layouts alike: for the same area and the same tile size.
bool SameFullScreen(const FullScreenLayout& a, const FullScreenLayout& b) {
    return a.Layout.Client == b.Layout.Client && a.TilePixels == b.TilePixels && a.Cell == b.Cell;
}

// Around the well in full screen: black, with light texts and grey frames.
QPalette FullScreenPalette(QPalette palette) {
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Light, QColor(128, 128, 128));
    palette.setColor(QPalette::Dark, QColor(64, 64, 64));
    return palette;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, int left, int top, int width,
                  Qt::Alignment align) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(align | Qt::AlignTop);
    label->setGeometry(left, top, width, 13);
    return label;
}

QAction* MakeItem(QMenu* menu, const char* name, const QString& caption) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    return action;
}

QAction* MakeSeparator(QMenu* menu, const char* name) {
    QAction* action = menu->addSeparator();
    action->setObjectName(QLatin1String(name));
    return action;
}

QMenu* MakeMenu(QMenuBar* bar, const char* name, const QString& caption) {
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(QLatin1String(name));
    return menu;
}

// A text of the game's over the well ("Game Over", "Paused", GameWindow.h)
// in the player's language; the countdown's digits are the same in each.
QString InfoText(std::string_view text) {
    return QCoreApplication::translate(GameOverInfo.Context, std::string(text).c_str());
}

// Runs a menu command as the design's menu would: a check mark changes only
// when the handler sets it, and an error inside is shown, not thrown.
void ConnectClick(QAction* item, std::function<void()> handler) {
    QObject::connect(item, &QAction::triggered, item, [item, handler = std::move(handler)] {
        if (item->isCheckable()) item->setChecked(!item->isChecked());
        platform::RunHandler(handler);
    });
}

}  // namespace

TMainForm::TMainForm(const TOptionsRec& options, const GameState& game)
    : options_(options), game_(game), shownScale_(DesignScale), cell_(DesignScale) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral(KELMARO_TITLE));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFont(platform::DialogFont(11));
    setFocusPolicy(Qt::StrongFocus);
    // The art is built into the program, so only a broken build lacks it: the
    // game still runs, with the blocks of a missing set left blank.
    if (const Result<void> art = Tiles.Load(); !art) platform::ShowFailure(art.Error());
    BuildComponents();
    BuildMenu();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    move(190, 101);
    screenWatch_ = new ScreenWatch(*this, [this] { FollowScreen(); });
}

TMainForm::~TMainForm() = default;

void TMainForm::BuildComponents() {
    Client = new QWidget(this);
    Client->setObjectName(QStringLiteral("Client"));
    setCentralWidget(Client);
    // The system's button-face colour behind everything.
    QPalette face = Client->palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    Client->setPalette(face);
    Client->setAutoFillBackground(true);
    setPalette(face);
    facePalette_ = face;

    // Laid in design order: later components lie above earlier ones.
    BevelNext = new Bevel(Client);
    BevelNext->setObjectName(QStringLiteral("BevelNext"));
    ImgNext = new platform::ImageControl(Client);
    ImgNext->setObjectName(QStringLiteral("ImgNext"));
    BevelPlayfield = new Bevel(Client);
    BevelPlayfield->setObjectName(QStringLiteral("BevelPlayfield"));
    ImgPlayfield = new platform::ImageControl(Client);
    ImgPlayfield->setObjectName(QStringLiteral("ImgPlayfield"));
    BevelMenu = new Bevel(Client);
    BevelMenu->setObjectName(QStringLiteral("BevelMenu"));

    LabelInfo = new QLabel(InfoText(GameOverInfo.English), Client);
    LabelInfo->setObjectName(QStringLiteral("LabelInfo"));
    LabelInfo->setTextFormat(Qt::PlainText);
    LabelInfo->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    LabelInfo->setFont(platform::ArialFont(27));
    LabelInfo->setAttribute(Qt::WA_TranslucentBackground);
    LabelInfo->setAutoFillBackground(false);
    QPalette white = LabelInfo->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    LabelInfo->setPalette(white);
    LabelInfo->hide();

    BuildGroupBoxes();
    // The design's layout is the one for the small scale.
    PlaceComponents(LayoutForScale(DesignScale));
}

void TMainForm::BuildGroupBoxes() {
    //: The caption of the box of the running game's score, lines and level, at most 89 pixels; keep the spaces at
    //: the ends.
    GBoxGame = new GroupBox(tr(" Game "), Client);
    GBoxGame->setObjectName(QStringLiteral("GBoxGame"));
    const auto right = Qt::AlignRight, left = Qt::AlignLeft;
    // The three captions end on one line, before their values: each may grow
    // to the left as far as the box's frame.
    //: The running game's points, before the number. At most 36 pixels (some 6 characters).
    LabelScore = MakeLabel(GBoxGame, "LabelScore", tr("Score:"), 10, 16, 31, right);
    //: The rows the running game has removed, before the number. At most 36 pixels (some 6 characters).
    LabelLines = MakeLabel(GBoxGame, "LabelLines", tr("Lines:"), 8, 32, 33, right);
    //: The running game's level (1 to 10), before the number. At most 36 pixels (some 6 characters).
    LabelLevel = MakeLabel(GBoxGame, "LabelLevel", tr("Level:"), 8, 48, 33, right);
    for (QLabel* caption : {LabelScore, LabelLines, LabelLevel}) WidenToShowCaption(caption);
    LabelScoreVal = MakeLabel(GBoxGame, "LabelScoreVal", "0", 48, 16, 49, right);
    LabelLinesVal = MakeLabel(GBoxGame, "LabelLinesVal", "0", 48, 32, 49, right);
    LabelLevelVal = MakeLabel(GBoxGame, "LabelLevelVal", "0", 48, 48, 49, right);

    //: The caption of the box of the points each event earns at the current level, at most 89 pixels; keep the
    //: spaces at the ends.
    GBoxScoring = new GroupBox(tr(" Scoring "), Client);
    GBoxScoring->setObjectName(QStringLiteral("GBoxScoring"));
    // Each caption is followed by its points, right-aligned at the box's
    // right edge: at level 10, 50 for a block and 250, 750, 1500 and 2500 for
    // one to four rows.
    const QString captions[5] = {
        //: The points for a block that lands, at most 74 pixels (some 13 characters).
        tr("Place a block:"),
        //: The points for removing (zapping) one full row at once, at most 68 pixels (some 12 characters).
        tr("Zap 1 line:"),
        //: The points for removing two full rows at once, at most 68 pixels (some 12 characters).
        tr("Zap 2 lines:"),
        //: The points for removing three full rows at once, at most 62 pixels (some 11 characters).
        tr("Zap 3 lines:"),
        //: The points for removing four full rows at once, at most 62 pixels (some 11 characters).
        tr("Zap 4 lines:"),
    };
    for (int i = 0; i < 5; ++i) {
        const int top = 16 + 16 * i;
        const std::string name = "LabelScoring" + std::to_string(i + 1);
        LabelScoring[i] = MakeLabel(GBoxScoring, name.c_str(), captions[i], 8, top, 0, left);
        LabelScoring[i]->adjustSize();  // sized to its text
        LabelScoring[i]->setFixedHeight(13);
        LabelScoringVal[i] = MakeLabel(GBoxScoring, (name + "Val").c_str(), "0", 72, top, 25, right);
    }
}

void TMainForm::PlaceComponents(const MainLayout& layout) {
    BevelPlayfield->setGeometry(layout.BevelPlayfield);
    ImgPlayfield->setGeometry(layout.ImgPlayfield);
    BevelNext->setGeometry(layout.BevelNext);
    ImgNext->setGeometry(layout.ImgNext);
    LabelInfo->setGeometry(layout.LabelInfo);
    GBoxGame->setGeometry(layout.GBoxGame);
    GBoxScoring->setGeometry(layout.GBoxScoring);
    BevelMenu->setGeometry(0, 0, layout.Client.width(), 2);
    // In full screen the window's size is the screen's, whatever the layout asks.
    if (fullScreen_) {
        Client->setMinimumSize(0, 0);
        Client->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        Client->setFixedSize(layout.Client);
    }
}

void TMainForm::BuildMenu() {
    MainMenu = menuBar();
    MainMenu->setObjectName(QStringLiteral("MainMenu"));
    MainMenu->setNativeMenuBar(false);
    BuildGameMenu();
    BuildOptionsMenu();
    //: The third menu of the menu bar. The three menus share 297 pixels; & marks the access key, which must
    //: differ from the other two menus'.
    MainMenuHelp = MakeMenu(MainMenu, "MainMenuHelp", tr("&Help"));
    //: Opens the About dialog (the game's credits). In the Help menu.
    MainMenuHelpAbout = MakeItem(MainMenuHelp, "MainMenuHelpAbout", tr("&About..."));

    // Shortcuts work wherever the focus is in the window.
    for (QAction* a :
         {MainMenuGameNewClassicMode, MainMenuGameNewArcadeMode, MainMenuGamePause, MainMenuOptionsFullScreen})
        a->setShortcutContext(Qt::WindowShortcut);
    addActions({MainMenuGameNewClassicMode, MainMenuGameNewArcadeMode, MainMenuGamePause, MainMenuOptionsFullScreen});
    ConnectMenu();
}

void TMainForm::BuildGameMenu() {
    // In each menu, every item's access key (&) differs from the others'.
    //: The first menu of the menu bar. The three menus share 297 pixels; & marks the access key, which must
    //: differ from the other two menus'.
    MainMenuGame = MakeMenu(MainMenu, "MainMenuGame", tr("&Game"));
    //: The Game menu's submenu that starts a new game, in one of its modes. & marks the access key: in the Game
    //: menu (New, Pause, End, View Highscores, Exit) no two items share one.
    MainMenuGameNew = MainMenuGame->addMenu(tr("&New"));
    MainMenuGameNew->setObjectName(QStringLiteral("MainMenuGameNew"));
    //: Starts a new game as the game was designed (F1). Under New; its access key (&) differs from Arcade mode's.
    MainMenuGameNewClassicMode = MakeItem(MainMenuGameNew, "MainMenuGameNewClassicMode", tr("&Classic mode"));
    MainMenuGameNewClassicMode->setShortcut(QKeySequence(Qt::Key_F1));
    //: A second game mode that the game does not have yet, always greyed (F2). Under New; its access key (&)
    //: differs from Classic mode's.
    MainMenuGameNewArcadeMode = MakeItem(MainMenuGameNew, "MainMenuGameNewArcadeMode", tr("&Arcade mode"));
    MainMenuGameNewArcadeMode->setShortcut(QKeySequence(Qt::Key_F2));
    MainMenuGameNewArcadeMode->setEnabled(false);
    //: Pauses the running game, and resumes it when checked; its shortcut stays the key P in every language. In the
    //: Game menu, whose items' access keys (&) all differ.
    MainMenuGamePause = MakeItem(MainMenuGame, "MainMenuGamePause", tr("&Pause"));
    MainMenuGamePause->setShortcut(QKeySequence(Qt::Key_P));
    // Each press toggles the pause once: a held P's repeats would flip it
    // back and forth.
    MainMenuGamePause->setAutoRepeat(false);
    MainMenuGamePause->setCheckable(true);
    MainMenuGamePause->setEnabled(false);
    //: Ends the running game at once, as if it were over (its score may still enter the highscores). In the Game
    //: menu, whose items' access keys (&) all differ.
    MainMenuGameEnd = MakeItem(MainMenuGame, "MainMenuGameEnd", tr("&End"));
    MainMenuGameEnd->setEnabled(false);
    MainMenuGameSeparator1 = MakeSeparator(MainMenuGame, "MainMenuGameSeparator1");
    //: Opens the table of the ten best games. In the Game menu, whose items' access keys (&) all differ.
    MainMenuGameViewHighscores = MakeItem(MainMenuGame, "MainMenuGameViewHighscores", tr("View &Highscores"));
    MainMenuGameSeparator2 = MakeSeparator(MainMenuGame, "MainMenuGameSeparator2");
    //: Closes the game's window and ends the program. In the Game menu, whose items' access keys (&) all differ.
    MainMenuGameExit = MakeItem(MainMenuGame, "MainMenuGameExit", tr("E&xit"));
}

void TMainForm::BuildOptionsMenu() {
    //: The second menu of the menu bar. The three menus share 297 pixels; & marks the access key, which must
    //: differ from the other two menus'.
    MainMenuOptions = MakeMenu(MainMenu, "MainMenuOptions", tr("&Options"));
    //: Opens the settings dialog. In the Options menu (Settings, Block Scale, Full screen, Sound Effects, Music),
    //: whose items' access keys (&) all differ.
    MainMenuOptionsSettings = MakeItem(MainMenuOptions, "MainMenuOptionsSettings", tr("&Settings..."));
    //: The Options menu's submenu of the three sizes of the blocks on the screen. In the Options menu, whose
    //: items' access keys (&) all differ.
    MainMenuOptionsBlockScale = MainMenuOptions->addMenu(tr("&Block Scale"));
    MainMenuOptionsBlockScale->setObjectName(QStringLiteral("MainMenuOptionsBlockScale"));
    //: The small blocks (15 pixels), and the screen size they suit. Under Block Scale, whose three access keys (&)
    //: differ.
    MainMenuOptionsBlockScaleSmall =
        MakeItem(MainMenuOptionsBlockScale, "MainMenuOptionsBlockScaleSmall", tr("&Small (640 x 480)"));
    //: The medium blocks (20 pixels), and the screen size they suit. Under Block Scale, whose three access keys (&)
    //: differ.
    MainMenuOptionsBlockScaleMedium =
        MakeItem(MainMenuOptionsBlockScale, "MainMenuOptionsBlockScaleMedium", tr("&Medium (800 x 600)"));
    //: The large blocks (27 pixels), and the screen size they suit. Under Block Scale, whose three access keys (&)
    //: differ.
    MainMenuOptionsBlockScaleLarge =
        MakeItem(MainMenuOptionsBlockScale, "MainMenuOptionsBlockScaleLarge", tr("&Large (1024 x 768)"));
    auto* scaleGroup = new QActionGroup(this);
    for (QAction* a :
         {MainMenuOptionsBlockScaleSmall, MainMenuOptionsBlockScaleMedium, MainMenuOptionsBlockScaleLarge}) {
        a->setCheckable(true);
        scaleGroup->addAction(a);
    }
    MainMenuOptionsBlockScaleSmall->setChecked(true);
    //: Shows the game over the whole screen, and back in its window when checked (F11). In the Options menu, whose
    //: items' access keys (&) all differ.
    MainMenuOptionsFullScreen = MakeItem(MainMenuOptions, "MainMenuOptionsFullScreen", tr("&Full screen"));
    MainMenuOptionsFullScreen->setShortcut(QKeySequence(Qt::Key_F11));
    MainMenuOptionsFullScreen->setCheckable(true);
    MainMenuOptionsSeparator1 = MakeSeparator(MainMenuOptions, "MainMenuOptionsSeparator1");
    //: Switches the sound effects on and off (checked: on). In the Options menu, whose items' access keys (&) all
    //: differ.
    MainMenuOptionsSoundEffects = MakeItem(MainMenuOptions, "MainMenuOptionsSoundEffects", tr("Sound &Effects"));
    MainMenuOptionsSoundEffects->setCheckable(true);
    MainMenuOptionsSoundEffects->setChecked(true);
    //: Switches the game's music on and off (checked: on). In the Options menu, whose items' access keys (&) all
    //: differ.
    MainMenuOptionsMusic = MakeItem(MainMenuOptions, "MainMenuOptionsMusic", tr("&Music"));
    MainMenuOptionsMusic->setCheckable(true);  // enabled: the game has its own theme
}

void TMainForm::ConnectMenu() {
    // The menu bar is reported open from its first menu's opening until a
    // menu closes (switching from one menu to the next closes one first).
    for (QMenu* menu : {MainMenuGame, MainMenuOptions, MainMenuHelp}) {
        connect(menu, &QMenu::aboutToShow, this, [this] {
            if (menuOpen_ || !commands_) return;
            menuOpen_ = true;
            commands_->MenuBarOpened();
        });
        connect(menu, &QMenu::aboutToHide, this, [this] {
            if (!menuOpen_ || !commands_) return;
            menuOpen_ = false;
            commands_->MenuBarClosed();
        });
    }
    // Each item reports its command under the design's handler name.
    using Command = void (*)(MainFormCommands&);
    const auto report = [this](QAction* item, Command command) {
        ConnectClick(item, [this, command] {
            if (commands_) command(*commands_);
        });
    };
    report(MainMenuGameNewClassicMode, [](MainFormCommands& c) { c.MainMenuGameNewClassicModeClick(); });
    report(MainMenuGamePause, [](MainFormCommands& c) { c.MainMenuGamePauseClick(); });
    report(MainMenuGameEnd, [](MainFormCommands& c) { c.MainMenuGameEndClick(); });
    report(MainMenuGameViewHighscores, [](MainFormCommands& c) { c.MainMenuGameViewHighscoresClick(); });
    report(MainMenuGameExit, [](MainFormCommands& c) { c.MainMenuGameExitClick(); });
    report(MainMenuOptionsSettings, [](MainFormCommands& c) { c.MainMenuOptionsSettingsClick(); });
    report(MainMenuOptionsBlockScaleSmall, [](MainFormCommands& c) { c.MainMenuOptionsBlockScaleSmallClick(); });
    report(MainMenuOptionsBlockScaleMedium, [](MainFormCommands& c) { c.MainMenuOptionsBlockScaleMediumClick(); });
    report(MainMenuOptionsBlockScaleLarge, [](MainFormCommands& c) { c.MainMenuOptionsBlockScaleLargeClick(); });
    report(MainMenuOptionsFullScreen, [](MainFormCommands& c) { c.MainMenuOptionsFullScreenClick(); });
    report(MainMenuOptionsSoundEffects, [](MainFormCommands& c) { c.MainMenuOptionsSoundEffectsClick(); });
    report(MainMenuOptionsMusic, [](MainFormCommands& c) { c.MainMenuOptionsMusicClick(); });
    report(MainMenuHelpAbout, [](MainFormCommands& c) { c.MainMenuHelpAboutClick(); });
}

void TMainForm::GenerateGraphics() {
    const platform::ImageList* tiles = Tiles.ForCellSize(cell_);
    kelmaro::GenerateGraphics(BlockGfx, tiles, cell_);
    GenerateLandingTiles(LandingTiles, tiles, cell_);
}

void TMainForm::RedrawGraphics(bool playing) {
    ++repaintCount_;
    const int s = cell_;
    PlaceComponents(fullScreen_ ? fullScreen_->Layout : LayoutForScale(shownScale_));

    platform::Canvas& field = ImgPlayfield->GetCanvas();
    field.SetBrushColor(Qt::black);
    field.FillRect({0, 0, WellColumns * s, WellRows * s});
    ClearNextBlock(*ImgNext);

    const TPlayfield& grid = game_.Playfield;
    for (int row = 0; row <= LastInteriorRow; ++row)
        for (int col = FirstInteriorColumn; col <= LastInteriorColumn; ++col)
            if (grid[col][row] != EmptyCell) DrawSettledCell(field, Tiles.ForCellSize(s), s, col, row, grid[col][row]);

    landingShown_ = {};  // painted over: the block's drawing shows it again
    if (playing) {
        if (!game_.Block.Placed) DrawBlock(game_.Block);
        if (options_.NextBlock) DrawNextBlock(game_.Block);
    }
    ImgPlayfield->update();
    ImgNext->update();
}

void TMainForm::ShowBlockScale(int chosen, bool playing) {
    const QRect frameBefore = OuterFrame(*this);
    const int scale = BlockScaleToShow(chosen, Room(), Chrome());
    QAction* item = scale == SmallBlockScale    ? MainMenuOptionsBlockScaleSmall
                    : scale == MediumBlockScale ? MainMenuOptionsBlockScaleMedium
                                                : MainMenuOptionsBlockScaleLarge;
    item->setChecked(true);  // the radio group clears the other two
    shownScale_ = scale;
    if (fullScreen_) {
        // Another screen (or another size or factor of it) gets a layout of its own.
        const FullScreenLayout here = LayoutForThisScreen();
        if (SameFullScreen(here, *fullScreen_)) return;
        fullScreen_ = here;
        UseCells(here.TilePixels, qreal(here.TilePixels) / here.Cell);
        GenerateGraphics();
        RedrawGraphics(playing);
        return;
    }
    UseCells(scale, 1);
    // Choosing the scale shown already keeps its pictures.
    if (BlockGfx.Count() != ShapeCount * RotationCount || BlockGfx.Width() != BoxSize * scale) GenerateGraphics();
    RedrawGraphics(playing);
    // A larger window stays on its screen; at start-up the first show places it.
    if (isVisible()) KeepGrownWindowOnScreen(*this, frameBefore);
}

void TMainForm::UseCells(int cell, qreal pixelRatio) {
    cell_ = cell;
    for (platform::ImageControl* image : {ImgPlayfield, ImgNext}) {
        image->SetPixelRatio(pixelRatio);
        image->ClearPicture();
    }
}

void TMainForm::ShowFullScreen(bool fullScreen, bool playing) {
    if (fullScreen == FullScreen()) return;
    MainMenuOptionsFullScreen->setChecked(fullScreen);
    if (fullScreen) {
        windowedFrame_ = OuterFrame(*this);
        lastFrame_ = Chrome().Frame;
        fullScreen_ = LayoutForThisScreen();
        // Escape leaves full screen too, as it does in most programs.
        MainMenuOptionsFullScreen->setShortcuts({QKeySequence(Qt::Key_F11), QKeySequence(Qt::Key_Escape)});
        UseFullScreenLook(true);
        UseCells(fullScreen_->TilePixels, qreal(fullScreen_->TilePixels) / fullScreen_->Cell);
        GenerateGraphics();
        RedrawGraphics(playing);
        EnterFullScreen(*this);
        return;
    }
    fullScreen_.reset();
    MainMenuOptionsFullScreen->setShortcuts({QKeySequence(Qt::Key_F11)});
    LeaveFullScreen(*this);
    UseFullScreenLook(false);
    // The size it had, unless the screen it comes back on has no room for it.
    ShowBlockScale(options_.BlockScale, playing);
    ReturnToPlace(*this, windowedFrame_.topLeft());
}

void TMainForm::UseFullScreenLook(bool fullScreen) {
    Client->setPalette(fullScreen ? FullScreenPalette(facePalette_) : facePalette_);
    LabelInfo->setFont(platform::ArialFont(fullScreen ? fullScreen_->InfoFont : InfoFontPixels));
}

FullScreenLayout TMainForm::LayoutForThisScreen() const {
    const QScreen* where = screen();
    const QSize size = where ? where->geometry().size() : QSize(1024, 768);
    return LayoutForFullScreen(size, MainMenu->sizeHint().height(), where ? where->devicePixelRatio() : 1.0);
}

ScreenRoom TMainForm::Room() const {
    if (const QScreen* where = screen()) return RoomOnScreen(*where);
    return {QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX), 1};
}

WindowChrome TMainForm::Chrome() const {
    WindowChrome chrome{MainMenu->sizeHint().height(), lastFrame_};
    // Known once the window manager has framed the shown window; in full
    // screen the window has none, and the one it will have again counts.
    const QWindow* handle = windowHandle();
    if (fullScreen_ || !handle || !isVisible()) return chrome;
    const QMargins m = handle->frameMargins();
    const qreal f = handle->devicePixelRatio();
    chrome.Frame = QMargins(qRound(m.left() * f), qRound(m.top() * f), qRound(m.right() * f), qRound(m.bottom() * f));
    return chrome;
}

bool TMainForm::BlockScaleAllowed(int scale) const { return AllowedBlockScales(Room(), Chrome()).Allows(scale); }

void TMainForm::FollowScreen() {
    const WindowChrome chrome = Chrome();
    if (!fullScreen_) lastFrame_ = chrome.Frame;
    const ScreenRoom room = Room();
    const BlockScaleChoice allowed = AllowedBlockScales(room, chrome);
    MainMenuOptionsBlockScaleMedium->setEnabled(allowed.Medium);
    MainMenuOptionsBlockScaleLarge->setEnabled(allowed.Large);
    if (!commands_ || !isVisible()) return;
    const bool newRoom = fullScreen_ ? !SameFullScreen(LayoutForThisScreen(), *fullScreen_)
                                     : BlockScaleToShow(options_.BlockScale, room, chrome) != shownScale_;
    if (newRoom) platform::RunHandler([this] { commands_->FormScreenChanged(); });
}

void TMainForm::ShowNextBlock(bool show) {
    if (show)
        DrawNextBlock(game_.Block);
    else
        ClearNextBlock(*ImgNext);
    ImgNext->update();
}

void TMainForm::ShowLandingPreview(bool show, bool playing) {
    const bool falling = playing && !game_.Block.Placed;
    MoveLandingPreview(show && falling ? LandingCells(game_.Playfield, game_.Block) : BlockCells{}, game_.Block);
    ImgPlayfield->Refresh();
}

void TMainForm::ShowTileLook(tilegen::TileLook look, bool playing) {
    if (Tiles.Look() == look) return;
    Tiles.SetLook(look);
    if (BlockGfx.Count() == 0) return;  // start-up: the block scale builds them
    GenerateGraphics();
    RedrawGraphics(playing);
}

void TMainForm::SetPauseKey(std::uint16_t virtualKey) {
    MainMenuGamePause->setShortcut(QKeySequence(platform::QtKeyFromVirtualKey(virtualKey)));
}

void TMainForm::DrawBlock(const TBlockRec& block) {
    kelmaro::DrawBlock(ImgPlayfield->GetCanvas(), BlockGfx, block, cell_);
    if (options_.LandingPreview) MoveLandingPreview(LandingCells(game_.Playfield, block), block);
}

void TMainForm::MoveLandingPreview(const BlockCells& cells, const TBlockRec& block) {
    const LandingRedraw redraw = LandingRedrawFor(landingShown_, cells, block, game_.Playfield);
    RedrawLandingCells(ImgPlayfield->GetCanvas(), LandingTiles, cell_, redraw.Clear, redraw.Draw, block.Shape);
    landingShown_ = cells;
}

void TMainForm::EraseBlock(const TBlockRec& block) { kelmaro::EraseBlock(ImgPlayfield->GetCanvas(), block, cell_); }

void TMainForm::ClearField() {
    landingShown_ = {};
    platform::Canvas& field = ImgPlayfield->GetCanvas();
    field.SetBrushColor(Qt::black);
    field.FillRect(field.ClipRect());
}

void TMainForm::ShowField() { ImgPlayfield->Refresh(); }

void TMainForm::ScrollFieldPixel(int row, int k) {
    // A row takes the chosen block scale's steps, one pixel each where the
    // cell shown is that size; a cell of another size moves by its share of
    // the cell at each step, so that the removal takes its usual time.
    if (k == 1) scrollSteps_ = options_.BlockScale;
    const int steps = std::max(scrollSteps_, 1), s = cell_;
    const int before = std::min(k - 1, steps) * s / steps, after = std::min(k, steps) * s / steps;
    if (after == before) return;
    const int w = WellColumns * s;
    // The part above the removed row, already `before` pixels down, moves to `after`.
    platform::Canvas& canvas = ImgPlayfield->GetCanvas();
    canvas.CopyRect({0, after, w, row * s + after}, {0, before, w, row * s + before});
    canvas.SetBrushColor(Qt::black);
    canvas.FillRect({0, before, w, after});
}

void TMainForm::ScrollFieldRow(int row) {
    const int s = cell_;
    const int w = WellColumns * s;
    platform::Canvas& canvas = ImgPlayfield->GetCanvas();
    canvas.CopyRect({0, s, w, (row + 1) * s}, {0, 0, w, row * s});
    canvas.SetBrushColor(Qt::black);
    canvas.FillRect({0, 0, w, s});
}

void TMainForm::DrawNextBlock(const TBlockRec& block) { kelmaro::DrawNextBlock(*ImgNext, BlockGfx, block); }

void TMainForm::ShowInfo(std::string_view text) {
    LabelInfo->setText(InfoText(text));
    LabelInfo->show();
}

void TMainForm::HideInfo() { LabelInfo->hide(); }

void TMainForm::ShowScore(std::int32_t score, std::int32_t lines) {
    LabelScoreVal->setText(QString::number(score));
    LabelLinesVal->setText(QString::number(lines));
}

void TMainForm::ShowLevel(std::int32_t level, std::int32_t placePoints, const std::int32_t (&rowPoints)[4]) {
    LabelLevelVal->setText(QString::number(level));
    LabelScoringVal[0]->setText(QString::number(placePoints));
    for (int rows = 1; rows <= 4; ++rows) LabelScoringVal[rows]->setText(QString::number(rowPoints[rows - 1]));
}

bool TMainForm::PauseChecked() const { return MainMenuGamePause->isChecked(); }
void TMainForm::SetPauseChecked(bool checked) { MainMenuGamePause->setChecked(checked); }

void TMainForm::EnableGameItems(bool enabled) {
    MainMenuGamePause->setEnabled(enabled);
    MainMenuGameEnd->setEnabled(enabled);
}

void TMainForm::SetSoundEffectsChecked(bool checked) { MainMenuOptionsSoundEffects->setChecked(checked); }
void TMainForm::SetMusicChecked(bool checked) { MainMenuOptionsMusic->setChecked(checked); }

// P toggles the pause once per press; the game's other keys act at every
// repeat of a held key. Qt marks a repeat as such when it finds the X
// server's repeated release and press together; on a busy machine the press
// may come a moment later, and then only their one time tells them from two
// presses (nobody lets go of a key and presses it again in the same
// millisecond). Events of a time of 0 carry no time at all.
bool TMainForm::IsRepeatOfP(const QKeyEvent& event) const {
    if (platform::VirtualKeyFromQt(event.key()) != platform::VK_P) return false;
    return event.isAutoRepeat() || (pReleasedAt_ != 0 && event.timestamp() == pReleasedAt_);
}

bool TMainForm::event(QEvent* event) {
    // The Pause item's shortcut is tried before the key reaches the window:
    // taking the repeat here keeps it from the menu too.
    if (event->type() == QEvent::ShortcutOverride && IsRepeatOfP(*static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QMainWindow::event(event);
}

void TMainForm::keyPressEvent(QKeyEvent* event) {
    const std::uint16_t key = platform::VirtualKeyFromQt(event->key());
    if (key == 0 || !commands_) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    if (IsRepeatOfP(*event)) return;  // P with Shift or Ctrl, past the shortcut
    platform::RunHandler([&] { commands_->FormKeyDown(key); });
}

void TMainForm::keyReleaseEvent(QKeyEvent* event) {
    if (platform::VirtualKeyFromQt(event->key()) == platform::VK_P) pReleasedAt_ = event->timestamp();
    QMainWindow::keyReleaseEvent(event);
}

void TMainForm::PlaceAtStart(QPoint corner) {
    move(corner);
    cornerToShowAt_ = corner;
}

QPoint TMainForm::LastCorner() const {
    // Full screen ends with the program: the window's own place is kept.
    if (fullScreen_) return windowedFrame_.topLeft();
    return isVisible() ? OuterCorner(*this) : closedAt_.value_or(OuterCorner(*this));
}

void TMainForm::setVisible(bool visible) {
    // The first show brings the frame's corner to the place start-up read,
    // also where a window manager frames the window only after it is mapped.
    const bool firstShow = visible && cornerToShowAt_.has_value();
    std::function<void()> whenFramed;
    if (firstShow) {
        // A saved place that leaves the title bar out of reach moves onto a
        // screen; once the frame is known, the whole window fits there.
        const QPoint corner = ReachableStartCorner(*this, *cornerToShowAt_);
        if (corner != *cornerToShowAt_)
            whenFramed = [this] { KeepGrownWindowOnScreen(*this, QRect(OuterCorner(*this), size())); };
        cornerToShowAt_ = corner;
        move(corner);
        PrepareFramePlacement(*this, corner);
    }
    QMainWindow::setVisible(visible);
    if (firstShow) {
        WatchFramePlacement(*this, *cornerToShowAt_, std::move(whenFramed));
        cornerToShowAt_.reset();
    }
}

// Closing is never refused; a running game ends at the end of its step.
void TMainForm::closeEvent(QCloseEvent* event) {
    if (commands_) platform::RunHandler([this] { commands_->FormCloseQuery(); });
    // An end request closes the window again after the player has; only the
    // close of the shown window tells where it stood.
    if (isVisible()) closedAt_ = LastCorner();
    event->accept();
}

void TMainForm::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // The window manager took full screen away (its own key, or it refused).
    if (event->type() == QEvent::WindowStateChange && fullScreen_ && !(windowState() & Qt::WindowFullScreen) &&
        commands_)
        platform::RunHandler([this] { commands_->MainMenuOptionsFullScreenClick(); });
}

}  // namespace kelmaro
