// The program's entry: the application with its title, the main window, and
// the event loop until the window is closed.
#include <QCoreApplication>
#include <QDir>

#include "kelmaro/Version.h"
#include "platform/Application.h"
#include "platform/Fonts.h"
#include "platform/Sound.h"
#include "ui/EmbeddedResources.h"
#include "ui/GameFiles.h"
#include "ui/MainForm.h"
#include "ui/Startup.h"

namespace platform = kelmaro::platform;

int main(int argc, char** argv) {
    platform::Application app(argc, argv);
    platform::SetApplicationTitle(QStringLiteral(KELMARO_TITLE));
    kelmaro::LoadEmbeddedResources();
    // Message boxes and prompts use the embedded font too, whatever fonts the machine has.
    QApplication::setFont(platform::DialogFont(11));

    const std::string appDir =
        QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + QLatin1Char('/')).toStdString();
    auto form = kelmaro::StartUp(kelmaro::FilesInFolder(appDir));
    const int result = kelmaro::RunUntilClosed(*form);
    kelmaro::ShutDown(std::move(form));
    platform::ShutdownSound();
    return result;
}
