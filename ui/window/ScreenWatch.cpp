#include "ui/window/ScreenWatch.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace kelmaro {

ScreenWatch::ScreenWatch(QWidget& window, std::function<void()> changed)
    : QObject(&window), window_(window), changed_(std::move(changed)) {
    window.installEventFilter(this);
}

bool ScreenWatch::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &window_) return false;
    switch (event->type()) {
    case QEvent::Show:
        // The native window exists from the first show on; it says when the
        // window goes to another screen.
        if (!handleWatched_ && window_.windowHandle()) {
            handleWatched_ = true;
            connect(window_.windowHandle(), &QWindow::screenChanged, this, [this](QScreen* screen) {
                WatchScreen(screen);
                changed_();
            });
            WatchScreen(window_.windowHandle()->screen());
        }
        changed_();
        break;
    case QEvent::Move: changed_(); break;
    default: break;
    }
    return false;
}

void ScreenWatch::WatchScreen(QScreen* screen) {
    for (QMetaObject::Connection* c : {&geometry_, &available_, &logicalDpi_, &physicalDpi_}) disconnect(*c);
    if (!screen) return;
    const auto tell = [this] { changed_(); };
    geometry_ = connect(screen, &QScreen::geometryChanged, this, tell);
    available_ = connect(screen, &QScreen::availableGeometryChanged, this, tell);
    logicalDpi_ = connect(screen, &QScreen::logicalDotsPerInchChanged, this, tell);
    physicalDpi_ = connect(screen, &QScreen::physicalDotsPerInchChanged, this, tell);
}

}  // namespace kelmaro
