#include "platform/Cp1252.h"

#include <array>

namespace kelmaro::platform {

namespace {

// Unicode code points of the bytes 0x80 to 0x9F. The five bytes Windows-1252
// leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the C1 control
// characters of the same value, so every byte survives a round trip. All
// other bytes are their own code point.
constexpr std::array<char16_t, 32> HighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char16_t ByteToUnicode(unsigned char byte) {
    return byte >= 0x80 && byte <= 0x9F ? HighControls[byte - 0x80] : char16_t(byte);
}

char UnicodeToByte(char32_t codePoint) {
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) return static_cast<char>(codePoint);
    for (std::size_t i = 0; i < HighControls.size(); ++i)
        if (HighControls[i] == codePoint) return static_cast<char>(0x80 + i);
    return '?';
}

}  // namespace

QString FromCp1252(const std::string& bytes) {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (const char byte : bytes) text.append(QChar(ByteToUnicode(static_cast<unsigned char>(byte))));
    return text;
}

std::string ToCp1252(const QString& text) {
    // One byte per code point: a character outside the BMP (a surrogate pair)
    // becomes a single '?', as does a lone surrogate.
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ++i;
            bytes.push_back('?');
        } else if (c.isSurrogate()) {
            bytes.push_back('?');
        } else {
            bytes.push_back(UnicodeToByte(c.unicode()));
        }
    }
    return bytes;
}

bool IsCp1252Character(QChar c) {
    return !c.isSurrogate() && (c == QLatin1Char('?') || UnicodeToByte(c.unicode()) != '?');
}

}  // namespace kelmaro::platform
