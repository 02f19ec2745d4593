#include "platform/DisplayProbes.h"

#include <fcntl.h>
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
#include <cstdio>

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

// Standard error goes into a pipe while this lives; Caught() gives what came.
// Before Qt starts the program has one thread, so nothing else writes there
// meanwhile. The pipe does not block: a writer that fills it loses the rest.
class CaughtStandardError {
public:
    CaughtStandardError() {
        std::fflush(stderr);
        if (pipe2(ends_, O_CLOEXEC | O_NONBLOCK) != 0) return;
        saved_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
        if (saved_ < 0 || dup2(ends_[1], STDERR_FILENO) < 0) Restore();
    }
    ~CaughtStandardError() {
        Restore();
        for (const int end : ends_)
            if (end >= 0) close(end);
    }
    CaughtStandardError(const CaughtStandardError&) = delete;
    CaughtStandardError& operator=(const CaughtStandardError&) = delete;

    // What was written, on one line, without the line ends around it.
    std::string Caught() {
        Restore();
        std::string text;
        char buffer[512];
        for (ssize_t n; ends_[0] >= 0 && (n = read(ends_[0], buffer, sizeof buffer)) > 0;) text.append(buffer, n);
        for (char& c : text)
            if (c == '\n' || c == '\r' || c == '\t') c = ' ';
        const auto first = text.find_first_not_of(' '), last = text.find_last_not_of(' ');
        return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
    }

private:
    void Restore() {
        if (saved_ < 0) return;
        dup2(saved_, STDERR_FILENO);
        close(saved_);
        saved_ = -1;
    }
    int ends_[2] = {-1, -1};
    int saved_ = -1;
};

}  // namespace

XReply SystemDisplayProbes::ConnectX(const std::string& display) {
    CaughtStandardError refusal;
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    const int error = xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    std::string reason = refusal.Caught();
    if (error == 0) return {XAnswer::Answers, {}};
    if (error == XCB_CONN_CLOSED_PARSE_ERR) return {XAnswer::BadName, {}};
    // The library says something only when a server answered and refused.
    if (!reason.empty()) return {XAnswer::Refused, std::move(reason)};
    return {XAnswer::NoAnswer, {}};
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
    struct stat info{};
    return fstat(fd, &info) == 0 && S_ISSOCK(info.st_mode);
}

bool SystemDisplayProbes::QtPluginInstalled(const std::string& name) {
    const QString key = QString::fromStdString(name);
    for (const QString& folder : PlatformPluginFolders())
        if (FolderHasPlugin(folder, key)) return true;
    return false;
}

}  // namespace kelmaro::platform
