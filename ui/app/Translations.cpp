#include "ui/app/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace kelmaro {
namespace {

// Where the build puts the game's translations among the program's resources.
const QString GameTranslations = QStringLiteral(":/i18n");

// The chosen language's translators. Qt keeps its translators for the whole
// process, so these live as long; they are made before the application
// object, which they are installed into as it is made.
struct Chosen {
    QString language;
    std::unique_ptr<QTranslator> game;
    std::unique_ptr<QTranslator> qt;  // Qt's own texts, where the system has them
};

Chosen& TheChosen() {
    static Chosen chosen;
    return chosen;
}

void Install(const Chosen& chosen) {
    if (chosen.qt) QCoreApplication::installTranslator(chosen.qt.get());
    if (chosen.game) QCoreApplication::installTranslator(chosen.game.get());
}

void Uninstall(const Chosen& chosen) {
    if (!QCoreApplication::instance()) return;
    if (chosen.game) QCoreApplication::removeTranslator(chosen.game.get());
    if (chosen.qt) QCoreApplication::removeTranslator(chosen.qt.get());
}

// Run by every application object as it is made.
void InstallIntoNewApplication() { Install(TheChosen()); }

std::unique_ptr<QTranslator> Loaded(const QString& file, const QString& folder) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file, folder)) return nullptr;
    return translator;
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallIntoNewApplication)

QStringList GameLanguages() {
    // The translations built into the program: kelmaro_<language>.qm.
    QStringList languages;
    for (const QString& file : QDir(GameTranslations).entryList({QStringLiteral("kelmaro_*.qm")}, QDir::Files))
        languages << file.mid(8, file.size() - 8 - 3);
    return languages;
}

QString ChooseLanguage(const QStringList& wanted, const QStringList& available) {
    for (QString name : wanted) {
        name.replace(QLatin1Char('-'), QLatin1Char('_'));
        const QString language = name.section(QLatin1Char('_'), 0, 0);
        if (language.compare(QLatin1String("en"), Qt::CaseInsensitive) == 0) return {};
        for (const QString& game : available)
            if (game.compare(name, Qt::CaseInsensitive) == 0) return game;
        for (const QString& game : available)
            if (game.compare(language, Qt::CaseInsensitive) == 0) return game;
    }
    return {};
}

QString UseLanguage(const QLocale& locale) {
    Chosen& chosen = TheChosen();
    Uninstall(chosen);
    chosen = Chosen{ChooseLanguage(locale.uiLanguages(), GameLanguages()), nullptr, nullptr};
    if (chosen.language.isEmpty()) return {};
    chosen.game = Loaded(QStringLiteral("kelmaro_") + chosen.language, GameTranslations);
    if (!chosen.game) {
        chosen = Chosen{};  // not built into this program: the texts stay English
        return {};
    }
    chosen.qt = Loaded(QStringLiteral("qtbase_") + chosen.language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (QCoreApplication::instance()) Install(chosen);
    return chosen.language;
}

QString Translate(const char* context, const char* text) {
    if (QCoreApplication::instance()) return QCoreApplication::translate(context, text);
    const Chosen& chosen = TheChosen();
    if (chosen.game) {
        const QString translated = chosen.game->translate(context, text);
        if (!translated.isEmpty()) return translated;
    }
    return QString::fromUtf8(text);
}

}  // namespace kelmaro
