#include "platform/DisplayProbes.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibrary>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QString>
#include <QStringList>

#include "platform/ProgramFolder.h"

namespace kelmaro::platform {

namespace {

// The interface every platform plugin of Qt 6 declares; its version may grow.
constexpr char PlatformInterface[] = "org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface";

bool PluginHasKey(const QString& file, const QString& name) {
    const QJsonObject data = QPluginLoader(file).metaData();
    if (!data.value(QStringLiteral("IID")).toString().startsWith(QLatin1String(PlatformInterface))) return false;
    const QJsonArray keys = data.value(QStringLiteral("MetaData")).toObject().value(QStringLiteral("Keys")).toArray();
    for (const QJsonValue& key : keys)
        if (key.toString().compare(name, Qt::CaseInsensitive) == 0) return true;
    return false;
}

bool FolderHasPlugin(const QString& folder, const QString& name) {
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Readable);
    for (const QFileInfo& file : files)
        if (QLibrary::isLibrary(file.fileName()) && PluginHasKey(file.absoluteFilePath(), name)) return true;
    return false;
}

// Where Qt looks for platform plugins: the folder QT_QPA_PLATFORM_PLUGIN_PATH
// names, and "platforms" in each plugin folder: those of QT_PLUGIN_PATH,
// Qt's own, and the program's folder.
QStringList PlatformPluginFolders() {
    QStringList folders;
    const QString direct = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
    if (!direct.isEmpty()) folders << direct;
    QStringList roots = qEnvironmentVariable("QT_PLUGIN_PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts);
    roots << QLibraryInfo::path(QLibraryInfo::PluginsPath) << QString::fromStdString(ProgramFolder());
    for (const QString& root : roots) folders << root + QStringLiteral("/platforms");
    return folders;
}

}  // namespace

XAnswer SystemDisplayProbes::ConnectX(const std::string& display) {
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    const int error = xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    if (error == 0) return XAnswer::Answers;
    return error == XCB_CONN_CLOSED_PARSE_ERR ? XAnswer::BadName : XAnswer::NoAnswer;
}

bool SystemDisplayProbes::SocketAnswers(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The Wayland client library refuses a path that does not fit, too.
    if (path.empty() || path.size() >= sizeof address.sun_path) return false;
    path.copy(address.sun_path, path.size());
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const bool answers = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return answers;
}

bool SystemDisplayProbes::IsOpenSocket(int fd) {
    struct stat info {};
    return fstat(fd, &info) == 0 && S_ISSOCK(info.st_mode);
}

bool SystemDisplayProbes::QtPluginInstalled(const std::string& name) {
    const QString key = QString::fromStdString(name);
    for (const QString& folder : PlatformPluginFolders())
        if (FolderHasPlugin(folder, key)) return true;
    return false;
}

}  // namespace kelmaro::platform
