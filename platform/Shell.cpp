#include "platform/Shell.h"

#include <QDesktopServices>
#include <QUrl>

namespace kelmaro::platform {

void DesktopShell::Open(const QString& address) {
    // fromUserInput keeps "mailto:" and "https:" links as they are and turns a
    // bare "www." address into a web link.
    QDesktopServices::openUrl(QUrl::fromUserInput(address));
}

}  // namespace kelmaro::platform
