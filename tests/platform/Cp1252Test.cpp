/*
 * Checks the conversion between single-byte strings and QString in both directions: a byte maps to
 * one UTF-16 unit and back, and a character that has no byte turns into a question mark.
 */
#include "platform/Cp1252.h"

#include <gtest/gtest.h>

namespace platform = kelmaro::platform;

namespace {

TEST(Cp1252, EveryByteSurvivesARoundTrip) {
    std::string all;
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
    const QString text = platform::FromCp1252(all);
    EXPECT_EQ(text.size(), 256);
    EXPECT_EQ(platform::ToCp1252(text), all);
}

TEST(Cp1252, MapsTheWindowsRangeToItsCharacters) {
    struct Case {
        unsigned char byte;
        char16_t unicode;
    };
    const Case cases[] = {
        {0x80, u'€'}, {0x8A, u'Š'},   {0x99, u'™'},
        {0x9F, u'Ÿ'}, {0x81, 0x0081}, {0x9D, 0x009D},  // undefined bytes keep their C1 value
        {0xE4, u'ä'}, {0x41, u'A'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.byte));
        EXPECT_EQ(platform::FromCp1252(std::string(1, char(c.byte))), QString(QChar(c.unicode)));
        EXPECT_EQ(platform::ToCp1252(QString(QChar(c.unicode))), std::string(1, char(c.byte)));
    }
}

TEST(Cp1252, CharactersOutsideBecomeOneQuestionMarkEach) {
    // Cyrillic, a CJK character, an emoji (two UTF-16 units) and a lone surrogate.
    const QString text = QString::fromUtf8("a\u0416\u4E2D\U0001F600b") + QChar(0xD800) + "c";
    // The emoji's two units give one mark, so three marks stand between a and b, and the lone
    // surrogate gives one more before c.
    EXPECT_EQ(platform::ToCp1252(text), "a???b?c");
}

}  // namespace
