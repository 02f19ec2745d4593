#include "tests/e2e/XDoTool.h"

#include <xcb/xcb.h>

#include <QProcess>
#include <QRegularExpression>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

namespace e2e::xdotool {

namespace {

constexpr int CommandTimeoutMs = 15000;

}  // namespace

QString Run(const QStringList& args) {
    QProcess process;
    process.start(QStringLiteral(KELMARO_XDOTOOL), args);
    const std::string command = "xdotool " + args.join(QLatin1Char(' ')).toStdString();
    if (!process.waitForFinished(CommandTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        throw std::runtime_error(command + " did not finish");
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw std::runtime_error(command + " failed: " + process.readAllStandardError().toStdString());
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

QList<WindowId> FindVisibleWindows(const QString& exactName) {
    // "search" exits with 1 when nothing matches, which here just means "not yet".
    QProcess process;
    process.start(QStringLiteral(KELMARO_XDOTOOL),
                  {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                   QLatin1Char('^') + QRegularExpression::escape(exactName) + QLatin1Char('$')});
    if (!process.waitForFinished(CommandTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        throw std::runtime_error("xdotool search did not finish");
    }
    QList<WindowId> windows;
    const QStringList lines =
        QString::fromLocal8Bit(process.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& line : lines) windows.append(line.trimmed().toULong());
    return windows;
}

QString WindowName(WindowId window) {
    return Run({QStringLiteral("getwindowname"), QString::number(window)}).trimmed();
}

QRect WindowGeometry(WindowId window) {
    // Asked of the X server itself: xdotool's getwindowgeometry counts the
    // offset of a window manager's frame twice.
    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(xcb_connect(nullptr, nullptr),
                                                                            &xcb_disconnect);
    if (xcb_connection_has_error(connection.get())) throw std::runtime_error("cannot connect to the X display");
    xcb_connection_t* c = connection.get();
    const auto id = static_cast<xcb_window_t>(window);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> size(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr), &std::free);
    std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> place(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, id, root, 0, 0), nullptr), &std::free);
    if (!size || !place) throw std::runtime_error("the window " + std::to_string(window) + " has gone");
    return QRect(place->dst_x, place->dst_y, size->width, size->height);
}

void FocusAndPress(WindowId window, const QStringList& keys) {
    // One xdotool run per call, its commands chained: focus first, then the keys.
    QStringList args{QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(window),
                     QStringLiteral("key"), QStringLiteral("--clearmodifiers")};
    args += keys;
    Run(args);
}

void KeyDown(WindowId window, const QString& key) {
    Run({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(window), QStringLiteral("keydown"),
         QStringLiteral("--clearmodifiers"), key});
}

void KeyUp(const QString& key) { Run({QStringLiteral("keyup"), key}); }

void ClickAt(WindowId window, QPoint point) {
    Run({QStringLiteral("mousemove"), QStringLiteral("--window"), QString::number(window), QStringLiteral("--sync"),
         QString::number(point.x()), QString::number(point.y()), QStringLiteral("click"), QStringLiteral("1")});
}

void Press(const QStringList& keys) {
    Run(QStringList{QStringLiteral("key"), QStringLiteral("--clearmodifiers")} + keys);
}

void Activate(WindowId window) {
    Run({QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(window)});
}

}  // namespace e2e::xdotool
