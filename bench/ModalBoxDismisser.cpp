/*
 * An application-wide event filter spots a modal window being shown and queues CloseOpenBox, which
 * closes whichever modal box is active by then.
 */
#include "bench/ModalBoxDismisser.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace bench {

ModalBoxDismisser::ModalBoxDismisser() { qApp->installEventFilter(this); }

ModalBoxDismisser::~ModalBoxDismisser() {
    // qApp is null once the application object is gone, so the dismisser may outlive it.
    if (qApp) qApp->removeEventFilter(this);
}

bool ModalBoxDismisser::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show) {
        auto* widget = qobject_cast<QWidget*>(watched);
        // Closed from its own event loop, once it runs.
        if (widget && widget->isWindow() && widget->isModal())
            QTimer::singleShot(0, this, &ModalBoxDismisser::CloseOpenBox);
    }
    // The event is only observed; returning true would keep it from the window.
    return false;
}

void ModalBoxDismisser::CloseOpenBox() {
    QWidget* box = QApplication::activeModalWidget();
    // The box may have closed itself before the queued call ran.
    if (!box) return;
    ++dismissed_;
    std::printf("note: closed a modal box titled \"%s\"\n", qPrintable(box->windowTitle()));
    if (auto* dialog = qobject_cast<QDialog*>(box))
        dialog->reject();
    else
        box->close();
}

}  // namespace bench
