#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "settings/IniDocument.h"
#include "tests/settings/LineEndings.h"

namespace {

using kelmaro::IniDocument;
using kelmaro::testing::Ending;
using kelmaro::testing::LineEndings;
using kelmaro::testing::WithEnding;
using namespace std::string_literals;

struct ReadCase {
    const char* name;
    std::string file;
    const char* section;
    const char* key;
    std::optional<std::string> expected;
};

class IniDocumentLookup : public ::testing::TestWithParam<std::tuple<ReadCase, Ending>> {};

TEST_P(IniDocumentLookup, FollowsTheProfileRulesInEveryLineEnding) {
    const auto& [c, ending] = GetParam();
    const IniDocument doc(WithEnding(c.file, ending));
    EXPECT_EQ(doc.Find(c.section, c.key), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IniDocumentLookup,
    ::testing::Combine(
        ::testing::Values(
            ReadCase{"FirstMatchingKeyCounts", "[General]\nblockscale = 20 \nBlockScale=27\n", "General", "BlockScale",
                     "20"},
            ReadCase{"NamesIgnoreLetterCase", "[general]\nblockscale=20\n", "GENERAL", "BLOCKSCALE", "20"},
            ReadCase{"LastLineNeedsNoEnding", "[General]\nBlockScale=20", "General", "BlockScale", "20"},
            ReadCase{"EmptyLinesInBetween", "\n[General]\n\n\nBlockScale=20\n\n", "General", "BlockScale", "20"},
            ReadCase{"BlanksAroundNamesAndValue", "[General]\n \t BlockScale \v= \t20 \v\n", "General", "BlockScale",
                     "20"},
            ReadCase{"BlanksBeforeAndInsideTheBrackets", " \t[ \vGeneral\t ]\nBlockScale=20\n", "General", "BlockScale",
                     "20"},
            ReadCase{"TextAfterTheBracketIsIgnored", "[General] ; was [Old]\nBlockScale=20\n", "General", "BlockScale",
                     "20"},
            ReadCase{"FirstClosingBracketEndsTheName", "[Gen]eral]\nBlockScale=20\n", "Gen", "BlockScale", "20"},
            ReadCase{"NameIsNotTakenUpToTheLastBracket", "[Gen]eral]\nBlockScale=20\n", "Gen]eral", "BlockScale",
                     std::nullopt},
            ReadCase{"HeaderWithoutClosingBracket", "[General\nBlockScale=20\n", "General", "BlockScale", "20"},
            ReadCase{"DoubleQuotesKeepTheBlanksInside", "[Sound]\nSoundScheme = \"  Retro Kit \" \n", "Sound",
                     "SoundScheme", "  Retro Kit "},
            ReadCase{"SingleQuotes", "[Sound]\nSoundScheme='x'\n", "Sound", "SoundScheme", "x"},
            ReadCase{"OnlyTheOutermostQuotes", "[Sound]\nSoundScheme=\"\"x\"\"\n", "Sound", "SoundScheme", "\"x\""},
            ReadCase{"MismatchedQuotesStay", "[Sound]\nSoundScheme=\"x'\n", "Sound", "SoundScheme", "\"x'"},
            ReadCase{"ALoneQuoteStays", "[Sound]\nSoundScheme=\"\n", "Sound", "SoundScheme", "\""},
            ReadCase{"EmptyValueIsPresent", "[Sound]\nSoundScheme=\n", "Sound", "SoundScheme", ""},
            ReadCase{"FirstEqualsSplits", "[Sound]\nSoundScheme=a=b\n", "Sound", "SoundScheme", "a=b"},
            ReadCase{"Windows1252BytesPassThrough", "[Sound]\nSoundScheme=Kr\xE4he\n", "Sound", "SoundScheme",
                     "Kr\xE4he"},
            ReadCase{"LineWithoutEqualsIsNoKey", "[General]\nBlockScale\n", "General", "BlockScale", std::nullopt},
            ReadCase{"CommentIsNoKey", "[General]\n ;BlockScale=20\n", "General", ";BlockScale", std::nullopt},
            ReadCase{"KeyBeforeAnySectionIsNotRead", "BlockScale=20\n[General]\n", "General", "BlockScale",
                     std::nullopt},
            ReadCase{"SectionWithoutKeysEndsAtTheNextHeader", "[General]\n[Sound]\nBlockScale=20\n", "General",
                     "BlockScale", std::nullopt},
            ReadCase{"RepeatedSectionIsNotRead", "[General]\nSmooth=0\n[Sound]\n[general]\nBlockScale=20\n", "General",
                     "BlockScale", std::nullopt}),
        ::testing::ValuesIn(LineEndings)),
    [](const auto& info) { return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name; });

TEST(IniDocumentLookup, EndingsMayBeMixedWithinOneFile) {
    // "\r\r\n" is a lone CR and then a CR+LF: an empty line between two keys.
    const IniDocument doc("[General]\rNextBlock=0\nSmooth=0\r\nCountdown=0\r\r\nAutoPause=0\n\rBlockScale=20");
    EXPECT_EQ(doc.Find("General", "NextBlock"), "0");
    EXPECT_EQ(doc.Find("General", "Smooth"), "0");
    EXPECT_EQ(doc.Find("General", "Countdown"), "0");
    EXPECT_EQ(doc.Find("General", "AutoPause"), "0");
    EXPECT_EQ(doc.Find("General", "BlockScale"), "20");
}

TEST(IniDocumentLookup, HostileLinesAreSkippedWithoutStoppingTheRead) {
    std::string bytes = "[General]\nBlockScale";
    bytes += '\0';
    bytes += "=99\nSmooth=\x01\x02\n";
    bytes += std::string(IniDocument::MaxParsedLineLength + 10, 'A') + "=1\n";
    bytes += "NextBlock=0\n";
    const IniDocument doc(bytes);

    EXPECT_EQ(doc.Find("General", "BlockScale"), std::nullopt);
    EXPECT_EQ(doc.Find("General", "Smooth"), std::nullopt);
    EXPECT_EQ(doc.Find("General", "NextBlock"), "0");
}

struct EditCase {
    const char* name;
    std::string before;
    const char* section;
    const char* key;
    std::string after;
};

void ExpectSetNine(const std::string& before, const char* section, const char* key, const std::string& after) {
    IniDocument doc(before);
    doc.Set(section, key, "9");
    EXPECT_EQ(doc.Bytes(), after);
    EXPECT_EQ(doc.Find(section, key), "9");
}

class IniDocumentEdit : public ::testing::TestWithParam<std::tuple<EditCase, Ending>> {};

TEST_P(IniDocumentEdit, ChangesOnlyWhatItMustInTheFilesOwnEnding) {
    const auto& [c, ending] = GetParam();
    ExpectSetNine(WithEnding(c.before, ending), c.section, c.key, WithEnding(c.after, ending));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IniDocumentEdit,
    ::testing::Combine(
        ::testing::Values(
            EditCase{"ReplacesWhereTheKeyStands", "[a]\n  Key = 1 \nafter=2\n", "A", "KEY", "[a]\nKey=9\nafter=2\n"},
            EditCase{"ReplacesOnlyTheFirstOfTwo", "[a]\nk=1\nk=2\n", "a", "k", "[a]\nk=9\nk=2\n"},
            EditCase{"AddsAfterTheLastKeyLineNotAfterTrailingLines", "[a]\nx=1\n; note\n\n[b]\n", "a", "k",
                     "[a]\nx=1\nk=9\n; note\n\n[b]\n"},
            EditCase{"AddsRightBelowAHeaderWithoutKeys", "[a]\n; only a comment\n[b]\n", "a", "k",
                     "[a]\nk=9\n; only a comment\n[b]\n"},
            EditCase{"LeavesACommentedKeyAlone", "[a]\n;k=1\nx=1\n", "a", "k", "[a]\n;k=1\nx=1\nk=9\n"},
            EditCase{"AddsToTheFirstOfTwoEqualSections", "[a]\nx=1\n[b]\n[A]\ny=2\n", "a", "k",
                     "[a]\nx=1\nk=9\n[b]\n[A]\ny=2\n"},
            EditCase{"LeavesTheKeyUnderARepeatedHeaderAlone", "[a]\nx=1\n[b]\n[A]\nk=2\n", "a", "k",
                     "[a]\nx=1\nk=9\n[b]\n[A]\nk=2\n"},
            EditCase{"AppendsANewSection", "[a]\nx=1\n", "b", "k", "[a]\nx=1\n[b]\nk=9\n"},
            EditCase{"FinishesAnUnterminatedLastLine", "[a]\nx=1", "a", "k", "[a]\nx=1\nk=9\n"},
            EditCase{"FinishesAnUnterminatedLastLineBeforeANewSection", "[a]\nx=1", "b", "k", "[a]\nx=1\n[b]\nk=9\n"},
            EditCase{"KeepsBytesItDoesNotUnderstand", "\xFF\0junk\n[a]\nk=1\n"s, "a", "k", "\xFF\0junk\n[a]\nk=9\n"s}),
        ::testing::ValuesIn(LineEndings)),
    [](const auto& info) { return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name; });

class IniDocumentEditEndings : public ::testing::TestWithParam<EditCase> {};

TEST_P(IniDocumentEditEndings, NewLinesEndLikeTheFile) {
    ExpectSetNine(GetParam().before, GetParam().section, GetParam().key, GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IniDocumentEditEndings,
    ::testing::Values(
        EditCase{"AnEmptyFileGetsWindowsEndings", "", "b", "k", "[b]\r\nk=9\r\n"},
        EditCase{"AFileWithoutAnyEndingGetsWindowsEndings", "[a]", "a", "k", "[a]\r\nk=9\r\n"},
        EditCase{"MixedEndingsFollowTheFirstLine", "[a]\nx=1\r\n[b]\r\n", "a", "k", "[a]\nx=1\r\nk=9\n[b]\r\n"},
        EditCase{"ALoneCrAtTheEndAlreadyEndsTheLine", "[a]\r\nx=1\r", "b", "k", "[a]\r\nx=1\r[b]\r\nk=9\r\n"},
        // A lone CR in front of the empty LF line would merge with it.
        EditCase{"ACrLineNeverSwallowsAnEmptyLfLine", "[a]\rx=1\n\n[b]\r", "a", "k", "[a]\rx=1\nk=9\r\n\n[b]\r"}),
    [](const ::testing::TestParamInfo<EditCase>& info) { return std::string(info.param.name); });

TEST(IniDocumentEdit, CopiesStayUsableAfterTheOriginalIsGone) {
    // Short files live inside the string object itself; a copy must not point
    // back into the original.
    std::optional<IniDocument> original(IniDocument("[a]\nk=1\n"));
    IniDocument copy = *original;
    IniDocument moved = std::move(*original);
    original.reset();
    EXPECT_EQ(copy.Find("a", "k"), "1");
    EXPECT_EQ(moved.Find("a", "k"), "1");
}

}  // namespace
