// The real program follows the desktop's language: on a German desktop its
// dialogs speak German (the settings' four pages and the About and
// highscore dialogs kept as screenshots for a person to look at); in the C
// locale every text is the design's.
#include <gtest/gtest.h>

#include "tests/e2e/DialogWindow.h"
#include "tests/e2e/GameSession.h"

namespace e2e {
namespace {

// The captions of the three dialogs the menus open, in the language the
// program was started in.
struct DialogCaptions {
    QString settings, about, highscores;
};

// Opens each dialog from its menu (Options > Settings, Help > About, Game >
// View Highscores), finds it by its caption, shoots it and closes it.
void OpenEachDialog(GameSession& game, const DialogCaptions& captions, const QString& shotPrefix) {
    game.Press({QStringLiteral("alt+o"), QStringLiteral("s")});
    {
        const DialogWindow settings(captions.settings);
        EXPECT_EQ(settings.ClientSize(), QSize(313, 289));
        // The focus is on the page tabs: Right turns to the next page.
        QImage shot = settings.Grab();
        SaveShot(shot, shotPrefix + QStringLiteral("settings-controls.png"));
        for (const char* page : {"general", "sound", "extras"}) {
            settings.Press(QStringLiteral("Right"));
            shot = settings.GrabWhenChanged(shot);
            SaveShot(shot, shotPrefix + QStringLiteral("settings-%1.png").arg(QLatin1String(page)));
        }
        settings.RequestClose();
        ASSERT_TRUE(settings.WaitUntilClosed());
    }
    game.Press({QStringLiteral("alt+h"), QStringLiteral("a")});
    {
        const DialogWindow about(captions.about);
        EXPECT_EQ(about.ClientSize(), QSize(425, 273));
        SaveShot(about.Grab(), shotPrefix + QStringLiteral("about.png"));
        about.RequestClose();
        ASSERT_TRUE(about.WaitUntilClosed());
    }
    game.Press({QStringLiteral("alt+g"), QStringLiteral("h")});
    {
        const DialogWindow highscores(captions.highscores);
        EXPECT_EQ(highscores.ClientSize(), QSize(345, 257));
        SaveShot(highscores.Grab(), shotPrefix + QStringLiteral("highscores.png"));
        highscores.RequestClose();
        ASSERT_TRUE(highscores.WaitUntilClosed());
    }
}

TEST(Language, OnAGermanDesktopTheDialogsSpeakGerman) {
    GameSession game;
    // Not LANG=de_DE.UTF-8: a machine without that locale would have Xlib
    // write the window titles in a form xdotool cannot match.
    game.SetEnvironment(QStringLiteral("LANGUAGE"), QStringLiteral("de"));
    game.Start();
    OpenEachDialog(game, {QStringLiteral("Einstellungen"), QString::fromUtf8("Über"), QStringLiteral("Bestenliste")},
                   QStringLiteral("de-"));
}

TEST(Language, InTheCLocaleEveryTextIsTheDesigns) {
    GameSession game;
    game.SetEnvironment(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    game.Start();
    OpenEachDialog(game, {QStringLiteral("Settings"), QStringLiteral("About"), QStringLiteral("Highscores")},
                   QStringLiteral("c-"));
}

}  // namespace
}  // namespace e2e
