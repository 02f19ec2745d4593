#include "bench/BenchEnvironment.h"

#include <QAbstractEventDispatcher>
#include <QByteArray>
#include <cstdlib>
#include <cstring>

#include "highscores/HighscoreFile.h"

namespace bench {

void PrepareEnvironment(int argc, char** argv) {
    if (qgetenv("DISPLAY").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("SDL_AUDIODRIVER", "dummy");
    const double scale = ScaleFactor(argc, argv);
    if (scale != 1.0) qputenv("QT_SCALE_FACTOR", QByteArray::number(scale));
}

double OptionValue(int argc, char** argv, const char* name, double fallback) {
    const std::string prefix = std::string("--") + name + "=";
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], prefix.c_str(), prefix.size()) != 0) continue;
        const char* text = argv[i] + prefix.size();
        char* end = nullptr;
        const double value = std::strtod(text, &end);
        if (end != text && *end == '\0') return value;
    }
    return fallback;
}

double ScaleFactor(int argc, char** argv) { return OptionValue(argc, argv, "scale-factor", 1.0); }

void WriteUnreachableHighscores(const std::string& appDir) {
    kelmaro::THighscoreTable table;
    kelmaro::SetDefaultHighscores(table);
    const kelmaro::THighscoreRec unreachable{"(bench)", 2000000000, 0, 1, ""};
    for (int i = 0; i < kelmaro::HighscoreCount; ++i) kelmaro::InsertHighscore(table, unreachable);
    if (const auto saved = kelmaro::SaveHighscores(table, appDir + "Highscores.dat"); !saved)
        throw kelmaro::FailureError(saved.Error());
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

std::string OptionText(int argc, char** argv, const char* name) {
    const std::string prefix = std::string("--") + name + "=";
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], prefix.c_str(), prefix.size()) == 0) return argv[i] + prefix.size();
    return {};
}

}  // namespace bench
