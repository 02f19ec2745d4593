#include "ui/app/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QLibraryInfo>
#include <QMap>
#include <QTranslator>
#include <memory>

#include "platform/PlayersLanguage.h"

namespace kelmaro {
namespace {

// The game's translations, built into the program's resources under :/i18n
// (in a folder below it that depends on Qt's version): each language's file
// by the language.
QMap<QString, QString> BuiltInTranslations() {
    QMap<QString, QString> files;
    QDirIterator it(QStringLiteral(":/i18n"), {QStringLiteral("kelmaro_*.qm")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString file = it.fileName();
        files.insert(file.mid(8, file.size() - 8 - 3), path);  // kelmaro_<language>.qm
    }
    return files;
}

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

std::unique_ptr<QTranslator> Loaded(const QString& file, const QString& folder = QString()) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file, folder)) return nullptr;
    return translator;
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallIntoNewApplication)

QStringList GameLanguages() { return BuiltInTranslations().keys(); }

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
    // Numbers in the game's texts are written as the language writes them;
    // the game's English writes plain digits, as the C locale does.
    platform::WriteNumbersAs(QLocale::c());
    chosen = Chosen{ChooseLanguage(locale.uiLanguages(), GameLanguages()), nullptr, nullptr};
    if (chosen.language.isEmpty()) return {};
    chosen.game = Loaded(BuiltInTranslations().value(chosen.language));
    if (!chosen.game) {
        chosen = Chosen{};  // not built into this program: the texts stay English
        return {};
    }
    chosen.qt = Loaded(QStringLiteral("qtbase_") + chosen.language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (QCoreApplication::instance()) Install(chosen);
    platform::WriteNumbersAs(QLocale(chosen.language));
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
