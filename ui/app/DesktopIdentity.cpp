#include "ui/app/DesktopIdentity.h"

#include <QGuiApplication>

#include "kelmaro/Version.h"

namespace kelmaro {

void SetDesktopIdentity() {
    // Qt's X11 class is the application's name; without one, the program
    // file's name, which a renamed copy or a link would change.
    QCoreApplication::setApplicationName(QLatin1String(WindowClass));
    QGuiApplication::setDesktopFileName(QStringLiteral(KELMARO_APP_ID));
}

}  // namespace kelmaro
