#include "platform/Application.h"

#include <QGuiApplication>
#include <QScreen>
#include <exception>

#include "platform/Dialogs.h"
#include "platform/Palette.h"

namespace kelmaro::platform {
namespace {

QString TextOf(const std::exception& e) { return QString::fromUtf8(e.what()); }

}  // namespace

Application::Application(int& argc, char** argv, Dialogs& dialogs)
    : QtEnvironmentDefaults(), QApplication(argc, argv), dialogs_(dialogs) {
    // Qt has read them; the programs the game starts get the player's environment.
    Restore();
    // Every role of every group is set, so a desktop that changes its colour
    // scheme while the game runs changes nothing of it.
    setPalette(GamePalette());
}

Dialogs& ApplicationDialogs() {
    // Every program of the game makes its application a platform::Application.
    return static_cast<Application*>(QCoreApplication::instance())->ProgramDialogs();
}

bool Application::notify(QObject* receiver, QEvent* event) {
    // An exception must not unwind through Qt: it stops at the handler that
    // raised it, is shown, and the program goes on.
    try {
        return QApplication::notify(receiver, event);
    } catch (const FailureError& e) {
        ShowFailure(e.Error());
    } catch (const std::exception& e) {
        ShowHandlerError(TextOf(e));
    } catch (...) {
        ShowFailure(Failure{Failure::UnknownError(), {}});
    }
    return false;
}

void RunHandler(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const FailureError& e) {
        ShowFailure(e.Error());
    } catch (const std::exception& e) {
        ShowHandlerError(TextOf(e));
    } catch (...) {
        ShowFailure(Failure{Failure::UnknownError(), {}});
    }
}

void ShowHandlerError(const QString& text) {
    QString shown = text;
    if (!shown.endsWith(QLatin1Char('.'))) shown += QLatin1Char('.');
    MessageDlg(shown, MsgDlgType::Error, MsgDlgButtons::OK);
}

QSize PrimaryScreenSize() {
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(1024, 768);
}

}  // namespace kelmaro::platform
