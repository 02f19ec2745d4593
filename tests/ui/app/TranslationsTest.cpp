// Which language the game speaks for the player's languages, and that
// choosing one puts the game's and Qt's own translations in place and takes
// them away again.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>

#include "tests/support/CannotRun.h"
#include "ui/app/Translations.h"

namespace kelmaro {
namespace {

TEST(Translations, TheFirstWantedLanguageTheGameHasWinsAndEnglishStopsTheSearch) {
    const QStringList game = GameLanguages();
    struct Case {
        QStringList wanted;  // as QLocale::uiLanguages lists them
        QString chosen;
    };
    const Case cases[] = {
        {{"de-DE", "de"}, "de"},
        {{"de-AT"}, "de"},                // a country of the language reads it
        {{"nl-NL", "fr-CA"}, "fr"},       // a language the game lacks is passed over
        {{"zh-Hans-CN", "it-IT"}, "it"},  // with a script too
        {{"es-419"}, "es"},
        {{"pt-BR"}, "pt_BR"},
        {{"pt-PT", "pt"}, ""},  // Brazilian Portuguese is not Portugal's
        {{"en-GB", "de"}, ""},  // English, the game's own, comes first
        {{"EN"}, ""},
        {{"C"}, ""},
        {{}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ChooseLanguage(c.wanted, game), c.chosen) << c.wanted.join(',').toStdString();
}

TEST(Translations, ALanguagePutsTheGamesAndQtsTextsInPlaceUntilAnotherIsChosen) {
    EXPECT_EQ(UseLanguage(QLocale(QStringLiteral("de_CH"))), "de");
    EXPECT_EQ(QCoreApplication::translate("kelmaro::TOptionsForm", "Settings"), "Einstellungen");
    EXPECT_EQ(Translate("kelmaro::CommandLine", "Usage: kelmaro [--help | --version]"),
              "Aufruf: kelmaro [--help | --version]");

    EXPECT_EQ(UseLanguage(QLocale(QStringLiteral("fr_FR"))), "fr");
    EXPECT_EQ(QCoreApplication::translate("kelmaro::TOptionsForm", "Settings"), QString::fromUtf8("Paramètres"));

    EXPECT_EQ(UseLanguage(QLocale::c()), "");
    EXPECT_EQ(QCoreApplication::translate("kelmaro::TOptionsForm", "Settings"), "Settings");
    EXPECT_EQ(UseLanguage(QLocale(QStringLiteral("nl_NL"))), "") << "a language the game does not speak";
    EXPECT_EQ(QCoreApplication::translate("kelmaro::TOptionsForm", "Settings"), "Settings");

    // Qt's own texts, such as the buttons of the message boxes, come with
    // Qt's translations, which the package recommends.
    if (!QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_de.qm"))
        KELMARO_CANNOT_RUN("Qt's translations are not installed (qt6-translations-l10n)");
    UseLanguage(QLocale(QStringLiteral("de")));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Abbrechen");
    UseLanguage(QLocale::c());
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");
}

}  // namespace
}  // namespace kelmaro
