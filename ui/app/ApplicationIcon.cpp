#include "ui/app/ApplicationIcon.h"

#include <algorithm>
#include <iterator>

#include <QApplication>
#include <QEvent>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QStyle>
#include <QStyleOption>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace kelmaro {
namespace {

constexpr int DrawnSizes[] = {16, 24, 32, 48, 64, 128, 256};

// Decodes a size from the program's resources each time it is asked for and
// keeps nothing: the window's icon goes to the display once, a dialog takes
// it when it opens, and in between the pictures need not stay in memory.
class DrawnSizesEngine : public QIconEngine {
public:
    QIconEngine* clone() const override { return new DrawnSizesEngine; }
    QString key() const override { return QStringLiteral("kelmaro-drawn-sizes"); }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (int size : DrawnSizes) sizes.append(QSize(size, size));
        return sizes;
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        if (size.isEmpty()) return {};
        // The smallest drawn size that is large enough, else the largest.
        const int wanted = std::max(size.width(), size.height());
        int drawn = DrawnSizes[std::size(DrawnSizes) - 1];
        for (int candidate : DrawnSizes) {
            if (candidate >= wanted) {
                drawn = candidate;
                break;
            }
        }
        // QImage rather than QPixmap's file loading, which would keep a copy in the pixmap cache.
        QPixmap picture = QPixmap::fromImage(QImage(QStringLiteral(":/icons/kelmaro-%1.png").arg(drawn)));
        if (picture.isNull()) return {};
        if (picture.size() != size) picture = picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (mode == QIcon::Normal || mode == QIcon::Active) return picture;
        // Disabled and selected as the style draws them for any icon.
        const QStyleOption option;
        return QApplication::style() ? QApplication::style()->generatedIconPixmap(mode, picture, &option) : picture;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }
};

}  // namespace

QIcon ApplicationIcon() { return QIcon(new DrawnSizesEngine); }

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
