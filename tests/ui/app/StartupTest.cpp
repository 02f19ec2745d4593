// Start-up and shutdown as the program runs them: the window built and its
// creation handler run, the event loop until the window closes, the window
// destroyed. Each case starts the game one or more times in one scratch
// folder, in simulated time, and looks at the window and at "Kelmaro.ini".
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "game/Chance.h"
#include "game/GameState.h"
#include "highscores/HighscoreTable.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/EndRequest.h"
#include "platform/Sound.h"
#include "settings/Options.h"
#include "tests/support/CannotRun.h"
#include "tests/support/FilesInFolder.h"
#include "tests/support/RecordingShell.h"
#include "tests/support/ScratchGameFolder.h"
#include "tests/support/ScriptedActivation.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/WindowTime.h"
#include "tests/ui/window/MainFormWidgets.h"
#include "ui/app/EmbeddedResources.h"
#include "ui/app/Startup.h"

namespace kelmaro {
namespace {

using testing_support::Item;
using testing_support::ScratchGameFolder;
using testing_support::ScriptedDialogs;

const QString HighscoreResetText = QStringLiteral("Highscores.dat not found. Highscores have been reset.");
// The design's client area, laid out for the small scale.
constexpr int DesignClientWidth = 297;
constexpr int DesignClientHeight = 387;

bool AnyWindowVisible() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) return true;
    return false;
}

// What one run of the program left to look at.
struct ProgramRun {
    int exitCode = -1;
    QPoint position;  // the window's outer top-left corner when the loop ended
    bool gameOverShown = false;
};

class StartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        LoadEmbeddedResources();
        QApplication::setQuitOnLastWindowClosed(true);
        // Whether a message box shows while a window of the program is up.
        dialogs.OnMessage([this](const QString& text) { shownOverAWindow[text] = AnyWindowVisible(); });
        // As the program's entry does: the signals end it as closing the window does.
        endRequests.emplace();
    }
    void TearDown() override { endRequests.reset(); }

    // Starts the program in the folder, runs `whileRunning` from inside its
    // event loop (it must end the program, e.g. by closing the window), and
    // shuts down.
    ProgramRun RunProgram(const std::function<void(MainController&)>& whileRunning) {
        // Every run is a start of the program, with a context of its own.
        context.emplace(testing_support::FilesInFolder(folder.AppDir()), FileSystemCheck(), shell, activation, time,
                        time, chance);
        std::unique_ptr<MainController> program = StartUp(*context);
        shown = program.get();
        afterStartUp(*program);
        QTimer::singleShot(0, &program->Window(), [&] { whileRunning(*program); });
        ProgramRun run;
        run.exitCode = RunUntilClosed(*program, *endRequests);
        run.position = program->Window().pos();
        run.gameOverShown = seenGameOver;
        leftByQuitting = program->Session().QuitGame();
        ShutDown(std::move(program));
        return run;
    }

    // Starts a game from the menu and plays it to its end, with simulated
    // time standing in for the event loop.
    void PlayNewGame(MainController& program) {
        Item(program.Window(), "MainMenuGameNewClassicMode")->trigger();
        time.Drive([&program] { return program.Session().Running(); });
    }
    static bool GameOverShown(MainController& program) {
        return testing_support::InfoText(program.Window()) == QLatin1String("Game Over");
    }

    std::string SettingsFile() const {
        std::ifstream in(folder.Path() / "Kelmaro.ini", std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    void WriteSettings(const std::string& text) {
        std::ofstream(folder.Path() / "Kelmaro.ini", std::ios::binary) << text;
    }

    static void Close(MainController& program) { program.Window().close(); }

    ScratchGameFolder folder{KELMARO_GAME_FOLDER};
    testing_support::RecordingShell shell;
    testing_support::ScriptedActivation activation;
    std::optional<platform::EndRequests> endRequests;
    std::optional<GameContext> context;
    testing_support::WindowTime time;
    ClockSeededChance chance;
    ScriptedDialogs dialogs;
    std::map<QString, bool> shownOverAWindow;
    std::function<void(MainController&)> afterStartUp = [](MainController&) {};
    bool seenGameOver = false;
    MainController* shown = nullptr;  // the running program
    bool leftByQuitting = false;      // the game as the program left it: left by the player (QuitGame)
};

TEST_F(StartupTest, FirstStartCentresWithTheDefaultsAndExitWritesExactlyFiveKeys) {
    QSize screen, outer;
    int menuBar = 0;
    bool smallChecked = false, soundChecked = false, musicChecked = true, autoPause = false;
    const ProgramRun run = RunProgram([&](MainController& program) {
        TMainForm& form = program.Window();
        screen = platform::PrimaryScreenSize();
        outer = form.size();  // the offscreen platform adds a frame around it
        menuBar = testing_support::Component(form, "MainMenu")->height();
        smallChecked = Item(form, "MainMenuOptionsBlockScaleSmall")->isChecked();
        soundChecked = Item(form, "MainMenuOptionsSoundEffects")->isChecked();
        musicChecked = Item(form, "MainMenuOptionsMusic")->isChecked();
        autoPause = context->Options.AutoPause;
        form.close();
    });

    // Centred for the designed size: the menu bar over the small layout.
    EXPECT_EQ(outer, QSize(DesignClientWidth, DesignClientHeight + menuBar));
    const QPoint centred((screen.width() - DesignClientWidth) / 2,
                         (screen.height() - DesignClientHeight - menuBar) / 2);
    EXPECT_EQ(run.position, centred);
    EXPECT_EQ(context->Options.BlockScale, 15);
    EXPECT_TRUE(smallChecked);
    EXPECT_TRUE(soundChecked);
    EXPECT_FALSE(musicChecked);
    EXPECT_TRUE(autoPause);
    EXPECT_EQ(run.exitCode, 0);

    EXPECT_EQ(SettingsFile(), "[MainForm]\r\nLeft=" + std::to_string(centred.x()) +
                                  "\r\nTop=" + std::to_string(centred.y()) +
                                  "\r\n[General]\r\nBlockScale=15\r\n"
                                  "[Sound]\r\nSoundEnabled=1\r\nMusicEnabled=0\r\n");
    // The build's sounds are there; only the missing highscore file is
    // reported, before the window shows.
    EXPECT_EQ(dialogs.messages, QStringList{HighscoreResetText});
    EXPECT_FALSE(shownOverAWindow[HighscoreResetText]);
}

// The scale is read before anything is laid out for it: a first start with
// the large scale still centres the window for its designed (small) size.
TEST_F(StartupTest, CentringUsesTheDesignedSizeWhateverTheSavedScale) {
    WriteSettings("[General]\r\nBlockScale=27\r\n");
    int menuBar = 0;
    QSize screen, client;
    const ProgramRun run = RunProgram([&](MainController& program) {
        menuBar = testing_support::Component(program.Window(), "MainMenu")->height();
        screen = platform::PrimaryScreenSize();
        client = testing_support::Component(program.Window(), "Client")->size();
        program.Window().close();
    });
    EXPECT_EQ(client, QSize(429, 687));
    EXPECT_EQ(run.position,
              QPoint((screen.width() - DesignClientWidth) / 2, (screen.height() - DesignClientHeight - menuBar) / 2));
}

// A moved window comes back where it was left, also partly off the screen
// while its title bar is in reach; out of reach, it comes back onto the
// screen, moved as little as needed.
TEST_F(StartupTest, TheNextStartPutsTheWindowWhereItWasLeftWithinReach) {
    const QSize screen = platform::PrimaryScreenSize();
    struct PlaceCase {
        QPoint left;
        bool reachable;
    };
    for (const PlaceCase c :
         {PlaceCase{{123, 45}, true}, PlaceCase{{-60, screen.height() - 100}, true}, PlaceCase{{-40, 3000}, false}}) {
        SCOPED_TRACE(c.left.y());
        RunProgram([&](MainController& program) {
            program.Window().move(c.left);
            program.Window().close();
        });
        QPoint placed;
        QSize outer;
        RunProgram([&](MainController& program) {
            placed = program.Window().pos();
            outer = program.Window().frameGeometry().size();
            program.Window().close();
        });
        EXPECT_EQ(placed, c.reachable ? c.left : QPoint(0, screen.height() - outer.height()));
    }
}

TEST_F(StartupTest, TheScaleChosenInTheMenuSurvivesARestart) {
    RunProgram([](MainController& program) {
        Item(program.Window(), "MainMenuOptionsBlockScaleLarge")->trigger();
        program.Window().close();
    });
    bool largeChecked = false, smallChecked = true;
    QSize client, picture;
    unsigned fieldDrawings = 0;
    RunProgram([&](MainController& program) {
        TMainForm& form = program.Window();
        fieldDrawings = form.FieldRepaintCount();
        largeChecked = Item(form, "MainMenuOptionsBlockScaleLarge")->isChecked();
        smallChecked = Item(form, "MainMenuOptionsBlockScaleSmall")->isChecked();
        client = testing_support::Component(form, "Client")->size();
        picture = testing_support::Picture(form, "ImgPlayfield").size();
        form.close();
    });
    EXPECT_TRUE(largeChecked);
    EXPECT_FALSE(smallChecked);
    EXPECT_EQ(context->Options.BlockScale, 27);
    EXPECT_EQ(client, QSize(429, 687));
    EXPECT_EQ(picture, QSize(297, 675));
    EXPECT_EQ(fieldDrawings, 1u) << "start-up built the layout and the field more than once";
}

// Whether the sound mixer is in the process (with SDL and the dozens of
// codec and sound-server libraries it brings).
bool MixerLoaded() {
    void* mixer = dlopen("libSDL2_mixer-2.0.so.0", RTLD_LAZY | RTLD_NOLOAD);
    if (mixer) dlclose(mixer);
    return mixer != nullptr;
}

// Start-up does only what the first frame needs: with the music off, the
// sound libraries wait for the first game, which loads them for its first
// effect; the audio device itself opens only when a sound plays.
TEST_F(StartupTest, SoundWaitsForTheFirstGame) {
    // CTest runs every case in a process of its own; a run of the whole
    // program has loaded the mixer in an earlier case.
    if (MixerLoaded()) KELMARO_CANNOT_RUN("an earlier case in this process loaded the mixer");
    bool loadedAtStart = true, loadedInGame = false, openInGame = true;
    RunProgram([&](MainController& program) {
        loadedAtStart = MixerLoaded();
        time.At(200, [&] {
            const auto patience = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (!MixerLoaded() && std::chrono::steady_clock::now() < patience)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            loadedInGame = MixerLoaded();
            openInGame = context->Audio.CurrentDeviceState() != platform::SoundDeviceState::Closed;
            program.Window().close();
        });
        PlayNewGame(program);
    });
    context->Audio.Shutdown();
    EXPECT_FALSE(loadedAtStart);
    EXPECT_TRUE(loadedInGame) << "the game started without getting the sound ready";
    EXPECT_FALSE(openInGame) << "the audio device opened with nothing to play";
}

// Settings read at start-up act in the game: the turning direction, and
// whether switching to another program pauses.
struct SettingCase {
    const char* name;
    const char* settings;
    int rotationAfterTurn;  // a bar in open space, rotation 1 before
    bool pausesOnDeactivation;
};

class StartupSettingTest : public StartupTest, public ::testing::WithParamInterface<SettingCase> {};

TEST_P(StartupSettingTest, ActsInTheGame) {
    const SettingCase& c = GetParam();
    WriteSettings(c.settings);
    int rotation = 0;
    bool paused = false;
    // A bar in open space, turned by Up at the start of the next step.
    time.At(200, [&] {
        TBlockRec bar{};
        bar.X = 5;
        bar.Y = 12;
        bar.Shape = 1;
        bar.Rotation = 1;
        context->Game.Block = bar;
    });
    time.At(201, [&] { QTest::keyClick(&shown->Window(), Qt::Key_Up); });
    time.At(250, [&] { rotation = context->Game.Block.Rotation; });
    time.At(300, [this] {
        activation.Report(true);
        activation.Report(false);
    });
    time.At(400, [&] { paused = shown->Session().Playing() && shown->Window().PauseChecked(); });
    time.At(500, [this] { activation.Report(true); });
    const ProgramRun run = RunProgram([&](MainController& program) {
        time.At(5000, [&program] { program.Window().close(); });
        PlayNewGame(program);
    });
    EXPECT_EQ(rotation, c.rotationAfterTurn);
    EXPECT_EQ(paused, c.pausesOnDeactivation);
    EXPECT_EQ(run.exitCode, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Startup, StartupSettingTest,
    ::testing::Values(SettingCase{"Defaults", "", 2, true},
                      SettingCase{"ClockwiseFromTheFile", "[Controls]\r\nBlockRotation=2\r\n", 4, true},
                      SettingCase{"AutoPauseOffInTheFile", "[General]\r\nAutoPause=0\r\n", 2, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Closing the window while a game runs or is paused: the game loop ends its
// step, the program leaves without "Game Over" and without the name entry
// (although every score would qualify), and the exit still writes the file.
struct CloseCase {
    const char* name;
    bool pausedFirst;
    void (*leave)(MainController&);
};

class CloseDuringGameTest : public StartupTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseDuringGameTest, EndsTheProgramWithoutGameOverOrHighscore) {
    const CloseCase& c = GetParam();
    WriteSettings("[General]\r\nCountdown=1\r\n");
    afterStartUp = [this](MainController&) {
        for (int i = 1; i <= HighscoreCount; ++i) context->Highscores[i].Score = -1;
    };
    bool wasPaused = false;
    const ProgramRun run = RunProgram([&](MainController& program) {
        if (c.pausedFirst) time.At(300, [&program] { Item(program.Window(), "MainMenuGamePause")->trigger(); });
        time.At(2000, [&] {
            wasPaused = Item(program.Window(), "MainMenuGamePause")->isChecked();
            c.leave(program);
        });
        PlayNewGame(program);
        seenGameOver = GameOverShown(program);
    });

    EXPECT_EQ(wasPaused, c.pausedFirst);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_FALSE(run.gameOverShown);
    EXPECT_TRUE(dialogs.prompts.isEmpty());
    EXPECT_TRUE(leftByQuitting);
    EXPECT_LT(time.Elapsed(), 2500u) << "a pause ends without its countdown";
    EXPECT_NE(SettingsFile().find("[MainForm]\r\nLeft="), std::string::npos);
}

// SIGTERM, SIGINT and SIGHUP take the road of the close box.
INSTANTIATE_TEST_SUITE_P(
    Startup, CloseDuringGameTest,
    ::testing::Values(CloseCase{"CloseBoxDuringAGame", false, [](MainController& p) { p.Window().close(); }},
                      CloseCase{"CloseBoxDuringAPause", true, [](MainController& p) { p.Window().close(); }},
                      CloseCase{"ExitDuringAPause", true,
                                [](MainController& p) { Item(p.Window(), "MainMenuGameExit")->trigger(); }},
                      CloseCase{"SigtermDuringAGame", false, [](MainController&) { std::raise(SIGTERM); }},
                      CloseCase{"SigintDuringAPause", true, [](MainController&) { std::raise(SIGINT); }},
                      CloseCase{"SighupDuringAGame", false, [](MainController&) { std::raise(SIGHUP); }}),
    [](const auto& info) { return std::string(info.param.name); });

// An end request while a modal dialog is open closes the dialog as Cancel,
// then the program ends as by the close box.
class EndRequestOverADialogTest : public StartupTest {
protected:
    // Once a modal dialog shows, touch runs on it, its title is kept, and a
    // SIGTERM comes.
    void RaiseSigtermOnceADialogShows(std::function<void(QWidget&)> touch = {}) {
        QObject::connect(&dialogWatch, &QTimer::timeout, [this, touch] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (dialog == nullptr || !dialog->isVisible()) return;
            if (touch) touch(*dialog);
            dialogsUp << dialog->windowTitle();
            dialogWatch.stop();
            std::raise(SIGTERM);
        });
        dialogWatch.start(10);
    }

    QTimer dialogWatch;
    QStringList dialogsUp;
};

// The Settings dialog during a game, after an OK that could not write (a
// folder stood in the file's place for a moment): the Cancel puts back the
// scale chosen in the menu before, and the exit writes that one.
TEST_F(EndRequestOverADialogTest, TheSettingsDialogDuringAGameClosesAsCancel) {
    const std::filesystem::path ini = folder.Path() / "Kelmaro.ini";
    const ProgramRun run = RunProgram([&](MainController& program) {
        time.At(300, [&program] { Item(program.Window(), "MainMenuOptionsBlockScaleLarge")->trigger(); });
        time.At(500, [&] {
            RaiseSigtermOnceADialogShows([&](QWidget& dialog) {
                dialog.findChild<QRadioButton*>(QStringLiteral("RaBtnBlockScaleMedium"))->setChecked(true);
                std::filesystem::create_directory(ini);
                dialog.findChild<QPushButton*>(QStringLiteral("BtnOK"))->click();
                std::filesystem::remove(ini);
            });
            Item(program.Window(), "MainMenuOptionsSettings")->trigger();
        });
        PlayNewGame(program);
        seenGameOver = GameOverShown(program);
    });
    EXPECT_EQ(dialogsUp, QStringList{QStringLiteral("Settings")});
    ASSERT_EQ(dialogs.messages.size(), 2);  // the new highscore table, the OK's write
    EXPECT_TRUE(dialogs.messages[1].endsWith(QStringLiteral(": Is a directory."))) << dialogs.messages[1].toStdString();
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_FALSE(run.gameOverShown);
    EXPECT_TRUE(leftByQuitting) << "the game ended as on Exit";
    EXPECT_EQ(context->Options.BlockScale, 27);
    EXPECT_NE(SettingsFile().find("[General]\r\nBlockScale=27\r\n"), std::string::npos) << SettingsFile();
}

// The name prompt after a game over: the entry is not stored.
TEST_F(EndRequestOverADialogTest, TheNamePromptClosesAndStoresNothing) {
    afterStartUp = [this](MainController&) {
        for (int i = 1; i <= HighscoreCount; ++i) context->Highscores[i].Score = -1;
        testing_support::TheTestDialogs().Use(nullptr);  // the prompt shows for real
    };
    const auto highscoreFile = [&] {
        std::ifstream in(folder.Path() / "Highscores.dat", std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    };
    std::string before;
    const ProgramRun run = RunProgram([&](MainController& program) {
        before = highscoreFile();
        time.At(300, [&] {
            RaiseSigtermOnceADialogShows();
            Item(program.Window(), "MainMenuGameEnd")->trigger();
        });
        PlayNewGame(program);
    });
    EXPECT_EQ(dialogsUp, QStringList{QStringLiteral("You have a highscore!")});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(context->Highscores[1].Score, -1);
    EXPECT_EQ(highscoreFile(), before) << "a cut-off name prompt stores nothing";
}

// A settings file that cannot be written at exit (here a folder stands in
// its place, which stops even an administrator): the error box names the
// file and the reason, and the program still ends normally.
TEST_F(StartupTest, ASettingsFileThatCannotBeWrittenAtExitIsReportedAndTheProgramEnds) {
    std::filesystem::create_directory(folder.Path() / "Kelmaro.ini");
    bool windowGone = false;
    dialogs.OnMessage([&](const QString&) { windowGone = !AnyWindowVisible(); });
    const ProgramRun run = RunProgram(Close);

    const QString fullPath = QString::fromStdString((folder.Path() / "Kelmaro.ini").string());
    ASSERT_EQ(dialogs.messages.size(), 2);  // the highscore reset at start, then the write
    EXPECT_EQ(dialogs.messages[1], "Unable to write to " + fullPath + ": Is a directory.");
    EXPECT_TRUE(windowGone);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "Kelmaro.ini"));
}

// Once a signal has ended the program, nobody is there to answer a box: the
// exit's write error goes to the standard error instead, the same text with
// its reason.
TEST_F(StartupTest, AfterASignalTheExitsWriteErrorGoesToTheStandardErrorWithItsReason) {
    std::filesystem::create_directory(folder.Path() / "Kelmaro.ini");
    afterStartUp = [](MainController&) { testing_support::TheTestDialogs().Use(nullptr); };  // boxes show for real
    ::testing::internal::CaptureStderr();
    const ProgramRun run = RunProgram([](MainController&) { std::raise(SIGTERM); });
    const std::string written = ::testing::internal::GetCapturedStderr();

    const std::string fullPath = (folder.Path() / "Kelmaro.ini").string();
    EXPECT_NE(written.find("kelmaro: Unable to write to " + fullPath + ": Is a directory.\n"), std::string::npos)
        << written;
    EXPECT_EQ(run.exitCode, 0);
}

}  // namespace
}  // namespace kelmaro
