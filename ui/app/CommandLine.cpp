#include "ui/app/CommandLine.h"

#include <cstdlib>
#include <iostream>

#include <QString>

#include "kelmaro/Version.h"
#include "platform/DisplayProbes.h"
#include "ui/app/Translations.h"

namespace kelmaro {

namespace {

constexpr char ProgramName[] = "kelmaro";

// A text of the command line in the player's language, for a terminal that
// reads UTF-8. The command line speaks before the application object exists.
std::string Tr(const char* text) { return Translate("kelmaro::CommandLine", text).toStdString(); }

std::string WithArgument(const char* text, const std::string& arg) {
    return Translate("kelmaro::CommandLine", text).arg(QString::fromStdString(arg)).toStdString();
}

bool Set(const EnvironmentLookup& environment, const char* name) {
    const char* value = environment(name);
    return value != nullptr && *value != '\0';
}

// How the obstacle's display was named, for the player to find it.
std::string Source(const platform::DisplayObstacle& obstacle) {
    return obstacle.From.empty() ? "the default Wayland display" : obstacle.From;
}

std::string Describe(const platform::DisplayObstacle& obstacle) {
    using What = platform::DisplayObstacle::What;
    const std::string named = "'" + obstacle.Display + "' (" + Source(obstacle) + ")";
    switch (obstacle.Kind) {
    case What::XDisplayUnset: return "DISPLAY names no X display";
    case What::XDisplayBadName: return named + " is not the name of an X display";
    case What::XServerSilent: return "no X server can be reached on the display " + named;
    case What::XServerRefused:
        return "the X server on the display " + named + " refused the game (" + obstacle.Reason + ")";
    case What::WaylandBadSocket: return named + " is not an open socket";
    case What::WaylandNoRuntime: return "the Wayland display " + named + " lies in XDG_RUNTIME_DIR, which is not set";
    case What::WaylandSilent: return "no Wayland compositor can be reached at " + named;
    case What::WaylandNoPlugin:
        return "Qt's Wayland plugin (the package qt6-wayland) is not installed for the Wayland display at " + named;
    }
    return {};
}

}  // namespace

CommandLineChoice ReadCommandLine(const std::vector<std::string>& args) {
    if (args.empty()) return {};
    for (const std::string& arg : args) {
        if (arg == "--help" || arg == "--version") continue;
        if (!arg.empty() && arg.front() == '-')
            return {CommandLineAction::WrongUsage,
                    //: After "kelmaro: " on the terminal; %1 is the option given, such as --fullscreen.
                    WithArgument(QT_TRANSLATE_NOOP("kelmaro::CommandLine", "unknown option '%1'"), arg)};
        return {CommandLineAction::WrongUsage,
                //: After "kelmaro: " on the terminal; %1 is the argument given (the game takes none).
                WithArgument(QT_TRANSLATE_NOOP("kelmaro::CommandLine", "unexpected argument '%1'"), arg)};
    }
    // Both asked for: the first one answers.
    return {args.front() == "--help" ? CommandLineAction::ShowHelp : CommandLineAction::ShowVersion, {}};
}

bool DisplayNamed(const EnvironmentLookup& environment) {
    return Set(environment, "DISPLAY") || Set(environment, "WAYLAND_DISPLAY") || Set(environment, "QT_QPA_PLATFORM");
}

std::string UsageText() {
    // The command, its options and file names stay as they are in every language.
    return Tr(QT_TRANSLATE_NOOP("kelmaro::CommandLine", "Usage: kelmaro [--help | --version]")) + "\n\n" +
           WithArgument(
               //: --help on the terminal: lines of at most 80 characters. %1 is the game's name and version.
               QT_TRANSLATE_NOOP("kelmaro::CommandLine",
                                 "%1, a falling-block puzzle game. It takes no arguments: start it\n"
                                 "and play with the keys and the menus of its window.\n"),
               KELMARO_TITLE) +
           "\n" +
           Tr(
               //: --help on the terminal: keep the options as they are and the descriptions in one column.
               QT_TRANSLATE_NOOP("kelmaro::CommandLine",
                                 "  --help     print this help and exit\n"
                                 "  --version  print the version and exit\n")) +
           "\n" +
           Tr(
               //: --help on the terminal: lines of at most 80 characters. The keys as the keyboard names them;
               //: "Options > Settings", "Controls" and "Extras" as the menu and the settings dialog name them.
               QT_TRANSLATE_NOOP("kelmaro::CommandLine",
                                 "Keys: Left and Right move the block, Up turns it, Down moves it down a\n"
                                 "row, Space drops it, P pauses; F1 starts a new game. The first six can\n"
                                 "be changed in Options > Settings, on the Controls page. Its Extras page\n"
                                 "adds a landing preview, tiles for colour-blind players, keeping every\n"
                                 "key press and the level a game starts at.\n")) +
           "\n" +
           Tr(
               //: --help on the terminal: lines of at most 80 characters. "Use game pads" and "Extras" as the
               //: settings dialog names them.
               QT_TRANSLATE_NOOP("kelmaro::CommandLine",
                                 "Game pads: any pad SDL knows plays as the keys do, plugged in at any time;\n"
                                 "\"Use game pads\" on the Extras page switches them off.\n")) +
           "\n" +
           Tr(
               //: --help on the terminal: lines of at most 80 characters; keep the file and folder names and the
               //: variables as they are.
               QT_TRANSLATE_NOOP("kelmaro::CommandLine",
                                 "Files: Kelmaro.ini (the settings) and Highscores.dat (the highscores) live\n"
                                 "beside the program file; where that folder cannot be written, in\n"
                                 "$XDG_CONFIG_HOME/kelmaro/ (~/.config/kelmaro/) and $XDG_DATA_HOME/kelmaro/\n"
                                 "(~/.local/share/kelmaro/). The sound schemes are the folders in Sound/\n"
                                 "beside the program file.\n")) +
           "\n" +
           Tr(
               //: The last line of --help.
               QT_TRANSLATE_NOOP("kelmaro::CommandLine", "More in the manual page: man 6 kelmaro\n"));
}

std::string UnreachableDisplayText(const platform::DisplayReach& reach) {
    std::string text = "cannot open the game's window, because ";
    for (std::size_t i = 0; i < reach.Obstacles.size(); ++i)
        text += (i == 0 ? "" : ", and ") + Describe(reach.Obstacles[i]);
    return text + ".";
}

std::optional<int> HandleCommandLine(const std::vector<std::string>& args, const EnvironmentLookup& environment,
                                     platform::DisplayProbes& probes, std::ostream& out, std::ostream& err) {
    const CommandLineChoice choice = ReadCommandLine(args);
    switch (choice.Action) {
    case CommandLineAction::ShowHelp: out << UsageText(); return 0;
    case CommandLineAction::ShowVersion: out << KELMARO_TITLE << '\n'; return 0;
    case CommandLineAction::WrongUsage: err << ProgramName << ": " << choice.Problem << "\n\n" << UsageText(); return 2;
    case CommandLineAction::Play: break;
    }
    // Qt would abort here with a message about reinstalling the program.
    if (!DisplayNamed(environment)) {
        err << ProgramName << ": "
            << Tr(
                   //: After "kelmaro: " on the terminal, one line; keep DISPLAY and WAYLAND_DISPLAY as they are.
                   QT_TRANSLATE_NOOP("kelmaro::CommandLine",
                                     "there is no display to open the game's window on (neither DISPLAY nor "
                                     "WAYLAND_DISPLAY is set); start it from a graphical desktop session."))
            << '\n';
        return 1;
    }
    // Qt aborts as well when the display named cannot be reached.
    const platform::DisplayReach reach = platform::ReachDisplay(environment, probes);
    if (!reach.Reachable) {
        err << ProgramName << ": " << UnreachableDisplayText(reach) << '\n';
        return 1;
    }
    return std::nullopt;
}

std::optional<int> HandleCommandLine(int argc, char** argv) {
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    platform::SystemDisplayProbes probes;
    return HandleCommandLine(args, [](const char* name) { return std::getenv(name); }, probes, std::cout, std::cerr);
}

}  // namespace kelmaro
