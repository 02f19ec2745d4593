#include "ui/window/MainForm.h"

#include "kelmaro/Version.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>

#include "game/BlockShapes.h"
#include "game/Playfield.h"
#include "highscores/HighscoreTable.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/Keys.h"
#include "platform/Random.h"
#include "settings/Options.h"
#include "settings/SettingsFile.h"
#include "sound/SoundMenu.h"
#include "sound/Sounds.h"
#include "ui/dialogs/AboutForm.h"
#include "ui/dialogs/HighscoreEntry.h"
#include "ui/dialogs/OptionsForm.h"
#include "ui/widgets/Bevel.h"
#include "ui/widgets/CaptionFit.h"
#include "ui/widgets/GroupBox.h"
#include "ui/window/FramePlacement.h"
#include "ui/window/MainLayout.h"
#include "ui/window/ReachablePlace.h"

namespace kelmaro {

namespace {

constexpr int DesignScale = SmallBlockScale;

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, int left, int top, int width,
                  Qt::Alignment align) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(align | Qt::AlignTop);
    label->setGeometry(left, top, width, 13);
    return label;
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

TMainForm::TMainForm(GameContext& context) : MediaPlayer1(context.Audio), context_(context) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral(KELMARO_TITLE));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFont(platform::DialogFont(11));
    setFocusPolicy(Qt::StrongFocus);
    // The art is built into the program, so only a broken build lacks it: the
    // game still runs, with the blocks of a missing set left blank.
    if (!Tiles.Load()) qWarning("Kelmaro: tile art is missing from the program; blocks of that size stay blank");
    BuildComponents();
    BuildMenu();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    move(190, 101);
}

TMainForm::~TMainForm() {
    platform::RunHandler([this] { FormDestroy(); });
}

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

    LabelInfo = new QLabel(QStringLiteral("Game Over"), Client);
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

    GBoxGame = new GroupBox(QStringLiteral(" Game "), Client);
    GBoxGame->setObjectName(QStringLiteral("GBoxGame"));
    const auto right = Qt::AlignRight, left = Qt::AlignLeft;
    LabelScore = MakeLabel(GBoxGame, "LabelScore", "Score:", 10, 16, 31, right);
    WidenToShowCaption(LabelScore);  // ends where "Lines:" and "Level:" end
    LabelLines = MakeLabel(GBoxGame, "LabelLines", "Lines:", 8, 32, 33, right);
    LabelLevel = MakeLabel(GBoxGame, "LabelLevel", "Level:", 8, 48, 33, right);
    LabelScoreVal = MakeLabel(GBoxGame, "LabelScoreVal", "0", 48, 16, 49, right);
    LabelLinesVal = MakeLabel(GBoxGame, "LabelLinesVal", "0", 48, 32, 49, right);
    LabelLevelVal = MakeLabel(GBoxGame, "LabelLevelVal", "0", 48, 48, 49, right);

    GBoxScoring = new GroupBox(QStringLiteral(" Scoring "), Client);
    GBoxScoring->setObjectName(QStringLiteral("GBoxScoring"));
    static const char* const captions[5] = {
        "Place a block:", "Zap 1 line:", "Zap 2 lines:", "Zap 3 lines:", "Zap 4 lines:"};
    for (int i = 0; i < 5; ++i) {
        const int top = 16 + 16 * i;
        const std::string name = "LabelScoring" + std::to_string(i + 1);
        LabelScoring[i] = MakeLabel(GBoxScoring, name.c_str(), captions[i], 8, top, 0, left);
        LabelScoring[i]->adjustSize();  // sized to its text
        LabelScoring[i]->setFixedHeight(13);
        LabelScoringVal[i] = MakeLabel(GBoxScoring, (name + "Val").c_str(), "0", 72, top, 25, right);
    }

    // The design's layout is the one for the small scale.
    PlaceComponents(LayoutForScale(DesignScale));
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
    Client->setFixedSize(layout.Client);
}

void TMainForm::BuildMenu() {
    MainMenu = menuBar();
    MainMenu->setObjectName(QStringLiteral("MainMenu"));
    MainMenu->setNativeMenuBar(false);

    auto item = [](QMenu* menu, const char* name, const QString& caption) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QLatin1String(name));
        return action;
    };
    auto separator = [](QMenu* menu, const char* name) {
        QAction* action = menu->addSeparator();
        action->setObjectName(QLatin1String(name));
        return action;
    };

    MainMenuGame = MainMenu->addMenu(QStringLiteral("&Game"));
    MainMenuGame->setObjectName(QStringLiteral("MainMenuGame"));
    MainMenuGameNew = MainMenuGame->addMenu(QStringLiteral("&New"));
    MainMenuGameNew->setObjectName(QStringLiteral("MainMenuGameNew"));
    MainMenuGameNewClassicMode = item(MainMenuGameNew, "MainMenuGameNewClassicMode", "&Classic mode");
    MainMenuGameNewClassicMode->setShortcut(QKeySequence(Qt::Key_F1));
    MainMenuGameNewArcadeMode = item(MainMenuGameNew, "MainMenuGameNewArcadeMode", "&Arcade mode");
    MainMenuGameNewArcadeMode->setShortcut(QKeySequence(Qt::Key_F2));
    MainMenuGameNewArcadeMode->setEnabled(false);
    MainMenuGamePause = item(MainMenuGame, "MainMenuGamePause", "&Pause");
    MainMenuGamePause->setShortcut(QKeySequence(Qt::Key_P));
    MainMenuGamePause->setCheckable(true);
    MainMenuGamePause->setEnabled(false);
    MainMenuGameEnd = item(MainMenuGame, "MainMenuGameEnd", "&End");
    MainMenuGameEnd->setEnabled(false);
    MainMenuGameSeparator1 = separator(MainMenuGame, "MainMenuGameSeparator1");
    MainMenuGameViewHighscores = item(MainMenuGame, "MainMenuGameViewHighscores", "View &Highscores");
    MainMenuGameSeparator2 = separator(MainMenuGame, "MainMenuGameSeparator2");
    MainMenuGameExit = item(MainMenuGame, "MainMenuGameExit", "E&xit");

    MainMenuOptions = MainMenu->addMenu(QStringLiteral("&Options"));
    MainMenuOptions->setObjectName(QStringLiteral("MainMenuOptions"));
    MainMenuOptionsSettings = item(MainMenuOptions, "MainMenuOptionsSettings", "&Settings...");
    MainMenuOptionsBlockScale = MainMenuOptions->addMenu(QStringLiteral("&Block Scale"));
    MainMenuOptionsBlockScale->setObjectName(QStringLiteral("MainMenuOptionsBlockScale"));
    MainMenuOptionsBlockScaleSmall =
        item(MainMenuOptionsBlockScale, "MainMenuOptionsBlockScaleSmall", "&Small (640 x 480)");
    MainMenuOptionsBlockScaleMedium =
        item(MainMenuOptionsBlockScale, "MainMenuOptionsBlockScaleMedium", "&Medium (800 x 600)");
    MainMenuOptionsBlockScaleLarge =
        item(MainMenuOptionsBlockScale, "MainMenuOptionsBlockScaleLarge", "&Large (1024 x 768)");
    auto* scaleGroup = new QActionGroup(this);
    for (QAction* a :
         {MainMenuOptionsBlockScaleSmall, MainMenuOptionsBlockScaleMedium, MainMenuOptionsBlockScaleLarge}) {
        a->setCheckable(true);
        scaleGroup->addAction(a);
    }
    MainMenuOptionsBlockScaleSmall->setChecked(true);
    MainMenuOptionsSeparator1 = separator(MainMenuOptions, "MainMenuOptionsSeparator1");
    MainMenuOptionsSoundEffects = item(MainMenuOptions, "MainMenuOptionsSoundEffects", "Sound &Effects");
    MainMenuOptionsSoundEffects->setCheckable(true);
    MainMenuOptionsSoundEffects->setChecked(true);
    MainMenuOptionsMusic = item(MainMenuOptions, "MainMenuOptionsMusic", "&Music");
    MainMenuOptionsMusic->setCheckable(true);  // enabled: the game has its own theme

    MainMenuHelp = MainMenu->addMenu(QStringLiteral("&Help"));
    MainMenuHelp->setObjectName(QStringLiteral("MainMenuHelp"));
    MainMenuHelpAbout = item(MainMenuHelp, "MainMenuHelpAbout", "&About...");

    // Shortcuts work wherever the focus is in the window.
    for (QAction* a : {MainMenuGameNewClassicMode, MainMenuGameNewArcadeMode, MainMenuGamePause})
        a->setShortcutContext(Qt::WindowShortcut);
    addActions({MainMenuGameNewClassicMode, MainMenuGameNewArcadeMode, MainMenuGamePause});

    // An open menu holds the game until it closes.
    for (QMenu* menu : {MainMenuGame, MainMenuOptions, MainMenuHelp}) {
        connect(menu, &QMenu::aboutToShow, this, [this] {
            if (menuOpen_) return;
            menuOpen_ = true;
            session_.Hold();
            DriveGame();
        });
        connect(menu, &QMenu::aboutToHide, this, [this] {
            if (!menuOpen_) return;
            menuOpen_ = false;
            session_.Release();
            DriveGame();
        });
    }

    ConnectClick(MainMenuGameNewClassicMode, [this] { MainMenuGameNewClassicModeClick(); });
    ConnectClick(MainMenuGamePause, [this] { MainMenuGamePauseClick(); });
    ConnectClick(MainMenuGameEnd, [this] { MainMenuGameEndClick(); });
    ConnectClick(MainMenuGameExit, [this] { MainMenuGameExitClick(); });
    ConnectClick(MainMenuOptionsBlockScaleSmall, [this] { MainMenuOptionsBlockScaleSmallClick(); });
    ConnectClick(MainMenuOptionsBlockScaleMedium, [this] { MainMenuOptionsBlockScaleMediumClick(); });
    ConnectClick(MainMenuOptionsBlockScaleLarge, [this] { MainMenuOptionsBlockScaleLargeClick(); });
    ConnectClick(MainMenuGameViewHighscores, [this] { MainMenuGameViewHighscoresClick(); });
    ConnectClick(MainMenuOptionsSettings, [this] { MainMenuOptionsSettingsClick(); });
    ConnectClick(MainMenuHelpAbout, [this] { MainMenuHelpAboutClick(); });
    ConnectClick(MainMenuOptionsSoundEffects, [this] { MainMenuOptionsSoundEffectsClick(); });
    ConnectClick(MainMenuOptionsMusic, [this] { MainMenuOptionsMusicClick(); });
}

void TMainForm::FormCreate() {
    FreeSounds(context_.Audio, context_.Sounds);  // the six buffers start empty

    // A first start centres the window for its designed outer size: the menu
    // bar over the client area laid out for the design scale (the scale read
    // below is applied only later). The window manager's frame is not known
    // before the window is mapped, so it is not counted; the position itself
    // is that of the frame's top-left corner, which the first show puts there
    // (setVisible).
    const QSize screen = platform::PrimaryScreenSize();
    const QSize designed = sizeHint();
    const WindowPosition position =
        ReadStartupSettings(context_.Files.SettingsFile,
                            {screen.width(), screen.height(), designed.width(), designed.height()}, context_.Options);
    move(position.Left, position.Top);
    cornerToShowAt_ = QPoint(position.Left, position.Top);

    if (context_.Options.AutoPause) AttachTaskSwitchHandlers(true);
    MainMenuOptionsSoundEffects->setChecked(context_.Options.SoundEnabled);
    MainMenuOptionsMusic->setChecked(context_.Options.MusicEnabled);
    StartSoundAndMusic(MediaPlayer1, context_.Files.AppDir, context_.Options);
    LoadSounds(context_.Options.SoundScheme);
    // The scale read is always one of the menu's three; its menu handler
    // builds the pictures and the layout, once.
    ApplyBlockScale(context_.Options.BlockScale);
    LoadHighscores(context_.Highscores, context_.Files.HighscoreFile);
}

void TMainForm::FormDestroy() {
    AttachTaskSwitchHandlers(false);  // nothing may call into a window that is going
    FreeSounds(context_.Audio, context_.Sounds);
    const QPoint corner = isVisible() ? OuterCorner(*this) : closedAt_.value_or(OuterCorner(*this));
    WriteShutdownSettings(context_.Files.SettingsFile, {corner.x(), corner.y()}, context_.Options,
                          context_.Writability);
}

void TMainForm::AttachTaskSwitchHandlers(bool attach) {
    if (attach)
        context_.Activation.SetHandlers([this] { AppActivate(); }, [this] { AppDeactivate(); });
    else
        context_.Activation.SetHandlers({}, {});
}

void TMainForm::AppActivate() {
    session_.AppActivate();
    DriveGame();
}
void TMainForm::AppDeactivate() {
    session_.AppDeactivate();
    DriveGame();
}

void TMainForm::DriveGame() {
    gameDeadline_ = session_.Advance(TickCount());
    if (!gameDeadline_) {
        gameTimer_.Stop();
        return;
    }
    // A deadline already due (the next frame of a row removal) still goes
    // through the event loop, which paints the frame before it.
    const auto wait = static_cast<std::int32_t>(*gameDeadline_ - TickCount());
    gameTimer_.Start(static_cast<std::uint32_t>(std::max(wait, 0)));
}

void TMainForm::GameTimerFired() {
    platform::RunHandler([this] { DriveGame(); });
}

void TMainForm::WithGameHeld(const std::function<void()>& dialog) {
    session_.Hold();
    DriveGame();
    dialog();
    session_.Release();
    DriveGame();
}

void TMainForm::MainMenuOptionsSettingsClick() {
    WithGameHeld([this] {
        TOptionsForm form(*this, context_.Options, context_.Files, this, context_.Writability);
        form.ShowModal();
    });
}

void TMainForm::MainMenuHelpAboutClick() {
    WithGameHeld([this] {
        TAboutForm form(this, context_.Shell);
        form.ShowModal();
    });
}

void TMainForm::SetSoundMenuChecks(bool soundEffects, bool music) {
    MainMenuOptionsSoundEffects->setChecked(soundEffects);
    MainMenuOptionsMusic->setChecked(music);
}

void TMainForm::ApplyBlockScale(int scale) {
    switch (scale) {
    case SmallBlockScale: MainMenuOptionsBlockScaleSmallClick(); break;
    case MediumBlockScale: MainMenuOptionsBlockScaleMediumClick(); break;
    case LargeBlockScale: MainMenuOptionsBlockScaleLargeClick(); break;
    default: break;
    }
}

void TMainForm::LoadSounds(const std::string& scheme) {
    kelmaro::LoadSounds(context_.Audio, context_.Sounds, context_.Files.AppDir, scheme);
}

void TMainForm::ShowNextBlock(bool show) {
    if (show)
        DrawNextBlock(session_.State().Block);
    else
        ClearNextBlock(*ImgNext);
    ImgNext->update();
}

void TMainForm::MainMenuOptionsSoundEffectsClick() {
    MainMenuOptionsSoundEffects->setChecked(ToggleSoundEffects(context_.Options));
}
void TMainForm::MainMenuOptionsMusicClick() {
    MainMenuOptionsMusic->setChecked(
        ToggleMusic(context_.Options, MediaPlayer1, context_.Files.AppDir, PauseChecked()));
}

void TMainForm::ApplyMusicSwitches(bool enabled, bool mute) {
    FollowMusicSwitches(MediaPlayer1, context_.Files.AppDir, MusicSwitchesOf(context_.Options), {enabled, mute},
                        PauseChecked());
}

void TMainForm::GenerateGraphics() { kelmaro::GenerateGraphics(BlockGfx, Tiles, context_.Options.BlockScale); }

void TMainForm::RedrawGraphics() {
    ++repaintCount_;
    const int s = context_.Options.BlockScale;
    PlaceComponents(LayoutForScale(s));

    platform::Canvas& field = ImgPlayfield->GetCanvas();
    field.SetBrushColor(Qt::black);
    field.FillRect({0, 0, WellColumns * s, WellRows * s});
    ClearNextBlock(*ImgNext);

    const GameState& game = session_.State();
    const TPlayfield& grid = game.Playfield;
    for (int row = 0; row <= LastInteriorRow; ++row)
        for (int col = FirstInteriorColumn; col <= LastInteriorColumn; ++col)
            if (grid[col][row] != EmptyCell) DrawSettledCell(field, Tiles, s, col, row, grid[col][row]);

    if (game.Playing) {
        if (!game.Block.Placed) DrawBlock(game.Block);
        if (context_.Options.NextBlock) DrawNextBlock(game.Block);
    }
    ImgPlayfield->update();
    ImgNext->update();
}

void TMainForm::SetBlockScale(QAction* item, int scale) {
    const QRect frameBefore = OuterFrame(*this);
    item->setChecked(true);  // the radio group clears the other two
    context_.Options.BlockScale = scale;
    ImgPlayfield->ClearPicture();
    ImgNext->ClearPicture();
    // Choosing the scale shown already keeps its pictures.
    if (BlockGfx.Count() != ShapeCount * RotationCount || BlockGfx.Width() != BoxSize * scale) GenerateGraphics();
    RedrawGraphics();
    // A larger window stays on its screen; at start-up the first show places it.
    if (isVisible()) KeepGrownWindowOnScreen(*this, frameBefore);
}

void TMainForm::MainMenuOptionsBlockScaleSmallClick() {
    SetBlockScale(MainMenuOptionsBlockScaleSmall, SmallBlockScale);
}
void TMainForm::MainMenuOptionsBlockScaleMediumClick() {
    SetBlockScale(MainMenuOptionsBlockScaleMedium, MediumBlockScale);
}
void TMainForm::MainMenuOptionsBlockScaleLargeClick() {
    SetBlockScale(MainMenuOptionsBlockScaleLarge, LargeBlockScale);
}

void TMainForm::DrawBlock(const TBlockRec& block) {
    kelmaro::DrawBlock(ImgPlayfield->GetCanvas(), BlockGfx, block, context_.Options.BlockScale);
}

void TMainForm::EraseBlock(const TBlockRec& block) {
    kelmaro::EraseBlock(ImgPlayfield->GetCanvas(), block, context_.Options.BlockScale);
}

void TMainForm::PlaySoundEvent(SoundEvent event) {
    kelmaro::PlaySoundEvent(context_.Audio, context_.Sounds, event, context_.Options);
}

int TMainForm::RandomInt(int n) { return context_.Random.Int(n); }

std::uint32_t TMainForm::TickCount() { return context_.Clock.TickCount(); }

void TMainForm::ClearField() {
    platform::Canvas& field = ImgPlayfield->GetCanvas();
    field.SetBrushColor(Qt::black);
    field.FillRect(field.ClipRect());
}

void TMainForm::ShowField() { ImgPlayfield->Refresh(); }

void TMainForm::ScrollFieldPixel(int row, int k) {
    const int s = context_.Options.BlockScale;
    const int w = WellColumns * s;
    // The part above the removed row, already k - 1 pixels down, moves one more.
    platform::Canvas& canvas = ImgPlayfield->GetCanvas();
    canvas.CopyRect({0, k, w, row * s + k}, {0, k - 1, w, row * s + k - 1});
    canvas.SetPenColor(Qt::black);
    canvas.MoveTo(0, k - 1);
    canvas.LineTo(w, k - 1);
}

void TMainForm::ScrollFieldRow(int row) {
    const int s = context_.Options.BlockScale;
    const int w = WellColumns * s;
    platform::Canvas& canvas = ImgPlayfield->GetCanvas();
    canvas.CopyRect({0, s, w, (row + 1) * s}, {0, 0, w, row * s});
    canvas.SetBrushColor(Qt::black);
    canvas.FillRect({0, 0, w, s});
}

void TMainForm::DrawNextBlock(const TBlockRec& block) { kelmaro::DrawNextBlock(*ImgNext, BlockGfx, block); }

void TMainForm::ShowInfo(std::string_view text) {
    LabelInfo->setText(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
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

bool TMainForm::ConfirmNewGame() {
    return platform::MessageDlg(QStringLiteral("A game is already in progress. Start a new one anyway?"),
                                platform::MsgDlgType::Confirmation,
                                platform::MsgDlgButtons::YesNo) != platform::ModalResult::No;
}

void TMainForm::CloseWindow() { close(); }
void TMainForm::Randomize() { context_.Random.Randomize(); }
void TMainForm::PlayMusic() { MediaPlayer1.Play(); }
void TMainForm::StopMusic() { MediaPlayer1.Stop(); }

bool TMainForm::ScoreQualifies(std::int32_t score) { return score >= context_.Highscores[10].Score; }
void TMainForm::EnterHighscore() {
    kelmaro::EnterHighscore(context_.Highscores, session_.State().CurrentGame, context_.Files.HighscoreFile, this);
}

void TMainForm::MainMenuGameViewHighscoresClick() {
    WithGameHeld([this] { ShowHighscoreDialog(context_.Highscores, this); });
}

// Window events and menu commands hand over to the game, which then runs
// up to its next deadline.
void TMainForm::FormKeyDown(std::uint16_t& Key, unsigned /*Shift*/) {
    session_.GameKeyDown(Key);
    DriveGame();
}
void TMainForm::FormCloseQuery(bool& /*CanClose*/) {
    session_.CloseQuery();
    DriveGame();
}
void TMainForm::MainMenuGameNewClassicModeClick() {
    // The device opens while the game sets up, in time for its first effect.
    PrepareSoundForGame(context_.Audio, context_.Options);
    session_.NewGameCommand();
    DriveGame();
}
void TMainForm::MainMenuGamePauseClick() {
    session_.PauseCommand();
    DriveGame();
}
void TMainForm::MainMenuGameEndClick() {
    session_.EndGameCommand();
    DriveGame();
}
void TMainForm::MainMenuGameExitClick() {
    session_.ExitCommand();
    DriveGame();
}

void TMainForm::keyPressEvent(QKeyEvent* event) {
    std::uint16_t key = platform::VirtualKeyFromQt(event->key());
    if (key == 0) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    const unsigned shift = platform::ShiftStateFromQt(*event);
    platform::RunHandler([&] { FormKeyDown(key, shift); });
}

void TMainForm::setVisible(bool visible) {
    // The first show brings the frame's corner to the place FormCreate read,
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
    bool canClose = true;
    platform::RunHandler([&] { FormCloseQuery(canClose); });
    // An end request closes the window again after the player has; only the
    // close of the shown window tells where it stood.
    if (isVisible()) closedAt_ = OuterCorner(*this);
    event->accept();
}

}  // namespace kelmaro
