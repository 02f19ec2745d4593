// Help > About on the real program: shown at its design size (kept as a
// screenshot for a person to look at), closed by OK and by the close box,
// after which the main window answers keys again.
#include <gtest/gtest.h>

#include "tests/e2e/DialogWindow.h"
#include "tests/e2e/GameSession.h"

namespace e2e {
namespace {

const QString Caption = QStringLiteral("About");

void OpenAbout(GameSession& game) { game.Press({QStringLiteral("alt+h"), QStringLiteral("a")}); }

TEST(AboutDialog, ShowsAtTheDesignSize) {
    GameSession game;
    game.Start();
    OpenAbout(game);
    const DialogWindow about(Caption);
    EXPECT_EQ(about.ClientSize(), QSize(425, 273));
    SaveShot(about.Grab(), QStringLiteral("about.png"));
}

struct ClosingCase {
    const char* name;
    bool byCloseBox;  // else a click on OK
};

void PrintTo(const ClosingCase& c, std::ostream* out) { *out << c.name; }

class AboutDialogClosing : public ::testing::TestWithParam<ClosingCase> {};

TEST_P(AboutDialogClosing, ClosesAndGivesTheKeysBackToTheMainWindow) {
    GameSession game;
    game.Start();
    OpenAbout(game);
    const DialogWindow about(Caption);

    if (GetParam().byCloseBox)
        about.RequestClose();
    else
        about.ClickAt(QPoint(176 + 73 / 2, 240 + 25 / 2));  // the middle of OK
    ASSERT_TRUE(about.WaitUntilClosed());

    // With the dialog's modal loop over, Game > Exit ends the program.
    game.Press({QStringLiteral("alt+g"), QStringLiteral("x")});
    EXPECT_EQ(game.WaitForExit(), "exit code 0") << game.Output();
}

INSTANTIATE_TEST_SUITE_P(Ways, AboutDialogClosing,
                         ::testing::Values(ClosingCase{"OkButton", false}, ClosingCase{"CloseBox", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e
