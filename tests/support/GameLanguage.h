#pragma once
// Runs a test in one of the game's languages: the texts made while an
// InLanguage is in place are in that language, as if the player's desktop
// spoke it; English ("en") leaves them as written. Afterwards the texts are
// English again.
#include <gtest/gtest.h>

#include <QLocale>
#include <QString>
#include <string>
#include <vector>

#include "ui/app/Translations.h"

namespace kelmaro::testing_support {

class InLanguage {
public:
    explicit InLanguage(const std::string& language) { UseLanguage(QLocale(QString::fromStdString(language))); }
    ~InLanguage() { UseLanguage(QLocale::c()); }
    InLanguage(const InLanguage&) = delete;
    InLanguage& operator=(const InLanguage&) = delete;
};

// Every language the game is translated into.
inline std::vector<std::string> TranslatedLanguages() {
    std::vector<std::string> languages;
    for (const QString& language : GameLanguages()) languages.push_back(language.toStdString());
    return languages;
}

// English first, then every language the game is translated into.
inline std::vector<std::string> EveryLanguage() {
    std::vector<std::string> languages = TranslatedLanguages();
    languages.insert(languages.begin(), "en");
    return languages;
}

// A test's name for a language parameter.
inline std::string LanguageName(const ::testing::TestParamInfo<std::string>& info) { return info.param; }

}  // namespace kelmaro::testing_support
