#pragma once
#include <QIcon>
#include <QPointer>

class QWidget;

namespace kelmaro {

// The game's icon in every size that tools/icongen draws, for the window's
// title bar and the taskbar.
QIcon ApplicationIcon();

class FirstFrameIcon;

// Gives the application its icon once the main window's first frame is on
// screen: decoding the seven sizes and handing them to the display is a good
// part of start-up, and the frame needs none of it. Any other window that
// shows before that (a message box at start-up) gets the icon before it
// maps; so does the main window when it is shown but not exposed soon
// (started minimised). Made before any window shows; the main window is
// named before it shows.
class IconAfterFirstFrame {
public:
    IconAfterFirstFrame();
    void MainWindowIs(QWidget& mainWindow);

private:
    QPointer<FirstFrameIcon> watcher_;  // gone once the icon is given
};

}  // namespace kelmaro
