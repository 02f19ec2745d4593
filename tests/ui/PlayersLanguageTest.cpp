// The game's words as the player reads them: a text of the game's own is
// filled with its words in one pass, in English and in each language, a
// failure reads as the language writes it, with the system's words and the
// paths as they came, and numbers are written as the language writes them.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <utility>
#include <vector>

#include "base/Failure.h"
#include "platform/PlayersLanguage.h"
#include "settings/FileWriteError.h"
#include "tests/support/GameLanguage.h"

namespace kelmaro {
namespace {

using testing_support::InLanguage;

TEST(PlayersLanguage, TextsAreFilledInOnePass) {
    const GameText text = KELMARO_TEXT("kelmaro::Test", "%2 then %1, 100% sure, %3 stays");
    struct Case {
        std::vector<Words> fillings;
        std::string english;
    };
    const Case cases[] = {
        {{"a", "b"}, "b then a, 100% sure, %3 stays"},
        // A filling's own % is not filled again.
        {{"/home/%2/x", "50%1"}, "50%1 then /home/%2/x, 100% sure, %3 stays"},
        {{}, "%2 then %1, 100% sure, %3 stays"},
        // Words within words.
        {{Words(KELMARO_TEXT("kelmaro::Test", "<%1>"), {"in"}), ""}, " then <in>, 100% sure, %3 stays"},
    };
    for (const Case& c : cases) {
        const Words words(text, c.fillings);
        EXPECT_EQ(words.English(), c.english);
        EXPECT_EQ(platform::InPlayersLanguage(words).toStdString(), c.english) << "without a translation";
    }
}

TEST(PlayersLanguage, AFailureReadsAsEachLanguageWritesIt) {
    const Failure failure = UnableToWrite("/home/ann/50%1/Kelmaro.ini", EACCES);
    const Failure nested = Failure::FailedToLoad("/x/Zap.wav", Failure{Failure::FileIsEmpty(), "its words"}.Said());
    struct Case {
        std::string language;
        QString write, load;
    };
    const std::string denied = Failure::SystemReason(EACCES).English();
    const QString systemWords = QString::fromStdString(denied);
    const Case cases[] = {
        {"en", "Unable to write to /home/ann/50%1/Kelmaro.ini: " + systemWords + ".",
         "Failed to load /x/Zap.wav: File is empty: its words."},
        {"de", "In /home/ann/50%1/Kelmaro.ini konnte nicht geschrieben werden: " + systemWords + ".",
         "/x/Zap.wav konnte nicht geladen werden: Die Datei ist leer: its words."},
        // French puts a narrow no-break space before the colon.
        {"fr", QString::fromUtf8("Impossible d'écrire dans /home/ann/50%1/Kelmaro.ini\u202f: ") + systemWords + ".",
         QString::fromUtf8("Impossible de charger /x/Zap.wav\u202f: Le fichier est vide\u202f: its words.")},
    };
    for (const Case& c : cases) {
        const InLanguage inLanguage(c.language);
        EXPECT_EQ(platform::FailureText(failure), c.write) << c.language;
        EXPECT_EQ(platform::FailureText(nested), c.load) << c.language;
    }
    EXPECT_EQ(failure.Message(), "Unable to write to /home/ann/50%1/Kelmaro.ini: " + denied) << "English, unchanged";
}

TEST(PlayersLanguage, NumbersAreWrittenAsTheLanguageWritesThem) {
    const Words rate(KELMARO_TEXT("kelmaro::Test", "%1 Hz"), {Words::Number(44100)});
    EXPECT_EQ(rate.English(), "44100 Hz");
    for (const auto& [language, written] : {std::pair{"en", "44100 Hz"}, {"de", "44.100 Hz"}, {"it", "44.100 Hz"}}) {
        const InLanguage inLanguage(language);
        EXPECT_EQ(platform::InPlayersLanguage(rate).toStdString(), written) << language;
    }
}

}  // namespace
}  // namespace kelmaro
