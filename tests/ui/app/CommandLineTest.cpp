// The command line, read before any window opens: what each set of arguments
// leads to, what is printed where, and the exit codes; and when a display is
// named at all.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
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
    EXPECT_EQ(HandleCommandLine(c.args, c.environment, out, err), c.exitCode);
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
        // Usage comes before the display: a wrong call is told so anywhere.
        LineCase{"UnknownOptionWithoutADisplay", {"-x"}, WithoutDisplay, 2, "", "kelmaro: unknown option '-x'"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLine, TheMissingDisplayIsOneSentenceOnOneLine) {
    std::ostringstream out, err;
    HandleCommandLine({}, WithoutDisplay, out, err);
    const std::string text = err.str();
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.find('\n'), text.size() - 1);
    EXPECT_EQ(text[text.size() - 2], '.');
    EXPECT_EQ(text.find(". "), std::string::npos) << "one sentence";
}

TEST(CommandLine, TheUsageSaysWhatTheProgramIsWhereItsFilesLiveAndWhereTheManualIs) {
    const std::string usage = UsageText();
    for (const char* part : {"falling-block puzzle game", "takes no arguments", "Kelmaro.ini", "Highscores.dat",
                             "$XDG_CONFIG_HOME/kelmaro/", "$XDG_DATA_HOME/kelmaro/", "man 6 kelmaro"})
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
