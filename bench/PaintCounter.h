#pragma once
#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QRegion>
#include <QWidget>

namespace bench {

// Counts the paint events a widget receives and the area they repaint: how
// often the screen shows it anew and how many pixels each time.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* watched) : watched_(watched) { watched->installEventFilter(this); }
    int paints = 0;
    double area = 0;  // in the widget's own (logical) pixels

    // The area in the pixels of the screen: a window drawn at twice its size
    // pushes four screen pixels for each of its own.
    double DevicePixels() const {
        const double ratio = watched_->devicePixelRatioF();
        return area * ratio * ratio;
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
            for (const QRect& r : static_cast<QPaintEvent*>(event)->region())
                area += static_cast<double>(r.width()) * r.height();
        }
        return false;
    }

private:
    QWidget* watched_;
};

}  // namespace bench
