#pragma once
#include <QEvent>
#include <QObject>

namespace bench {

// Counts the paint events a widget receives: how often the screen shows it anew.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QObject* watched) { watched->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

}  // namespace bench
