#include "ui/app/CommandLine.h"

#include <cstdlib>
#include <iostream>

#include "kelmaro/Version.h"

namespace kelmaro {

namespace {

constexpr char ProgramName[] = "kelmaro";

bool Set(const EnvironmentLookup& environment, const char* name) {
    const char* value = environment(name);
    return value != nullptr && *value != '\0';
}

}  // namespace

CommandLineChoice ReadCommandLine(const std::vector<std::string>& args) {
    if (args.empty()) return {};
    for (const std::string& arg : args) {
        if (arg == "--help" || arg == "--version") continue;
        if (!arg.empty() && arg.front() == '-') return {CommandLineAction::WrongUsage, "unknown option '" + arg + "'"};
        return {CommandLineAction::WrongUsage, "unexpected argument '" + arg + "'"};
    }
    // Both asked for: the first one answers.
    return {args.front() == "--help" ? CommandLineAction::ShowHelp : CommandLineAction::ShowVersion, {}};
}

bool DisplayNamed(const EnvironmentLookup& environment) {
    return Set(environment, "DISPLAY") || Set(environment, "WAYLAND_DISPLAY") || Set(environment, "QT_QPA_PLATFORM");
}

std::string UsageText() {
    return std::string("Usage: kelmaro [--help | --version]\n\n") + KELMARO_TITLE +
           ", a falling-block puzzle game. It takes no arguments: start it\n"
           "and play with the keys and the menus of its window.\n"
           "\n"
           "  --help     print this help and exit\n"
           "  --version  print the version and exit\n"
           "\n"
           "Files: Kelmaro.ini (the settings) and Highscores.dat (the highscores) live\n"
           "beside the program file; where that folder cannot be written, in\n"
           "$XDG_CONFIG_HOME/kelmaro/ (~/.config/kelmaro/) and $XDG_DATA_HOME/kelmaro/\n"
           "(~/.local/share/kelmaro/). The sound schemes are the folders in Sound/\n"
           "beside the program file.\n"
           "\n"
           "More in the manual page: man 6 kelmaro\n";
}

std::optional<int> HandleCommandLine(const std::vector<std::string>& args, const EnvironmentLookup& environment,
                                     std::ostream& out, std::ostream& err) {
    const CommandLineChoice choice = ReadCommandLine(args);
    switch (choice.Action) {
    case CommandLineAction::ShowHelp: out << UsageText(); return 0;
    case CommandLineAction::ShowVersion: out << KELMARO_TITLE << '\n'; return 0;
    case CommandLineAction::WrongUsage: err << ProgramName << ": " << choice.Problem << "\n\n" << UsageText(); return 2;
    case CommandLineAction::Play: break;
    }
    // Qt would abort here with a message about reinstalling the program.
    if (!DisplayNamed(environment)) {
        err << ProgramName
            << ": there is no display to open the game's window on (neither DISPLAY nor WAYLAND_DISPLAY is set);"
               " start it from a graphical desktop session.\n";
        return 1;
    }
    return std::nullopt;
}

std::optional<int> HandleCommandLine(int argc, char** argv) {
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    return HandleCommandLine(args, [](const char* name) { return std::getenv(name); }, std::cout, std::cerr);
}

}  // namespace kelmaro
