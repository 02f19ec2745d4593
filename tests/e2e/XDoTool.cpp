#include "tests/e2e/XDoTool.h"

#include <QProcess>
#include <QRegularExpression>
#include <stdexcept>

namespace e2e::xdotool {

namespace {

constexpr int CommandTimeoutMs = 15000;

// Reads "NAME=value" lines, as printed by "getwindowgeometry --shell".
int ShellValue(const QString& text, const QString& name) {
    const QRegularExpression line(QStringLiteral("^%1=(-?\\d+)$").arg(name), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(text);
    if (!match.hasMatch())
        throw std::runtime_error("xdotool printed no " + name.toStdString() + ": " + text.toStdString());
    return match.captured(1).toInt();
}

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
    const QString text = Run({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), QString::number(window)});
    return QRect(ShellValue(text, QStringLiteral("X")), ShellValue(text, QStringLiteral("Y")),
                 ShellValue(text, QStringLiteral("WIDTH")), ShellValue(text, QStringLiteral("HEIGHT")));
}

void FocusAndPress(WindowId window, const QStringList& keys) {
    // One xdotool run per call, its commands chained: focus first, then the keys.
    QStringList args{QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(window),
                     QStringLiteral("key"), QStringLiteral("--clearmodifiers")};
    args += keys;
    Run(args);
}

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
