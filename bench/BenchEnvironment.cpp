#include "bench/BenchEnvironment.h"

#include <QAbstractEventDispatcher>
#include <QByteArray>
#include <cstdlib>
#include <cstring>

namespace bench {

void PrepareEnvironment(int argc, char** argv) {
    if (qgetenv("DISPLAY").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("SDL_AUDIODRIVER", "dummy");
    if (HasFlag(argc, argv, "--unix-dispatcher")) qputenv("QT_NO_GLIB", "1");
}

double NumberFromArguments(int argc, char** argv, double fallback) {
    for (int i = 1; i < argc; ++i) {
        char* end = nullptr;
        const double value = std::strtod(argv[i], &end);
        if (end != argv[i] && *end == '\0' && value > 0) return value;
    }
    return fallback;
}

bool HasFlag(int argc, char** argv, const char* flag) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], flag) == 0) return true;
    return false;
}

const char* EventDispatcherName() {
    auto* dispatcher = QAbstractEventDispatcher::instance();
    return dispatcher ? dispatcher->metaObject()->className() : "none";
}

}  // namespace bench
