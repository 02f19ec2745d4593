#include "tests/e2e/DialogWindow.h"

#include <stdexcept>

#include "tests/e2e/CloseRequest.h"
#include "tests/e2e/GameSession.h"
#include "tests/e2e/WaitUntil.h"

namespace e2e {

namespace {

bool IsUniform(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != image.pixel(0, 0)) return false;
    return true;
}

}  // namespace

DialogWindow::DialogWindow(const QString& caption) : caption_(caption) {
    QList<xdotool::WindowId> found;
    if (!WaitUntil([&] { return !(found = xdotool::FindVisibleWindows(caption)).isEmpty(); }, DefaultTimeout, 100ms))
        throw std::runtime_error("no window named \"" + caption.toStdString() + "\" appeared");
    if (found.size() > 1) throw std::runtime_error("several windows named \"" + caption.toStdString() + '"');
    window_ = found.front();
    // Mapped is not yet painted. Both dialogs have a margin of background in
    // their corners and controls in between: wait until the corners agree,
    // something else shows, and two grabs in a row are the same.
    QImage last;
    const bool painted = WaitUntil(
        [&] {
            const QImage shot = Grab();
            const QRgb corner = shot.pixel(2, 2);
            const bool framed = corner == shot.pixel(shot.width() - 3, shot.height() - 3) &&
                                corner == shot.pixel(shot.width() - 3, 2) && !IsUniform(shot);
            const bool settled = framed && shot == last;
            last = shot;
            return settled;
        },
        DefaultTimeout, 100ms);
    if (!painted) throw std::runtime_error("the window \"" + caption.toStdString() + "\" did not finish painting");
}

QSize DialogWindow::ClientSize() const { return xdotool::WindowGeometry(window_).size(); }

QImage DialogWindow::Grab() const { return GrabScreenArea(xdotool::WindowGeometry(window_)); }

QImage DialogWindow::GrabWhenChanged(const QImage& before) const {
    QImage shot, last;
    WaitUntil([&] {
        shot = Grab();
        const bool settled = shot != before && shot == last;
        last = shot;
        return settled;
    });
    return shot;
}

void DialogWindow::RequestClose() const { SendCloseRequest(window_); }

bool DialogWindow::WaitUntilClosed() const {
    return WaitUntil([&] { return xdotool::FindVisibleWindows(caption_).isEmpty(); });
}

}  // namespace e2e
