#include "ui/app/Startup.h"

#include <QApplication>

#include "platform/Application.h"
#include "platform/EndRequest.h"
#include "ui/window/MainForm.h"

namespace kelmaro {

std::unique_ptr<TMainForm> StartUp(GameContext& context) {
    auto form = std::make_unique<TMainForm>(context);
    platform::RunHandler([&] { form->FormCreate(); });
    return form;
}

int RunUntilClosed(TMainForm& form) {
    // Asked from outside to end (a signal, the desktop session ending), the
    // program closes the window as its close box does: a running game ends
    // at its next step as on Exit, and the exit writes the settings.
    platform::SetEndHandler([&form] {
        form.close();
        QCoreApplication::exit(0);  // also when the window was closed already
    });
    // The main window is the last window open when it closes, and the
    // application quits then.
    form.show();
    const int result = QApplication::exec();
    platform::SetEndHandler({});
    return result;
}

void ShutDown(std::unique_ptr<TMainForm> form) {
    form.reset();  // the destructor runs FormDestroy through RunHandler
}

}  // namespace kelmaro
