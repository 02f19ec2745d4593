#pragma once
#include <QString>
#include <functional>

namespace kelmaro::platform {

// Hands a "mailto:" address or a web address to the desktop's handler. The
// answer is ignored.
void ShellOpen(const QString& address);

// Tests see the addresses instead of the desktop: while a handler is set,
// ShellOpen passes the address to it and nothing else. nullptr restores the
// desktop's handler.
void SetShellHandlerForTesting(std::function<void(const QString& address)> handler);

}  // namespace kelmaro::platform
