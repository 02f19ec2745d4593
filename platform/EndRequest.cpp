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

// The pipe lives at file level on purpose: a signal handler takes no
// arguments, so the pipe it writes to can only be found there. It is made
// once, with the signal dispositions, of which there is one set per process.
//
// The pipe from the signal handler to the event loop: [0] is read, [1] written.
int wakePipe[2] = {-1, -1};

void OnSignal(int) {
    // Nothing but the write: everything else waits for the event loop.
    const int saved = errno;
    const char byte = 1;
    (void)!::write(wakePipe[1], &byte, 1);  // a full pipe holds a request already
    errno = saved;
}

bool MakePipeAndCatchSignals() {
    if (wakePipe[0] >= 0) return true;
    if (::pipe2(wakePipe, O_NONBLOCK | O_CLOEXEC) != 0) return false;  // the default ending stays
    struct sigaction action{};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(signal, &action, nullptr);
    return true;
}

void DrainPipe() {
    char bytes[64];
    while (wakePipe[0] >= 0 && ::read(wakePipe[0], bytes, sizeof bytes) > 0) {}
}

// Once the end is asked for, a dialog that opens closes again at once, as
// its Cancel would, so that nothing waits for a player who has gone. Its
// message goes to the standard error, where it is not lost.
class CancelOpeningDialogs : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show) return false;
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

}  // namespace

EndRequests::EndRequests() : connections_(std::make_unique<QObject>()) {
    if (qApp == nullptr || !MakePipeAndCatchSignals()) return;
    DrainPipe();  // a request from before this watch is not its own
    notifier_ = std::make_unique<QSocketNotifier>(wakePipe[0], QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, connections_.get(), [this] {
        DrainPipe();
        Handle();
    });
#ifndef QT_NO_SESSIONMANAGER
    // The session manager's request is answered from the event loop too: it
    // asks that nothing end inside its own call.
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, connections_.get(),
                     [](QSessionManager&) { RequestEnd(); });
#endif
}

EndRequests::~EndRequests() {
    if (cancelOpeningDialogs_ && qApp) qApp->removeEventFilter(cancelOpeningDialogs_.get());
    DrainPipe();
}

void EndRequests::Handle() {
    if (!requested_) {
        cancelOpeningDialogs_ = std::make_unique<CancelOpeningDialogs>();
        qApp->installEventFilter(cancelOpeningDialogs_.get());
    }
    requested_ = true;
    pending_ = true;
    CloseMenusAndDialogs();
    RunEndHandler();
}

void EndRequests::RunEndHandler() {
    if (!pending_ || !endHandler_) return;
    pending_ = false;
    auto handler = endHandler_;  // the handler may replace itself
    RunHandler(handler);
}

void EndRequests::SetEndHandler(std::function<void()> onEnd) {
    endHandler_ = std::move(onEnd);
    if (pending_ && endHandler_)
        QMetaObject::invokeMethod(connections_.get(), [this] { RunEndHandler(); }, Qt::QueuedConnection);
}

void RequestEnd() { OnSignal(0); }

}  // namespace kelmaro::platform
