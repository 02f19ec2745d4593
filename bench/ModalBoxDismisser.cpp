#include "bench/ModalBoxDismisser.h"

#include <QApplication>
#include <QDialog>
#include <QWidget>
#include <cstdio>

namespace bench {

ModalBoxDismisser::ModalBoxDismisser() {
    // Twice a second: often enough not to stall a run, rare enough not to
    // show in the processor figures.
    poll_.setInterval(500);
    connect(&poll_, &QTimer::timeout, this, &ModalBoxDismisser::CloseOpenBox);
    poll_.start();
}

void ModalBoxDismisser::CloseOpenBox() {
    QWidget* box = QApplication::activeModalWidget();
    if (!box) return;
    ++dismissed_;
    std::printf("note: closed a modal box titled \"%s\"\n", qPrintable(box->windowTitle()));
    if (auto* dialog = qobject_cast<QDialog*>(box)) dialog->reject();
    else box->close();
}

}  // namespace bench
