#include "platform/QtEnvironment.h"

#include <cstdlib>

namespace kelmaro::platform {

const std::vector<QtEnvironmentDefaults::Default>& QtEnvironmentDefaults::Defaults() {
    static const std::vector<Default> defaults{
        // Without the shared-memory images Qt sends a repaint's few cells
        // straight over the X connection; with them, every flush first waits
        // for a round trip to the server, which wakes two threads per repaint.
        {"QT_XCB_NO_MITSHM", "1"},
        // Qt's own event loop sleeps and wakes with fewer system calls than
        // GLib's, which Qt would use otherwise.
        {"QT_NO_GLIB", "1"},
    };
    return defaults;
}

QtEnvironmentDefaults::QtEnvironmentDefaults() {
    for (const Default& d : Defaults()) {
        if (std::getenv(d.Name) != nullptr) continue;  // the player's choice, also an empty one
        if (setenv(d.Name, d.Value, 0) == 0) setHere_.emplace_back(d.Name);
    }
}

QtEnvironmentDefaults::~QtEnvironmentDefaults() { Restore(); }

void QtEnvironmentDefaults::Restore() {
    for (const std::string& name : setHere_) unsetenv(name.c_str());
    setHere_.clear();
}

}  // namespace kelmaro::platform
