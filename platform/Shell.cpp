#include "platform/Shell.h"

#include <QDesktopServices>
#include <QUrl>

namespace kelmaro::platform {
namespace {

std::function<void(const QString&)>& TestHandler() {
    static std::function<void(const QString&)> handler;
    return handler;
}

}  // namespace

void ShellOpen(const QString& address) {
    if (TestHandler()) {
        TestHandler()(address);
        return;
    }
    // fromUserInput keeps "mailto:" and "https:" links as they are and turns a
    // bare "www." address into a web link.
    QDesktopServices::openUrl(QUrl::fromUserInput(address));
}

void SetShellHandlerForTesting(std::function<void(const QString& address)> handler) {
    TestHandler() = std::move(handler);
}

}  // namespace kelmaro::platform
