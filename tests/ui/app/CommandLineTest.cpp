// The command line, read before any window opens: what each set of arguments
// leads to, what is printed where, and the exit codes; when a display is
// named at all, and what is said when it cannot be reached.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "ui/app/CommandLine.h"

namespace kelmaro {
namespace {

using Args = std::vector<std::string>;

// An environment made of the given variables only.
EnvironmentLookup Environment(std::map<std::string, std::string> variables) {
    return [variables = std::move(variables)](const char* name) -> const char* {
        const auto it = variables.find(name);
        return it == variables.end() ? nullptr : it->second.c_str();
    };
}

const EnvironmentLookup WithDisplay = Environment({{"DISPLAY", ":0"}});
const EnvironmentLookup WithoutDisplay = Environment({{"HOME", "/home/player"}});

// A system where the X display ":0" answers and nothing else does.
class OnlyX0 : public platform::DisplayProbes {
public:
    platform::XReply ConnectX(const std::string& display) override {
        return {display == ":0" ? platform::XAnswer::Answers : platform::XAnswer::NoAnswer, {}};
    }
    bool SocketAnswers(const std::string&) override { return false; }
    bool IsOpenSocket(int) override { return false; }
    bool QtPluginInstalled(const std::string&) override { return true; }
};

std::optional<int> Handle(const Args& args, const EnvironmentLookup& environment, std::ostream& out,
                          std::ostream& err) {
    OnlyX0 probes;
    return HandleCommandLine(args, environment, probes, out, err);
}

struct LineCase {
    const char* name;
    Args args;
    EnvironmentLookup environment;
    std::optional<int> exitCode;
    const char* outStarts;  // what standard output begins with ("" for nothing)
    const char* errStarts;  // what standard error begins with ("" for nothing)
};

void PrintTo(const LineCase& c, std::ostream* out) { *out << c.name; }

class CommandLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(CommandLines, AnswerOrStartTheGame) {
    const LineCase& c = GetParam();
    std::ostringstream out, err;
    EXPECT_EQ(Handle(c.args, c.environment, out, err), c.exitCode);
    EXPECT_EQ(out.str().substr(0, std::string(c.outStarts).size()), c.outStarts) << out.str();
    EXPECT_EQ(err.str().substr(0, std::string(c.errStarts).size()), c.errStarts) << err.str();
    if (*c.outStarts == '\0') {
        EXPECT_EQ(out.str(), "");
    }
    if (*c.errStarts == '\0') {
        EXPECT_EQ(err.str(), "");
    }
}

INSTANTIATE_TEST_SUITE_P(
    CommandLine, CommandLines,
    ::testing::Values(
        LineCase{"NoArgumentsStartsTheGame", {}, WithDisplay, std::nullopt, "", ""},
        LineCase{"Help", {"--help"}, WithDisplay, 0, "Usage: kelmaro [--help | --version]\n", ""},
        // Answered without a display: no window is needed for them.
        LineCase{"HelpWithoutADisplay", {"--help"}, WithoutDisplay, 0, "Usage: kelmaro", ""},
        LineCase{"VersionWithoutADisplay", {"--version"}, WithoutDisplay, 0, "Kelmaro 0.4b\n", ""},
        LineCase{"HelpAndVersionTheFirstAnswers", {"--version", "--help"}, WithDisplay, 0, "Kelmaro 0.4b\n", ""},
        LineCase{"UnknownOption",
                 {"--fullscreen"},
                 WithDisplay,
                 2,
                 "",
                 "kelmaro: unknown option '--fullscreen'\n\nUsage: kelmaro"},
        // Qt's own options are not the game's.
        LineCase{"QtOption", {"-platform", "offscreen"}, WithDisplay, 2, "", "kelmaro: unknown option '-platform'"},
        LineCase{
            "AnArgument", {"Highscores.dat"}, WithDisplay, 2, "", "kelmaro: unexpected argument 'Highscores.dat'\n"},
        LineCase{"HelpWithSomethingElse", {"--help", "x"}, WithDisplay, 2, "", "kelmaro: unexpected argument 'x'"},
        LineCase{"LoneDash", {"-"}, WithDisplay, 2, "", "kelmaro: unknown option '-'"},
        LineCase{"NoDisplay", {}, WithoutDisplay, 1, "", "kelmaro: there is no display"},
        LineCase{"UnreachableDisplay",
                 {},
                 Environment({{"DISPLAY", ":67"}}),
                 1,
                 "",
                 "kelmaro: cannot open the game's window, because no X server can be reached on the display ':67' "
                 "(DISPLAY).\n"},
        // Offscreen needs no display.
        LineCase{"ChosenOffscreen", {}, Environment({{"QT_QPA_PLATFORM", "offscreen"}}), std::nullopt, "", ""},
        // Usage comes before the display: a wrong call is told so anywhere.
        LineCase{"UnknownOptionWithoutADisplay", {"-x"}, WithoutDisplay, 2, "", "kelmaro: unknown option '-x'"}),
    [](const auto& info) { return std::string(info.param.name); });

void ExpectOneSentenceOnOneLine(const std::string& text) {
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.find('\n'), text.size() - 1) << text;
    EXPECT_EQ(text[text.size() - 2], '.') << text;
    EXPECT_EQ(text.find(". "), std::string::npos) << "one sentence: " << text;
}

TEST(CommandLine, TheMissingDisplayIsOneSentenceOnOneLine) {
    std::ostringstream out, err;
    Handle({}, WithoutDisplay, out, err);
    ExpectOneSentenceOnOneLine(err.str());
}

TEST(CommandLine, UnreachableDisplaysAreNamedInOneSentenceInTheOrderQtTriesThem) {
    // A Wayland session whose compositor and X server have gone.
    std::ostringstream out, err;
    EXPECT_EQ(Handle({},
                     Environment(
                         {{"DISPLAY", ":1"}, {"WAYLAND_DISPLAY", "wayland-1"}, {"XDG_RUNTIME_DIR", "/run/user/1000"}}),
                     out, err),
              1);
    const std::string text = err.str();
    ExpectOneSentenceOnOneLine(text);
    const auto wayland = text.find("no Wayland compositor can be reached at '/run/user/1000/wayland-1'");
    const auto x = text.find("no X server can be reached on the display ':1'");
    EXPECT_NE(wayland, std::string::npos) << text;
    EXPECT_NE(x, std::string::npos) << text;
    EXPECT_LT(wayland, x);
}

TEST(CommandLine, EveryObstacleReadsAsPartOfTheSentence) {
    using What = platform::DisplayObstacle::What;
    for (const auto& [obstacle, words] : std::vector<std::pair<platform::DisplayObstacle, std::string>>{
             {{What::XDisplayUnset, "", "DISPLAY"}, "DISPLAY names no X display"},
             {{What::XDisplayBadName, "x:y:z", "DISPLAY"}, "'x:y:z' (DISPLAY) is not the name of an X display"},
             {{What::XServerRefused, ":0", "DISPLAY",
               "Authorization required, but no authorization protocol specified"},
              "the X server on the display ':0' (DISPLAY) refused the game (Authorization required, but no "
              "authorization protocol specified)"},
             {{What::WaylandBadSocket, "9x", "WAYLAND_SOCKET"}, "'9x' (WAYLAND_SOCKET) is not an open socket"},
             {{What::WaylandNoRuntime, "wayland-0", ""},
              "the Wayland display 'wayland-0' (the default Wayland display) lies in XDG_RUNTIME_DIR, which is not "
              "set"},
             {{What::WaylandNoPlugin, "/run/user/1000/wayland-0", "WAYLAND_DISPLAY"},
              "(the package qt6-wayland) is not installed for the Wayland display at '/run/user/1000/wayland-0'"}}) {
        const std::string text = UnreachableDisplayText({false, {obstacle}});
        EXPECT_NE(text.find(words), std::string::npos) << text;
        ExpectOneSentenceOnOneLine(text + "\n");
    }
}

TEST(CommandLine, TheUsageSaysWhatTheProgramIsItsKeysWhereItsFilesLiveAndWhereTheManualIs) {
    const std::string usage = UsageText();
    for (const char* part :
         {"falling-block puzzle game", "takes no arguments", "Left and Right move the block",
          "Space drops it, P pauses", "can\nbe changed in Options > Settings", "Extras page", "Kelmaro.ini",
          "Highscores.dat", "$XDG_CONFIG_HOME/kelmaro/", "$XDG_DATA_HOME/kelmaro/", "man 6 kelmaro"})
        EXPECT_NE(usage.find(part), std::string::npos) << part;
    std::istringstream lines(usage);
    for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 80u) << line;
}

struct DisplayCase {
    const char* name;
    std::map<std::string, std::string> variables;
    bool named;
};

void PrintTo(const DisplayCase& c, std::ostream* out) { *out << c.name; }

class Displays : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(Displays, AreNamedByTheEnvironment) {
    EXPECT_EQ(DisplayNamed(Environment(GetParam().variables)), GetParam().named);
}

INSTANTIATE_TEST_SUITE_P(
    CommandLine, Displays,
    ::testing::Values(
        DisplayCase{"X11", {{"DISPLAY", ":0"}}, true}, DisplayCase{"Wayland", {{"WAYLAND_DISPLAY", "wayland-0"}}, true},
        DisplayCase{"QtPlatformChosen", {{"QT_QPA_PLATFORM", "offscreen"}}, true}, DisplayCase{"Nothing", {}, false},
        DisplayCase{"EmptyValues", {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"QT_QPA_PLATFORM", ""}}, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kelmaro
