#include "ui/app/Startup.h"

#include <QApplication>

#include "platform/Application.h"
#include "settings/SettingsFile.h"
#include "sound/SoundMenu.h"
#include "sound/Sounds.h"
#include "ui/dialogs/HighscoreEntry.h"

namespace kelmaro {

namespace {

// The main window's creation handler.
void FormCreate(MainController& program, GameContext& context) {
    FreeSounds(context.Audio, context.Sounds);  // the six buffers start empty

    // A first start centres the window for its designed outer size: the menu
    // bar over the client area laid out for the design scale (the scale read
    // below is applied only later). The window manager's frame is not known
    // before the window is mapped, so it is not counted; the position itself
    // is that of the frame's top-left corner, which the first show puts there.
    TMainForm& window = program.Window();
    const QSize screen = platform::PrimaryScreenSize();
    const QSize designed = window.sizeHint();
    const WindowPosition position =
        ReadStartupSettings(context.Files.SettingsFile,
                            {screen.width(), screen.height(), designed.width(), designed.height()}, context.Options);
    window.PlaceAtStart(QPoint(position.Left, position.Top));

    if (context.Options.AutoPause) program.AttachTaskSwitchHandlers(true);
    program.SetSoundMenuChecks(context.Options.SoundEnabled, context.Options.MusicEnabled);
    StartSoundAndMusic(program.Music(), context.Files.AppDir, context.Options);
    program.LoadSounds(context.Options.SoundScheme);
    program.ApplyKeys(context.Options.Keys);
    // The look first, so that the block scale's menu handler builds the
    // pictures and the layout once; the scale read is always one of its three.
    program.ApplyTileLook(context.Options.ColourBlindTiles);
    program.ApplyBlockScale(context.Options.BlockScale);
    LoadHighscores(context.Highscores, context.Files.HighscoreFile);
}

// The main window's destruction handler.
void FormDestroy(MainController& program, GameContext& context) {
    program.AttachTaskSwitchHandlers(false);  // nothing may call into a window that is going
    FreeSounds(context.Audio, context.Sounds);
    const QPoint corner = program.Window().LastCorner();
    WriteShutdownSettings(context.Files.SettingsFile, {corner.x(), corner.y()}, context.Options, context.Writability);
}

}  // namespace

std::unique_ptr<MainController> StartUp(GameContext& context, std::unique_ptr<TMainForm> window) {
    auto program = std::make_unique<MainController>(context, std::move(window));
    StartUp(*program);
    return program;
}

void StartUp(MainController& program) {
    platform::RunHandler([&] { FormCreate(program, program.Context()); });
}

int RunUntilClosed(MainController& program, platform::EndRequests& endRequests) {
    // Asked from outside to end (a signal, the desktop session ending), the
    // program closes the window as its close box does: a running game ends
    // at its next step as on Exit, and the exit writes the settings.
    TMainForm& window = program.Window();
    endRequests.SetEndHandler([&window] {
        window.close();
        QCoreApplication::exit(0);  // also when the window was closed already
    });
    // The main window is the last window open when it closes, and the
    // application quits then.
    window.show();
    const int result = QApplication::exec();
    endRequests.SetEndHandler({});
    return result;
}

void ShutDown(std::unique_ptr<MainController> program) {
    platform::RunHandler([&] { FormDestroy(*program, program->Context()); });
    program.reset();
}

}  // namespace kelmaro
