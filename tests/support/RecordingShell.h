#pragma once
// A shell that keeps the addresses handed to it instead of opening them, so
// that no test starts a mail program or a browser.
#include <QStringList>

#include "platform/Shell.h"

namespace kelmaro::testing_support {

struct RecordingShell : platform::Shell {
    void Open(const QString& address) override { opened << address; }
    QStringList opened;
};

}  // namespace kelmaro::testing_support
