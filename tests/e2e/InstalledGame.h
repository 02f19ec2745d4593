#pragma once
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "tests/e2e/GameSession.h"

// The game as a player meets it after `cmake --install`: installed into a
// temporary prefix, with its program folder made read-only, and the player's
// own folders (HOME, XDG_CONFIG_HOME, XDG_DATA_HOME) in a temporary place.
namespace e2e {

// Temporary HOME, XDG_CONFIG_HOME and XDG_DATA_HOME, empty at first.
class PlayerFolders {
public:
    PlayerFolders();

    QString Home() const { return dir_.filePath(QStringLiteral("home")); }
    QString ConfigHome() const { return dir_.filePath(QStringLiteral("config")); }
    QString DataHome() const { return dir_.filePath(QStringLiteral("data")); }
    QProcessEnvironment Environment() const;
    // Every file and folder below the three, relative to the temporary folder.
    QStringList Listing() const;

private:
    QTemporaryDir dir_;
};

class InstalledGame {
public:
    InstalledGame();   // installs; throws when that fails
    ~InstalledGame();  // gives write permission back so that the prefix can go

    QString ProgramFolder() const { return dir_.filePath(QStringLiteral("lib/kelmaro")); }
    QString Link() const { return dir_.filePath(QStringLiteral("bin/kelmaro")); }
    // Every file and folder in the program folder, relative to it.
    QStringList ProgramFolderListing() const;
    // Starts the program through the bin link with the player's folders. As
    // root, who may write anywhere, it runs as the user "nobody", for whom the
    // read-only folder is what it is for a player.
    Launch ThroughLink(const PlayerFolders& player) const;

private:
    QTemporaryDir dir_;
};

// The program run by a player who is not root, with the player's folders:
// root may write anywhere, so when the tests run as root the program runs as
// the user "nobody" (setpriv), for whom read-only files and folders are what
// they are for a player.
Launch AsOrdinaryPlayer(const PlayerFolders& player);

// Hands folder and everything in it to the user AsOrdinaryPlayer runs the
// program as (nobody, when the tests run as root), as a player owns the game
// folder of a copy of their own. Throws when that cannot be done.
void HandToOrdinaryPlayer(const QString& folder);

// Every file and folder below folder, relative to it, sorted.
QStringList ListTree(const QString& folder);

}  // namespace e2e
