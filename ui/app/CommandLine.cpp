#include "ui/app/CommandLine.h"

#include <cstdlib>
#include <iostream>

#include <QString>

#include "base/Words.h"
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

// A text of the command line with its %1, %2 ... filled in one pass.
std::string Filled(const char* text, const std::vector<std::string>& fillings) { return FillIn(Tr(text), fillings); }

// The display as the player named it, to find it by.
std::string Named(const platform::DisplayObstacle& obstacle) {
    const std::string source = obstacle.From.empty()
                                   //: Where the game looked for a Wayland display when WAYLAND_DISPLAY named none.
                                   ? Tr(QT_TRANSLATE_NOOP("kelmaro::CommandLine", "the default Wayland display"))
                                   : obstacle.From;
    //: A display's name (%1, such as :0 or wayland-0) and where it came from (%2: DISPLAY, WAYLAND_DISPLAY or
    //: the default Wayland display), inside the sentences below. Quote the name as the language does.
    return Filled(QT_TRANSLATE_NOOP("kelmaro::CommandLine", "'%1' (%2)"), {obstacle.Display, source});
}

std::string Describe(const platform::DisplayObstacle& obstacle) {
    using What = platform::DisplayObstacle::What;
    const std::string named = Named(obstacle);
    // Each is one reason, after "because" in the sentence of UnreachableDisplayText.
    switch (obstacle.Kind) {
    case What::XDisplayUnset:
        //: A reason why the window cannot open; keep DISPLAY as it is.
        return Tr(QT_TRANSLATE_NOOP("kelmaro::CommandLine", "DISPLAY names no X display"));
    case What::XDisplayBadName:
        //: A reason why the window cannot open; %1 is the display as named ('x:1' (DISPLAY)).
        return Filled(QT_TRANSLATE_NOOP("kelmaro::CommandLine", "%1 is not the name of an X display"), {named});
    case What::XServerSilent:
        //: A reason why the window cannot open; %1 is the display as named (':67' (DISPLAY)).
        return Filled(QT_TRANSLATE_NOOP("kelmaro::CommandLine", "no X server can be reached on the display %1"),
                      {named});
    case What::XServerRefused:
        //: A reason why the window cannot open; %1 is the display as named, %2 the X server's own words
        //: (No protocol specified).
        return Filled(QT_TRANSLATE_NOOP("kelmaro::CommandLine", "the X server on the display %1 refused the game (%2)"),
                      {named, obstacle.Reason});
    case What::WaylandBadSocket:
        //: A reason why the window cannot open; %1 is the Wayland display as named.
        return Filled(QT_TRANSLATE_NOOP("kelmaro::CommandLine", "%1 is not an open socket"), {named});
    case What::WaylandNoRuntime:
        //: A reason why the window cannot open; %1 is the Wayland display as named. Keep XDG_RUNTIME_DIR as it is.
        return Filled(QT_TRANSLATE_NOOP("kelmaro::CommandLine",
                                        "the Wayland display %1 lies in XDG_RUNTIME_DIR, which is not set"),
                      {named});
    case What::WaylandSilent:
        //: A reason why the window cannot open; %1 is the Wayland display as named.
        return Filled(QT_TRANSLATE_NOOP("kelmaro::CommandLine", "no Wayland compositor can be reached at %1"), {named});
    case What::WaylandNoPlugin:
        //: A reason why the window cannot open; %1 is the Wayland display as named. Keep the package name
        //: qt6-wayland as it is.
        return Filled(QT_TRANSLATE_NOOP("kelmaro::CommandLine",
                                        "Qt's Wayland plugin (the package qt6-wayland) is not installed for the "
                                        "Wayland display at %1"),
                      {named});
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
    std::string reasons;
    for (std::size_t i = 0; i < reach.Obstacles.size(); ++i) {
        const std::string reason = Describe(reach.Obstacles[i]);
        //: Joins two reasons why the window cannot open (one for X, one for Wayland) inside the sentence below.
        reasons = i == 0 ? reason : Filled(QT_TRANSLATE_NOOP("kelmaro::CommandLine", "%1, and %2"), {reasons, reason});
    }
    //: After "kelmaro: " on the terminal, one line; %1 is one or more of the reasons above.
    return Filled(QT_TRANSLATE_NOOP("kelmaro::CommandLine", "cannot open the game's window, because %1."), {reasons});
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
