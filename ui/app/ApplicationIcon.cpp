#include "ui/app/ApplicationIcon.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace kelmaro {

QIcon ApplicationIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/kelmaro-%1.png").arg(size), QSize(size, size));
    return icon;
}

namespace {

// How long a shown main window may stay unexposed before it gets the icon anyway.
constexpr int UnexposedPatienceMs = 500;

}  // namespace

// Watches the application's windows until the icon is given, then goes.
class FirstFrameIcon : public QObject {
public:
    FirstFrameIcon() : QObject(qApp) { qApp->installEventFilter(this); }
    void MainWindowIs(QWidget& mainWindow) { main_ = &mainWindow; }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (!widget->isWindow()) return false;
            if (widget != main_) {
                // Its own window exists and is not mapped yet: the icon is there when it maps.
                GiveNow();
                return false;
            }
            // The first frame is drawn when the window is first exposed.
            if (QWindow* handle = widget->windowHandle()) handle->installEventFilter(this);
            QTimer::singleShot(UnexposedPatienceMs, this, [this] { GiveNow(); });
        } else if (event->type() == QEvent::Expose && main_ && watched == main_->windowHandle() &&
                   main_->windowHandle()->isExposed()) {
            // The frame is drawn and flushed in the handling of this event: the icon comes after it.
            QTimer::singleShot(0, this, [this] { GiveNow(); });
        }
        return false;
    }

    void GiveNow() {
        if (given_) return;
        given_ = true;
        qApp->removeEventFilter(this);
        QApplication::setWindowIcon(ApplicationIcon());
        deleteLater();
    }

private:
    QPointer<QWidget> main_;
    bool given_ = false;
};

IconAfterFirstFrame::IconAfterFirstFrame() : watcher_(new FirstFrameIcon) {}

void IconAfterFirstFrame::MainWindowIs(QWidget& mainWindow) {
    if (watcher_) watcher_->MainWindowIs(mainWindow);
}

}  // namespace kelmaro
