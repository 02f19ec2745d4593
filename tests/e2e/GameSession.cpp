#include "tests/e2e/GameSession.h"

#include <sys/resource.h>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcessEnvironment>
#include <QScreen>
#include <csignal>
#include <iostream>
#include <stdexcept>

#include "tests/e2e/CloseRequest.h"
#include "tests/e2e/ScreenReading.h"

namespace e2e {

namespace {
constexpr auto StartTimeout = 20s;
// Client x of a point inside the playfield picture at every scale.
constexpr int InsidePlayfieldX = 13;
}  // namespace

GameSession::~GameSession() {
    if (IsRunning()) {
        process_.kill();
        process_.waitForFinished(5000);
    }
}

void GameSession::StartProcess(const Launch& launch) {
    pixelRatio_ = launch.pixelRatio;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
    // In English, the game's own language, whatever the machine's is; a
    // scenario sets a language of its own through its environment.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) env.remove(QLatin1String(name));
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    env.insert(launch.environment);
    for (auto it = extraEnvironment_.cbegin(); it != extraEnvironment_.cend(); ++it) env.insert(it.key(), it.value());
    process_.setProcessEnvironment(env);
    process_.setWorkingDirectory(folder_.Path());
    process_.setProcessChannelMode(QProcess::MergedChannels);
    if (launch.fullDisk) {
        process_.setChildProcessModifier([] {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit nothing{0, 0};
            setrlimit(RLIMIT_FSIZE, &nothing);
        });
    } else {
        process_.setChildProcessModifier({});
    }
    const QString program = launch.program.isEmpty() ? folder_.ProgramFile() : launch.program;
    if (launch.wrapper.isEmpty())
        process_.start(program, {});
    else
        process_.start(launch.wrapper.front(), launch.wrapper.mid(1) + QStringList{program});
    if (!process_.waitForStarted(10000)) throw std::runtime_error("the program did not start: " + Output());
}

void GameSession::Start(const Launch& launch) {
    StartProcess(launch);
    AttachMainWindow();
}

void GameSession::AttachMainWindow() {
    window_ = FindMainWindow();
    windowPos_ = WindowGeometry().topLeft();

    // The window is mapped before it has painted; wait for the black playfield.
    // While a window manager still places it, it may stand partly off the screen.
    QRect playfield;
    const bool painted = WaitUntil(
        [&] {
            if (!QGuiApplication::primaryScreen()->geometry().contains(WindowGeometry())) return false;
            const QImage shot = GrabWindow();
            playfield = BlackAreaAround(shot, QPoint(InsidePlayfieldX * pixelRatio_, shot.height() / 2));
            return playfield.height() > 100;
        },
        StartTimeout);
    if (!painted) {
        const QRect frame = WindowGeometry();
        throw std::runtime_error("the window named \"Kelmaro 0.4b\" (" + std::to_string(frame.width()) + " x " +
                                 std::to_string(frame.height()) +
                                 ") shows no black playfield; a message box at start-up? " + Output());
    }
    menuBarHeight_ = playfield.top() - 8 * pixelRatio_;
}

bool GameSession::ShowsPlayfield(xdotool::WindowId window) {
    const QRect frame = xdotool::WindowGeometry(window);
    const QImage shot = GrabScreen(frame);
    return BlackAreaAround(shot, QPoint(InsidePlayfieldX, shot.height() / 2)).height() > 100;
}

QString GameSession::AnswerMessageBox(xdotool::WindowId box) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    QString text;
    xdotool::FocusAndPress(box, {QStringLiteral("ctrl+c")});
    WaitUntil([&] { return !(text = clipboard->text()).isEmpty(); }, 3s);
    xdotool::FocusAndPress(box, {QStringLiteral("Return")});
    WaitUntil([&] { return !xdotool::FindVisibleWindows(MainWindowCaption).contains(box); }, 5s);
    return text.isEmpty() ? QStringLiteral("(a message box whose text could not be copied)") : text;
}

QStringList GameSession::StartThroughMessages(const Launch& launch) {
    StartProcess(launch);
    QStringList texts;
    const bool started = WaitUntil(
        [&] {
            if (!IsRunning()) return true;
            for (const xdotool::WindowId w : xdotool::FindVisibleWindows(MainWindowCaption)) {
                if (ShowsPlayfield(w)) {
                    window_ = w;
                    return true;
                }
                texts << AnswerMessageBox(w);
            }
            return false;
        },
        StartTimeout * 2, 200ms);
    if (!IsRunning()) throw std::runtime_error("the program ended during start-up: " + Output());
    if (!started) throw std::runtime_error("the main window never showed its playfield: " + Output());
    windowPos_ = WindowGeometry().topLeft();
    const QImage shot = GrabWindow();
    menuBarHeight_ = BlackAreaAround(shot, QPoint(InsidePlayfieldX, shot.height() / 2)).top() - 8;
    return texts;
}

QStringList GameSession::CloseThroughMessages() {
    RequestClose();
    QStringList texts;
    WaitUntil(
        [&] {
            if (!IsRunning()) return true;
            for (const xdotool::WindowId w : xdotool::FindVisibleWindows(MainWindowCaption))
                if (w != window_) texts << AnswerMessageBox(w);
            return false;
        },
        StartTimeout, 200ms);
    return texts;
}

QString GameSession::AnswerNextMessage(std::chrono::milliseconds timeout) {
    xdotool::WindowId box = 0;
    WaitUntil(
        [&] {
            for (const xdotool::WindowId w : xdotool::FindVisibleWindows(MainWindowCaption))
                if (w != window_) box = w;
            return box != 0 || !IsRunning();
        },
        timeout, 100ms);
    return box != 0 ? AnswerMessageBox(box) : QString();
}

xdotool::WindowId GameSession::DropBlocksUntil(const QString& caption, std::chrono::milliseconds timeout) {
    // The keys go to the main window, which a shown dialog blocks.
    xdotool::WindowId shown = 0;
    WaitUntil(
        [&] {
            const auto found = xdotool::FindVisibleWindows(caption);
            if (!found.isEmpty())
                shown = found.front();
            else
                Press(QStringLiteral("space"));
            return shown != 0 || !IsRunning();
        },
        timeout, 50ms);
    return shown;
}

xdotool::WindowId GameSession::FindMainWindow() {
    QList<xdotool::WindowId> found;
    const bool shown = WaitUntil(
        [&] {
            if (!IsRunning()) return true;
            found = xdotool::FindVisibleWindows(MainWindowCaption);
            return !found.isEmpty();
        },
        StartTimeout, 100ms);
    if (!IsRunning()) throw std::runtime_error("the program ended during start-up: " + Output());
    if (!shown) throw std::runtime_error("no visible window named \"Kelmaro 0.4b\" appeared");
    // A message box at start-up carries the same caption; the scenarios need
    // the main window alone on the screen.
    if (found.size() > 1)
        throw std::runtime_error("several windows named \"Kelmaro 0.4b\" (a message box at start-up?)");
    return found.front();
}

void GameSession::Press(const QStringList& keys) { xdotool::FocusAndPress(window_, keys); }

void GameSession::RequestClose() { SendCloseRequest(window_); }

void GameSession::SendSignal(int signal) {
    if (IsRunning()) ::kill(static_cast<pid_t>(process_.processId()), signal);
}

void GameSession::MoveWindowTo(QPoint topLeft) {
    xdotool::Run({QStringLiteral("windowmove"), QStringLiteral("--sync"), QString::number(window_),
                  QString::number(topLeft.x()), QString::number(topLeft.y())});
    windowPos_ = WindowGeometry().topLeft();
}

std::string GameSession::WaitForExit(std::chrono::milliseconds timeout) {
    if (IsRunning() && !process_.waitForFinished(static_cast<int>(timeout.count()))) return "still running";
    if (process_.exitStatus() == QProcess::CrashExit) return "crashed";
    return "exit code " + std::to_string(process_.exitCode());
}

std::string GameSession::Output() { return process_.readAll().toStdString(); }

QImage GameSession::GrabWindow() { return GrabScreen(WindowGeometry()); }

QImage GameSession::GrabClient(const QRect& area) {
    const QRect onScreen(area.topLeft() * pixelRatio_, area.size() * pixelRatio_);
    return GrabScreen(onScreen.translated(windowPos_ + QPoint(0, menuBarHeight_)));
}

QImage GameSession::GrabScreen(const QRect& area) { return GrabScreenArea(area); }

QImage GrabScreenArea(const QRect& area) {
    // Off the screen there is nothing to read: a grab would fill it with black,
    // which looks like an empty playfield.
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen->geometry().contains(area))
        throw std::runtime_error("the part of the window to read lies off the screen");
    return screen->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

void SaveShot(const QImage& image, const QString& name) {
    const QString folder = QStringLiteral(KELMARO_SHOTS_DIR);
    QDir().mkpath(folder);
    const QString path = folder + QLatin1Char('/') + name;
    if (image.save(path))
        std::cout << "screenshot: " << path.toStdString() << std::endl;
    else
        std::cout << "could not save the screenshot " << path.toStdString() << std::endl;
}

}  // namespace e2e
