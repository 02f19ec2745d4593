// A desktop in a dark colour scheme (GTK's dark Adwaita, through Qt's GTK
// platform theme, which Debian's Qt recommends) leaves every window of the
// game as the window design has it: pixel for pixel what a desktop without a
// scheme shows, so no text loses its contrast on a dark face and nothing moves.
#include <gtest/gtest.h>

#include <QProcess>

#include "tests/e2e/DialogWindow.h"
#include "tests/e2e/GameSession.h"
#include "tests/support/CannotRun.h"

namespace e2e {
namespace {

QProcessEnvironment DarkAdwaita() {
    QProcessEnvironment env;
    env.insert(QStringLiteral("QT_QPA_PLATFORMTHEME"), QStringLiteral("gtk3"));
    env.insert(QStringLiteral("GTK_THEME"), QStringLiteral("Adwaita:dark"));
    return env;
}

// What a plain Qt program makes of the desktop: "dark" or "light".
std::string SchemeOf(const QProcessEnvironment& desktop) {
    QProcess probe;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(desktop);
    probe.setProcessEnvironment(env);
    probe.start(QStringLiteral(KELMARO_DESKTOP_SCHEME), {});
    if (!probe.waitForFinished(30000)) return "no answer";
    return probe.readAllStandardOutput().trimmed().toStdString();
}

struct WindowCase {
    const char* name;
    QStringList keys;      // pressed in the main window
    QString caption;       // the dialog they open; empty: the main window itself
    QStringList pageKeys;  // pressed in the dialog
};

void PrintTo(const WindowCase& c, std::ostream* out) { *out << c.name; }

QImage Picture(const WindowCase& c, const QProcessEnvironment& desktop) {
    GameSession game;
    game.Start({QString(), {}, desktop});
    if (c.caption.isEmpty()) return game.GrabWindow();
    game.Press(c.keys);
    const DialogWindow dialog(c.caption);
    if (c.pageKeys.isEmpty()) return dialog.Grab();
    const QImage first = dialog.Grab();
    dialog.Press(c.pageKeys);
    // The new page, once two grabs in a row agree.
    QImage page;
    const bool shown = WaitUntil(
        [&] {
            const QImage now = dialog.Grab();
            const bool settled = now != first && now == page;
            page = now;
            return settled;
        },
        DefaultTimeout, 100ms);
    EXPECT_TRUE(shown) << "the page did not change";
    return page;
}

class DarkDesktop : public ::testing::TestWithParam<WindowCase> {};

TEST_P(DarkDesktop, LeavesTheWindowAsOnADesktopWithoutAScheme) {
    if (SchemeOf(DarkAdwaita()) != "dark")
        KELMARO_CANNOT_RUN("Qt's GTK platform theme (qt6-gtk-platformtheme) does not make this desktop dark");
    const WindowCase& c = GetParam();
    const QImage plain = Picture(c, {});
    const QImage dark = Picture(c, DarkAdwaita());
    EXPECT_EQ(dark.size(), plain.size());
    EXPECT_TRUE(dark == plain) << "see the screenshots dark-desktop-" << c.name << "-*.png";
    if (dark != plain) {
        SaveShot(plain, QStringLiteral("dark-desktop-%1-plain.png").arg(QLatin1String(c.name)));
        SaveShot(dark, QStringLiteral("dark-desktop-%1-dark.png").arg(QLatin1String(c.name)));
    }
}

const QStringList SettingsKeys{QStringLiteral("alt+o"), QStringLiteral("s")};

INSTANTIATE_TEST_SUITE_P(
    Windows, DarkDesktop,
    ::testing::Values(
        WindowCase{"MainWindow", {}, {}, {}},
        WindowCase{"SettingsControls", SettingsKeys, QStringLiteral("Settings"), {}},
        WindowCase{"SettingsSound",
                   SettingsKeys,
                   QStringLiteral("Settings"),
                   {QStringLiteral("ctrl+Tab"), QStringLiteral("ctrl+Tab")}},
        WindowCase{"Highscores", {QStringLiteral("alt+g"), QStringLiteral("h")}, QStringLiteral("Highscores"), {}},
        WindowCase{"About", {QStringLiteral("alt+h"), QStringLiteral("a")}, QStringLiteral("About"), {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e
