#include "ui/Startup.h"

#include <QApplication>

#include "platform/Application.h"
#include "ui/MainForm.h"

namespace kelmaro {

std::unique_ptr<TMainForm> StartUp(GameFiles files) {
    auto form = std::make_unique<TMainForm>(std::move(files));
    platform::RunHandler([&] { form->FormCreate(); });
    return form;
}

int RunUntilClosed(TMainForm& form) {
    // The main window is the last window open when it closes, and the
    // application quits then; a game still running finishes its step first.
    form.show();
    return QApplication::exec();
}

void ShutDown(std::unique_ptr<TMainForm> form) {
    form.reset();  // the destructor runs FormDestroy through RunHandler
}

}  // namespace kelmaro
