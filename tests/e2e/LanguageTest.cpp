// The real program follows the desktop's language: on a German desktop its
// first start's message box and its dialogs speak German (the settings' four
// pages and the About and highscore dialogs kept as screenshots for a person
// to look at); in the C locale every text is the design's.
#include <gtest/gtest.h>

#include <QFile>

#include "tests/e2e/DialogWindow.h"
#include "tests/e2e/GameSession.h"

namespace e2e {
namespace {

// The captions of the three dialogs the menus open, and the access keys of
// their menus and items, in the language the program was started in.
struct DialogCaptions {
    QString settings, about, highscores;
    QStringList settingsKeys, aboutKeys, highscoresKeys;
};

// Opens each dialog from its menu (Options > Settings, Help > About, Game >
// View Highscores) with the access keys, finds it by its caption, shoots it
// and closes it.
void OpenEachDialog(GameSession& game, const DialogCaptions& captions, const QString& shotPrefix) {
    game.Press(captions.settingsKeys);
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
    game.Press(captions.aboutKeys);
    {
        const DialogWindow about(captions.about);
        EXPECT_EQ(about.ClientSize(), QSize(425, 273));
        SaveShot(about.Grab(), shotPrefix + QStringLiteral("about.png"));
        about.RequestClose();
        ASSERT_TRUE(about.WaitUntilClosed());
    }
    game.Press(captions.highscoresKeys);
    {
        const DialogWindow highscores(captions.highscores);
        EXPECT_EQ(highscores.ClientSize(), QSize(345, 257));
        SaveShot(highscores.Grab(), shotPrefix + QStringLiteral("highscores.png"));
        highscores.RequestClose();
        ASSERT_TRUE(highscores.WaitUntilClosed());
    }
}

// A first start, without a highscore file: the message box it shows before
// the main window, copied from the box as a player copies it (Ctrl+C).
QStringList FirstStartMessages(GameSession& game) {
    QFile::remove(game.Folder().FilePath(QStringLiteral("Highscores.dat")));
    return game.StartThroughMessages();
}

TEST(Language, OnAGermanDesktopTheMessagesAndDialogsSpeakGerman) {
    GameSession game;
    // Not LANG=de_DE.UTF-8: a machine without that locale would have Xlib
    // write the window titles in a form xdotool cannot match.
    game.SetEnvironment(QStringLiteral("LANGUAGE"), QStringLiteral("de"));
    EXPECT_EQ(FirstStartMessages(game),
              QStringList{QString::fromUtf8("Highscores.dat nicht gefunden. Die Bestenliste wurde zurückgesetzt.")});
    SaveShot(game.GrabWindow(), QStringLiteral("de-window.png"));
    OpenEachDialog(game,
                   {QStringLiteral("Einstellungen"),
                    QString::fromUtf8("Über"),
                    QStringLiteral("Bestenliste"),
                    {QStringLiteral("alt+o"), QStringLiteral("e")},
                    {QStringLiteral("alt+h"), QStringLiteral("b")},
                    {QStringLiteral("alt+s"), QStringLiteral("s")}},
                   QStringLiteral("de-"));
}

TEST(Language, InTheCLocaleEveryTextIsTheDesigns) {
    GameSession game;
    game.SetEnvironment(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    EXPECT_EQ(FirstStartMessages(game),
              QStringList{QStringLiteral("Highscores.dat not found. Highscores have been reset.")});
    SaveShot(game.GrabWindow(), QStringLiteral("c-window.png"));
    OpenEachDialog(game,
                   {QStringLiteral("Settings"),
                    QStringLiteral("About"),
                    QStringLiteral("Highscores"),
                    {QStringLiteral("alt+o"), QStringLiteral("s")},
                    {QStringLiteral("alt+h"), QStringLiteral("a")},
                    {QStringLiteral("alt+g"), QStringLiteral("h")}},
                   QStringLiteral("c-"));
}

}  // namespace
}  // namespace e2e
