#pragma once
#include <QMetaObject>
#include <QObject>
#include <functional>

class QScreen;
class QWidget;

// Tells a window when the room it has on its screen may have changed: it was
// shown, it moved (onto another screen, or the window manager framed it or
// changed its frame), or its screen's available area or resolution changed.
// The window then looks again at which block scales fit (BlockScaleFit.h).
namespace kelmaro {

class ScreenWatch : public QObject {
public:
    // changed runs after each such event; window must outlive the watch.
    ScreenWatch(QWidget& window, std::function<void()> changed);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void WatchScreen(QScreen* screen);

    QWidget& window_;
    std::function<void()> changed_;
    bool handleWatched_ = false;
    QMetaObject::Connection geometry_, available_, logicalDpi_, physicalDpi_;
};

}  // namespace kelmaro
