#include "platform/EndRequest.h"

#include <fcntl.h>
#include <unistd.h>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QSessionManager>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <cstdio>

#include "platform/Application.h"

namespace kelmaro::platform {
namespace {

// This file's state lives at file level on purpose: a signal handler takes no
// arguments, so the pipe it writes to can only be found there, and the rest
// belongs with the pipe (one watch per process, as there is one set of
// signal dispositions per process).
//
// The pipe from the signal handler to the event loop: [0] is read, [1] written.
int wakePipe[2] = {-1, -1};
std::function<void()> endHandler;
bool requested = false;  // a request has come (and the program is ending)
bool pending = false;    // ... and no handler has run for it yet

void OnSignal(int) {
    // Nothing but the write: everything else waits for the event loop.
    const int saved = errno;
    const char byte = 1;
    (void)!::write(wakePipe[1], &byte, 1);  // a full pipe holds a request already
    errno = saved;
}

// Once the end is asked for, a dialog that opens closes again at once, as
// its Cancel would, so that nothing waits for a player who has gone. Its
// message goes to the standard error, where it is not lost.
class CancelOpeningDialogs : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!requested || event->type() != QEvent::Show) return false;
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (dialog == nullptr || !dialog->isModal()) return false;
        if (auto* box = qobject_cast<QMessageBox*>(dialog))
            std::fprintf(stderr, "kelmaro: %s\n", box->text().toLocal8Bit().constData());
        // Queued: the dialog's own event loop must be running to be left.
        QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
        return false;
    }
};

// Open menus close; open modal dialogs close as Cancel, innermost first.
// Each one's event loop ends once control is back in it.
void CloseMenusAndDialogs() {
    while (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
        if (QApplication::activePopupWidget() == popup) break;
    }
    while (QWidget* modal = QApplication::activeModalWidget()) {
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
        if (QApplication::activeModalWidget() == modal) break;  // it would not close
    }
}

void RunEndHandler() {
    if (!pending || !endHandler) return;
    pending = false;
    auto handler = endHandler;  // the handler may replace itself
    RunHandler(handler);
}

void HandleRequest() {
    if (!requested) qApp->installEventFilter(new CancelOpeningDialogs(qApp));
    requested = true;
    pending = true;
    CloseMenusAndDialogs();
    RunEndHandler();
}

void DrainPipe() {
    char bytes[64];
    while (::read(wakePipe[0], bytes, sizeof bytes) > 0) {}
}

}  // namespace

void WatchForEndRequests() {
    if (wakePipe[0] >= 0 || qApp == nullptr) return;
    if (::pipe2(wakePipe, O_NONBLOCK | O_CLOEXEC) != 0) return;  // the default ending stays

    auto* notifier = new QSocketNotifier(wakePipe[0], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [] {
        DrainPipe();
        HandleRequest();
    });
#ifndef QT_NO_SESSIONMANAGER
    // The session manager's request is answered from the event loop too: it
    // asks that nothing end inside its own call.
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, qApp, [](QSessionManager&) { RequestEnd(); });
#endif

    struct sigaction action{};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(signal, &action, nullptr);
}

void SetEndHandler(std::function<void()> onEnd) {
    endHandler = std::move(onEnd);
    if (pending && endHandler) QMetaObject::invokeMethod(qApp, &RunEndHandler, Qt::QueuedConnection);
}

void RequestEnd() { OnSignal(0); }

void ForgetEndRequest() {
    DrainPipe();
    requested = false;
    pending = false;
}

}  // namespace kelmaro::platform
