// The check the build runs over the shipped translation files: each entry
// that would leave a text untranslated or wrong is found, with its line, and
// a complete file passes.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <string>

#include "tools/tscheck/TsCheck.h"

namespace kelmaro::tscheck {
namespace {

// A German file of one context holding the given messages.
QByteArray GermanFile(const std::string& messages) {
    return QByteArray::fromStdString(
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
        "<TS version=\"2.1\" language=\"de\">\n<context>\n    <name>kelmaro::X</name>\n" +
        messages + "</context>\n</TS>\n");
}

std::string Message(const std::string& source, const std::string& translation, const std::string& type = "") {
    return "    <message>\n        <source>" + source + "</source>\n        <extracomment>a note</extracomment>\n" +
           "        <translation" + (type.empty() ? "" : " type=\"" + type + "\"") + ">" + translation +
           "</translation>\n    </message>\n";
}

TEST(TsCheck, ACompleteFilePasses) {
    const QByteArray ts = GermanFile(
        Message("&amp;Cancel", "&amp;Abbrechen") + Message(" Music ", " Musik ") + Message("Version %1", "Version %1") +
        Message("Ben &amp;&amp; Jo", "Ben &amp;&amp; Jo") + Message("Usage\n", "Aufruf\n") +
        "    <message numerus=\"yes\">\n        <source>%n rows</source>\n"
        "        <translation>\n            <numerusform>%n Reihe</numerusform>\n"
        "            <numerusform>%n Reihen</numerusform>\n        </translation>\n"
        "    </message>\n");
    const auto problems = CheckTranslations(ts, QStringLiteral("de"));
    for (const Problem& p : problems) ADD_FAILURE() << p.line << ": " << p.what.toStdString();
}

TEST(TsCheck, FindsEachEntryThatLeavesATextUntranslatedOrWrong) {
    struct Case {
        const char* name;
        std::string message;
        const char* problem;  // the start of what is reported
    };
    const Case cases[] = {
        {"unfinished", Message("Left:", "", "unfinished"), "unfinished"},
        {"unfinished with a draft", Message("Left:", "Links:", "unfinished"), "unfinished"},
        {"obsolete", Message("Gone", "Weg", "obsolete"), "no longer in the code"},
        {"vanished", Message("Gone", "Weg", "vanished"), "no longer in the code"},
        {"empty", Message("Left:", ""), "empty translation"},
        {"no translation element", "    <message>\n        <source>Left:</source>\n    </message>\n", "no translation"},
        {"a placeholder lost", Message("Version %1", "Version"), "placeholders differ"},
        {"a placeholder added", Message("Version", "Version %1"), "placeholders differ"},
        {"the access key lost", Message("&amp;Cancel", "Abbrechen"), "0 access keys where the source has 1"},
        {"two access keys", Message("&amp;OK", "&amp;O&amp;K"), "2 access keys where the source has 1"},
        {"the caption's spaces lost", Message(" Music ", "Musik"), "spaces at the ends differ"},
        {"the line break lost", Message("Usage\n", "Aufruf"), "the closing line break differs"},
        {"an empty plural form",
         "    <message numerus=\"yes\">\n        <source>%n rows</source>\n        <translation>\n"
         "            <numerusform>%n Reihe</numerusform>\n            <numerusform></numerusform>\n"
         "        </translation>\n    </message>\n",
         "empty translation"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The entry comes after a good one, which must not be reported.
        const auto problems = CheckTranslations(GermanFile(Message("Fine", "Gut") + c.message), QStringLiteral("de"));
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_TRUE(problems[0].what.startsWith(QLatin1String(c.problem))) << problems[0].what.toStdString();
        EXPECT_EQ(problems[0].line, 11) << "the line of the message";
        EXPECT_TRUE(problems[0].what.contains(QLatin1String("\""))) << "names the source text";
    }
}

TEST(TsCheck, AFileForAnotherLanguageOrNoTranslationFileAtAllIsReported) {
    const QByteArray german = GermanFile(Message("Fine", "Gut"));
    ASSERT_EQ(CheckTranslations(german, QStringLiteral("fr")).size(), 1u);
    EXPECT_TRUE(CheckTranslations(german, QStringLiteral("fr"))[0].what.contains(QLatin1String("'de'")));
    const QByteArray notTs[] = {"", "<html/>", "<TS language=\"de\"><context>", "not xml"};
    for (const QByteArray& text : notTs)
        EXPECT_FALSE(CheckTranslations(text, QStringLiteral("de")).empty()) << text.data();
}

TEST(TsCheck, TheLanguageComesFromTheShippedFileName) {
    EXPECT_EQ(LanguageOfFile(QStringLiteral("/src/translations/kelmaro_de.ts")), "de");
    EXPECT_EQ(LanguageOfFile(QStringLiteral("kelmaro_pt_BR.ts")), "pt_BR");
    EXPECT_EQ(LanguageOfFile(QStringLiteral("kelmaro_de.ts.orig")), "");
    EXPECT_EQ(LanguageOfFile(QStringLiteral("other_de.ts")), "");
}

}  // namespace
}  // namespace kelmaro::tscheck
