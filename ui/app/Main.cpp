// The program's entry: the command line, the application with its title, the
// main window, and the event loop until the window is closed.
#include <memory>
#include <optional>

#include "game/Chance.h"
#include "kelmaro/Version.h"
#include "platform/Activation.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/EndRequest.h"
#include "platform/Fonts.h"
#include "platform/ProgramFolder.h"
#include "platform/Shell.h"
#include "platform/Sound.h"
#include "platform/TickTimer.h"
#include "ui/app/ApplicationIcon.h"
#include "ui/app/CommandLine.h"
#include "ui/app/DesktopIdentity.h"
#include "ui/app/EmbeddedResources.h"
#include "ui/app/GameContext.h"
#include "ui/app/Startup.h"
#include "ui/app/Translations.h"

namespace platform = kelmaro::platform;

int main(int argc, char** argv) {
    kelmaro::UseLanguage();  // the player's language, before any text is made (--help included)
    // --help, --version, wrong usage and a display that is missing or cannot
    // be reached end the program before Qt starts.
    if (const std::optional<int> exitCode = kelmaro::HandleCommandLine(argc, argv)) return *exitCode;
    // Message boxes are captioned with the program's title; the other windows
    // carry their own titles only.
    platform::QtDialogs dialogs(QStringLiteral(KELMARO_TITLE));
    platform::Application app(argc, argv, dialogs);
    // SIGTERM, SIGINT, SIGHUP and a logout end the program as closing its
    // window does, from start-up on.
    platform::EndRequests endRequests;
    kelmaro::SetDesktopIdentity();
    kelmaro::LoadEmbeddedResources();
    // Message boxes and prompts use the embedded font too, whatever fonts the machine has.
    QApplication::setFont(platform::DialogFont(11));

    kelmaro::IconAfterFirstFrame icon;

    // The files live beside the program; when its folder cannot be written
    // (an installed game), in the player's own folders.
    const std::string appDir = platform::ProgramFolder();
    const platform::UserFilePlaces places = platform::FindUserFiles(appDir);
    for (const std::string& folder : places.FoldersToCreate) {
        // The game runs on without it: each save there then fails and says so.
        if (const auto created = platform::CreateFolderPath(folder); !created) platform::ShowFailure(created.Error());
    }
    platform::DesktopShell shell;
    platform::DesktopActivation activation;
    platform::RealClock clock;
    platform::TickTimer gameTimer;
    platform::TickTimer padTimer;
    kelmaro::ClockSeededChance chance;
    kelmaro::GameContext context(kelmaro::GameFiles{appDir, places.SettingsFile, places.HighscoreFile},
                                 kelmaro::FileSystemCheck(), shell, activation, clock, gameTimer, padTimer, chance);
    auto program = kelmaro::StartUp(context);
    icon.MainWindowIs(program->Window());
    const int result = kelmaro::RunUntilClosed(*program, endRequests);
    kelmaro::ShutDown(std::move(program));
    context.Audio.Shutdown();
    return result;
}
