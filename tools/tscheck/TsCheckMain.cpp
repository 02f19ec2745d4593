// Checks the shipped translation files before the build turns them into the
// program's translations: kelmaro_tscheck FILE.ts... prints each problem as
// FILE:LINE: what, and fails when there is any.
#include <QFile>
#include <cstdio>

#include "tools/tscheck/TsCheck.h"

int main(int argc, char** argv) {
    namespace tscheck = kelmaro::tscheck;
    int problems = 0;
    for (int i = 1; i < argc; ++i) {
        const QString path = QString::fromLocal8Bit(argv[i]);
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "%s: cannot be read: %s\n", argv[i], qPrintable(file.errorString()));
            ++problems;
            continue;
        }
        const QString language = tscheck::LanguageOfFile(path);
        if (language.isEmpty()) {
            std::fprintf(stderr, "%s: a shipped translation is named kelmaro_<language>.ts\n", argv[i]);
            ++problems;
            continue;
        }
        for (const tscheck::Problem& problem : tscheck::CheckTranslations(file.readAll(), language)) {
            std::fprintf(stderr, "%s:%lld: %s\n", argv[i], static_cast<long long>(problem.line),
                         qPrintable(problem.what));
            ++problems;
        }
    }
    if (problems > 0)
        std::fprintf(stderr, "%d problem(s) in the translations: translate or remove those entries\n", problems);
    return problems > 0 ? 1 : 0;
}
