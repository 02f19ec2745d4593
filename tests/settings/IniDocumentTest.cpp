#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "settings/IniDocument.h"

namespace {

using kelmaro::IniDocument;
using namespace std::string_literals;

TEST(IniDocumentLookup, FollowsTheProfileRules) {
    const IniDocument doc(
        "; comment=ignored\r\n"
        "Orphan=before any section\r\n"
        "[ general ]\r\n"
        "blockscale = 20 \r\n"
        "BlockScale=27\r\n"
        "  Quoted = \"  padded \" \r\n"
        "Single='x'\r\n"
        "Mismatched=\"x'\r\n"
        "Lonely=\"\r\n"
        "Empty=\r\n"
        "Equals=a=b\r\n"
        "no equals sign here\r\n"
        "[Sound] trailing junk\r\n"
        "SoundScheme=Kr\xE4he\r\n");

    EXPECT_EQ(doc.Find("General", "BlockScale"), "20");  // the first matching key counts
    EXPECT_EQ(doc.Find("GENERAL", "BLOCKSCALE"), "20");
    EXPECT_EQ(doc.Find("General", "Quoted"), "  padded ");
    EXPECT_EQ(doc.Find("General", "Single"), "x");
    EXPECT_EQ(doc.Find("General", "Mismatched"), "\"x'");
    EXPECT_EQ(doc.Find("General", "Lonely"), "\"");
    EXPECT_EQ(doc.Find("General", "Empty"), "");
    EXPECT_EQ(doc.Find("General", "Equals"), "a=b");
    EXPECT_EQ(doc.Find("Sound", "SoundScheme"), "Kr\xE4he");  // Windows-1252 bytes pass through
    EXPECT_EQ(doc.Find("General", "Orphan"), std::nullopt);
    EXPECT_EQ(doc.Find("General", "no equals sign here"), std::nullopt);
    EXPECT_EQ(doc.Find("General", "SoundScheme"), std::nullopt);
    EXPECT_EQ(doc.Find("Controls", "BlockRotation"), std::nullopt);
}

TEST(IniDocumentLookup, HostileLinesAreSkippedWithoutStoppingTheRead) {
    std::string bytes = "[General]\nBlockScale";
    bytes += '\0';
    bytes += "=99\nSmooth=\x01\x02\n";
    bytes += std::string(IniDocument::kMaxParsedLineLength + 10, 'A') + "=1\n";
    bytes += "[General\nNextBlock=0\n";  // "[" without "]" is no section header
    bytes += "[Sound]\n[General]\nCountdown=0\n";  // a section seen twice
    const IniDocument doc(bytes);

    EXPECT_EQ(doc.Find("General", "BlockScale"), std::nullopt);
    EXPECT_EQ(doc.Find("General", "Smooth"), std::nullopt);
    EXPECT_EQ(doc.Find("General", "NextBlock"), "0");
    EXPECT_EQ(doc.Find("General", "Countdown"), "0");
    EXPECT_EQ(doc.Find("Sound", "Countdown"), std::nullopt);
}

struct EditCase {
    const char* name;
    std::string before;
    const char* section;
    const char* key;
    std::string after;
};

class IniDocumentEdit : public ::testing::TestWithParam<EditCase> {};

TEST_P(IniDocumentEdit, ChangesOnlyWhatItMust) {
    IniDocument doc(GetParam().before);
    doc.Set(GetParam().section, GetParam().key, "9");
    EXPECT_EQ(doc.Bytes(), GetParam().after);
    EXPECT_EQ(doc.Find(GetParam().section, GetParam().key), "9");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IniDocumentEdit,
    ::testing::Values(
        EditCase{"ReplacesWhereTheKeyStands", "[a]\r\n  Key = 1 \r\nafter=2\r\n", "A", "KEY",
                 "[a]\r\nKey=9\r\nafter=2\r\n"},
        EditCase{"ReplacesOnlyTheFirstOfTwo", "[a]\nk=1\nk=2\n", "a", "k", "[a]\nk=9\nk=2\n"},
        EditCase{"AddsAfterTheLastKeyLineNotAfterTrailingLines", "[a]\r\nx=1\r\n; note\r\n\r\n[b]\r\n", "a", "k",
                 "[a]\r\nx=1\r\nk=9\r\n; note\r\n\r\n[b]\r\n"},
        EditCase{"AddsRightBelowAHeaderWithoutKeys", "[a]\n; only a comment\n[b]\n", "a", "k",
                 "[a]\nk=9\n; only a comment\n[b]\n"},
        EditCase{"AddsToTheFirstOfTwoEqualSections", "[a]\nx=1\n[b]\n[A]\ny=2\n", "a", "k",
                 "[a]\nx=1\nk=9\n[b]\n[A]\ny=2\n"},
        EditCase{"ReplacesInTheSecondOfTwoEqualSections", "[a]\nx=1\n[b]\n[A]\nk=2\n", "a", "k",
                 "[a]\nx=1\n[b]\n[A]\nk=9\n"},
        EditCase{"AppendsANewSectionInTheFilesLineEnding", "[a]\nx=1\n", "b", "k", "[a]\nx=1\n[b]\nk=9\n"},
        EditCase{"StartsAnEmptyFileWithWindowsEndings", "", "b", "k", "[b]\r\nk=9\r\n"},
        EditCase{"FinishesAnUnterminatedLastLine", "[a]\r\nx=1", "a", "k", "[a]\r\nx=1\r\nk=9\r\n"},
        EditCase{"FinishesALoneCarriageReturn", "[a]\r\nx=1\r", "b", "k", "[a]\r\nx=1\r\n[b]\r\nk=9\r\n"},
        EditCase{"KeepsBytesItDoesNotUnderstand", "\xFF\0junk\n[a]\nk=1\n"s, "a", "k",
                 "\xFF\0junk\n[a]\nk=9\n"s}),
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
