#pragma once
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/DisplayReach.h"

// The program's command line, read before any window opens: the game takes
// no arguments, answers --help and --version, and says plainly when there is
// no display to open its window on, or when the one named cannot be reached.
namespace kelmaro {

enum class CommandLineAction { Play, ShowHelp, ShowVersion, WrongUsage };

struct CommandLineChoice {
    CommandLineAction Action = CommandLineAction::Play;
    std::string Problem;  // for WrongUsage: what was wrong, in a few words
};

// args: the arguments after the program's name.
CommandLineChoice ReadCommandLine(const std::vector<std::string>& args);

using platform::EnvironmentLookup;

// Whether a window can be opened: a display is named (DISPLAY or
// WAYLAND_DISPLAY) or a Qt platform is chosen (QT_QPA_PLATFORM). An empty
// value names nothing.
bool DisplayNamed(const EnvironmentLookup& environment);

// What --help prints.
std::string UsageText();

// The sentence, without the program's name, that says why the game's window
// cannot open on the displays of an unreachable reach.
std::string UnreachableDisplayText(const platform::DisplayReach& reach);

// Answers --help and --version on out, wrong usage, a missing display and
// one that cannot be reached (asked of probes) on err. Returns the exit code
// when the program ends here (0 after an answer, 2 for wrong usage, 1 without
// a display to open the window on), nothing when the game is to start.
std::optional<int> HandleCommandLine(const std::vector<std::string>& args, const EnvironmentLookup& environment,
                                     platform::DisplayProbes& probes, std::ostream& out, std::ostream& err);
// The same for main's arguments, the process's environment, this system's
// displays and the process's streams.
std::optional<int> HandleCommandLine(int argc, char** argv);

}  // namespace kelmaro
