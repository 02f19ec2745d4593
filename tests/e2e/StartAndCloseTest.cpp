// Starting the program and every way of ending it: the Exit command and the
// window's close request, before a game and while one runs. Each must end
// the program with exit code 0.
#include <gtest/gtest.h>

#include "tests/e2e/GameSession.h"
#include "tests/e2e/ScreenReading.h"

namespace e2e {
namespace {

struct EndingCase {
    const char* name;
    bool duringGame;
    bool byCloseRequest;  // else Game > Exit from the keyboard
};

void PrintTo(const EndingCase& c, std::ostream* out) { *out << c.name; }

class ProgramEnd : public ::testing::TestWithParam<EndingCase> {};

TEST_P(ProgramEnd, EndsWithExitCodeZero) {
    const EndingCase& c = GetParam();
    GameSession game;
    game.Start();
    EXPECT_EQ(xdotool::WindowName(game.Window()), MainWindowCaption);

    if (c.duringGame) {
        game.Press(QStringLiteral("F1"));
        ASSERT_TRUE(WaitUntil([&] { return !FilledCells(game.GrabPlayfield(15), 15).empty(); }))
            << "no block appeared after F1";
    }
    if (c.byCloseRequest)
        game.RequestClose();
    else
        game.Press({QStringLiteral("alt+g"), QStringLiteral("x")});

    EXPECT_EQ(game.WaitForExit(), "exit code 0") << game.Output();
}

INSTANTIATE_TEST_SUITE_P(Ways, ProgramEnd,
                         ::testing::Values(EndingCase{"ExitCommandBeforeAGame", false, false},
                                           EndingCase{"ExitCommandDuringAGame", true, false},
                                           EndingCase{"CloseRequestBeforeAGame", false, true},
                                           EndingCase{"CloseRequestDuringAGame", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e
