#pragma once
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QStringList>
#include <chrono>
#include <string>

#include "tests/e2e/GameFolder.h"
#include "tests/e2e/WaitUntil.h"
#include "tests/e2e/XDoTool.h"

// One run of the real program in a fresh game folder: start it, find its main
// window, press keys, take screenshots, ask it to close, see how it ended.
//
// The main window has no frame under bare Xvfb, so its X window is the menu
// bar with the client area below it. Client coordinates are those of the
// window's layout: the playfield picture at (8, 8), the preview at
// (11s + 19, 8), with s the block scale.
namespace e2e {

inline const QString MainWindowCaption = QStringLiteral("Kelmaro 0.4b");

// How to start the program when not from the temporary game folder.
struct Launch {
    QString program;                  // empty: the game folder's copy
    QStringList wrapper;              // a command that runs the program, e.g. as another user
    QProcessEnvironment environment;  // added to the test's own environment
    int pixelRatio = 1;               // screen pixels per layout pixel (QT_SCALE_FACTOR)
    // A full disk: every write into a file fails (file size limit 0, with
    // SIGXFSZ ignored so that the write returns an error instead of ending
    // the program). Needs no rights.
    bool fullDisk = false;
};

class GameSession {
public:
    GameSession() = default;
    ~GameSession();  // a program still running is killed
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    const GameFolder& Folder() const { return folder_; }

    // Starts the program and waits until its main window shows the black
    // playfield; throws when that does not happen. After the program has
    // ended, Start runs it again in the same folder.
    void Start(const Launch& launch = {});
    // The two halves of Start, for scenarios that look at what shows before
    // the main window: start the process without waiting for its window; find
    // the main window and wait for its playfield.
    void StartProcess(const Launch& launch = {});
    void AttachMainWindow();
    // An environment variable for the program's next starts.
    void SetEnvironment(const QString& name, const QString& value) { extraEnvironment_[name] = value; }

    // Starts the program like Start, but answers every message box that shows
    // before the main window (Return, the default button) and returns the
    // boxes' texts, read with Ctrl+C as the box offers it.
    QStringList StartThroughMessages(const Launch& launch = {});
    // Asks the program to close, answers the message boxes it shows on the
    // way out and returns their texts; see WaitForExit for how it ended.
    QStringList CloseThroughMessages();

    xdotool::WindowId Window() const { return window_; }
    QRect WindowGeometry() const { return xdotool::WindowGeometry(window_); }
    // Measured once at start: the playfield's black top edge lies 8 pixels
    // below the menu bar.
    int MenuBarHeight() const { return menuBarHeight_; }

    // Waits up to timeout for a message box, answers it and returns its
    // text; empty when none showed.
    QString AnswerNextMessage(std::chrono::milliseconds timeout);
    // In a running game: drops blocks (Space) until a window with the
    // caption shows, e.g. the name prompt after a game over; 0 when none
    // showed within the timeout.
    xdotool::WindowId DropBlocksUntil(const QString& caption, std::chrono::milliseconds timeout = 60s);

    // Focuses the main window and presses the keys one after the other.
    void Press(const QStringList& keys);
    void Press(const QString& key) { Press(QStringList{key}); }
    // Focuses the main window and holds the key down until Release.
    void Hold(const QString& key) { xdotool::KeyDown(window_, key); }
    void Release(const QString& key) { xdotool::KeyUp(key); }
    void RequestClose();
    // Sends the program a signal (SIGTERM, SIGINT, SIGHUP), as a logout or
    // kill does.
    void SendSignal(int signal);
    // Moves the window, e.g. to fit a large layout on the screen. (No window
    // manager runs, so the window stays where it is put.)
    void MoveWindowTo(QPoint topLeft);

    // "exit code N", "crashed" or "still running" once the timeout has passed.
    std::string WaitForExit(std::chrono::milliseconds timeout = DefaultTimeout);
    bool IsRunning() const { return process_.state() != QProcess::NotRunning; }
    // What the program printed, for failure messages.
    std::string Output();

    QImage GrabWindow();
    // A part of the client area in layout pixels; the picture has screen
    // pixels, pixelRatio of them per layout pixel.
    QImage GrabClient(const QRect& area);
    QImage GrabPlayfield(int scale) { return GrabClient(QRect(8, 8, 11 * scale, 25 * scale)); }
    QImage GrabPreview(int scale) { return GrabClient(QRect(11 * scale + 19, 8, 4 * scale, 4 * scale)); }

private:
    bool ShowsPlayfield(xdotool::WindowId window);
    QString AnswerMessageBox(xdotool::WindowId box);
    xdotool::WindowId FindMainWindow();
    QImage GrabScreen(const QRect& area);

    GameFolder folder_;
    QMap<QString, QString> extraEnvironment_;
    QProcess process_;
    xdotool::WindowId window_ = 0;
    QPoint windowPos_;
    int menuBarHeight_ = 0;  // screen pixels
    int pixelRatio_ = 1;
};

// Saves a screenshot in the build folder for a person to look at and prints
// its path.
void SaveShot(const QImage& image, const QString& name);

// A part of the screen, e.g. a dialog of the program; throws when it reaches
// off the screen.
QImage GrabScreenArea(const QRect& area);

}  // namespace e2e
