// The program's entry: the application with its title, the main window, and
// the event loop until the window is closed.
#include <memory>

#include "kelmaro/Version.h"
#include "platform/Application.h"
#include "platform/Fonts.h"
#include "ui/MainForm.h"

namespace platform = kelmaro::platform;

int main(int argc, char** argv) {
    platform::Application app(argc, argv);
    platform::SetApplicationTitle(QStringLiteral(KELMARO_TITLE));
    platform::LoadEmbeddedFonts();
    // Message boxes and prompts use the embedded font too, whatever fonts the machine has.
    QApplication::setFont(platform::DialogFont(11));

    auto form = std::make_unique<kelmaro::TMainForm>();
    platform::RunHandler([&] { form->FormCreate(); });
    form->show();
    const int result = app.exec();
    form.reset();  // runs the window's destruction handler before the program ends
    return result;
}
