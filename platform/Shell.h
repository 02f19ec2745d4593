#pragma once
#include <QString>

namespace kelmaro::platform {

// Hands a "mailto:" address or a web address to the desktop's handler. The
// answer is ignored.
void ShellOpen(const QString& address);

}  // namespace kelmaro::platform
