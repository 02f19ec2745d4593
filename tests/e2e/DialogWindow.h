#pragma once
#include <QImage>
#include <QString>

#include "tests/e2e/XDoTool.h"

// A modal dialog of the program under test, found by its caption. Without a
// window manager a dialog has no frame: its X window is its client area.
namespace e2e {

class DialogWindow {
public:
    // Waits until a visible window with exactly this caption shows and has
    // painted; throws when none comes.
    explicit DialogWindow(const QString& caption);

    xdotool::WindowId Id() const { return window_; }
    QSize ClientSize() const;
    QImage Grab() const;
    // Waits until the dialog shows something else than before and has
    // settled, and returns that.
    QImage GrabWhenChanged(const QImage& before) const;

    // Focuses the dialog and presses the keys one after the other.
    void Press(const QStringList& keys) const { xdotool::FocusAndPress(window_, keys); }
    void Press(const QString& key) const { Press(QStringList{key}); }
    // Clicks at a point of the client area.
    void ClickAt(QPoint point) const { xdotool::ClickAt(window_, point); }
    // Asks the dialog to close the way a close box does.
    void RequestClose() const;

    // True once no visible window has the caption any more.
    bool WaitUntilClosed() const;

private:
    QString caption_;
    xdotool::WindowId window_ = 0;
};

}  // namespace e2e
