#include "tests/e2e/InstalledGame.h"

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <stdexcept>

namespace e2e {

namespace {

constexpr QFile::Permissions OpenToAll = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                         QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther |
                                         QFile::ExeOther;
constexpr QFile::Permissions WriteBits = QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup | QFile::WriteOther;

void Fail(const QString& what) { throw std::runtime_error(what.toStdString()); }

bool RunningAsRoot() { return geteuid() == 0; }

QStringList FolderAndEverythingIn(const QString& folder) {
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    QStringList paths{folder};
    while (it.hasNext()) paths.append(it.next());
    return paths;
}

// Adds or takes away write permission on folder and everything in it.
void SetWritable(const QString& folder, bool writable) {
    for (const QString& path : FolderAndEverythingIn(folder)) {
        QFile file(path);
        const auto bits = file.permissions();
        file.setPermissions(writable ? bits | QFile::WriteOwner | QFile::WriteUser : bits & ~WriteBits);
    }
}

}  // namespace

QStringList ListTree(const QString& folder) {
    QStringList names;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) names.append(QDir(folder).relativeFilePath(it.next()));
    names.sort();
    return names;
}

PlayerFolders::PlayerFolders() : dir_(QDir::tempPath() + QStringLiteral("/kelmaro-player-XXXXXX")) {
    if (!dir_.isValid()) Fail("cannot create the player's folders: " + dir_.errorString());
    for (const QString& folder : {Home(), ConfigHome(), DataHome()}) {
        if (!QDir().mkpath(folder)) Fail("cannot create " + folder);
        // The program may run as "nobody" (see InstalledGame::ThroughLink).
        if (RunningAsRoot()) QFile::setPermissions(folder, OpenToAll);
    }
    if (RunningAsRoot()) QFile::setPermissions(dir_.path(), OpenToAll);
}

QProcessEnvironment PlayerFolders::Environment() const {
    QProcessEnvironment env;
    env.insert(QStringLiteral("HOME"), Home());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), ConfigHome());
    env.insert(QStringLiteral("XDG_DATA_HOME"), DataHome());
    return env;
}

QStringList PlayerFolders::Listing() const {
    QStringList names;
    for (const QString& folder : {Home(), ConfigHome(), DataHome()})
        for (const QString& name : ListTree(folder))
            names.append(QDir(dir_.path()).relativeFilePath(folder + '/' + name));
    return names;
}

InstalledGame::InstalledGame() : dir_(QDir::tempPath() + QStringLiteral("/kelmaro-install-XXXXXX")) {
    if (!dir_.isValid()) Fail("cannot create a temporary prefix: " + dir_.errorString());
    QProcess install;
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(QStringLiteral(KELMARO_CMAKE), {QStringLiteral("--install"), QStringLiteral(KELMARO_BUILD_DIR),
                                                  QStringLiteral("--prefix"), dir_.path()});
    if (!install.waitForFinished(120000) || install.exitStatus() != QProcess::NormalExit || install.exitCode() != 0)
        Fail("cmake --install failed: " + QString::fromLocal8Bit(install.readAll()));
    // The prefix is private to its owner; another user must reach the program.
    QFile::setPermissions(dir_.path(), QFile::permissions(dir_.path()) | QFile::ReadOther | QFile::ExeOther |
                                           QFile::ReadGroup | QFile::ExeGroup);
    SetWritable(ProgramFolder(), false);
}

InstalledGame::~InstalledGame() { SetWritable(ProgramFolder(), true); }

QStringList InstalledGame::ProgramFolderListing() const { return ListTree(ProgramFolder()); }

Launch InstalledGame::ThroughLink(const PlayerFolders& player) const {
    Launch launch = AsOrdinaryPlayer(player);
    launch.program = Link();
    return launch;
}

Launch AsOrdinaryPlayer(const PlayerFolders& player) {
    Launch launch{QString(), {}, player.Environment()};
    if (RunningAsRoot()) {
        launch.wrapper = {QStringLiteral("setpriv"), QStringLiteral("--reuid=nobody"),
                          QStringLiteral("--regid=nogroup"), QStringLiteral("--clear-groups"), QStringLiteral("--")};
        // nobody needs the X server's cookie, which in-xvfb.sh keeps private.
        const QString cookie = qEnvironmentVariable("XAUTHORITY");
        if (!cookie.isEmpty()) {
            const QString copy = player.Home() + QStringLiteral("/.Xauthority");
            QFile::remove(copy);
            if (!QFile::copy(cookie, copy)) Fail("cannot copy the X cookie " + cookie);
            QFile::setPermissions(copy, QFile::ReadOwner | QFile::ReadOther | QFile::ReadGroup);
            launch.environment.insert(QStringLiteral("XAUTHORITY"), copy);
        }
    }
    return launch;
}

void HandToOrdinaryPlayer(const QString& folder) {
    if (!RunningAsRoot()) return;
    const passwd* nobody = getpwnam("nobody");
    const group* nogroup = getgrnam("nogroup");
    if (!nobody || !nogroup) Fail("no user nobody or no group nogroup on this machine");
    for (const QString& path : FolderAndEverythingIn(folder))
        if (lchown(QFile::encodeName(path).constData(), nobody->pw_uid, nogroup->gr_gid) != 0)
            Fail("cannot hand " + path + " to nobody");
}

}  // namespace e2e
