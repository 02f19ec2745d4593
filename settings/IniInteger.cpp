/*
 * Converts text in one pass without keeping state: the entry point strips blanks and a sign, picks
 * hexadecimal or decimal by prefix, and passes the remaining digits to a helper. Each helper
 * returns an unsigned magnitude or pattern, or nothing at the first character it can't take, and
 * the sign is applied afterwards.
 */
#include "settings/IniInteger.h"

namespace kelmaro {
namespace {

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Hex digits as a 32-bit pattern; leading zeros do not count towards the eight.
std::optional<std::uint32_t> ParseHexPattern(std::string_view digits) {
    if (digits.empty()) return std::nullopt;
    std::uint32_t value = 0;
    int significant = 0;
    for (char c : digits) {
        const int d = HexDigitValue(c);
        if (d < 0) return std::nullopt;
        // Counting starts at the first non-zero digit: "0000000001" has one significant digit and
        // passes, "100000000" has nine and fails.
        if (significant > 0 || d != 0) ++significant;
        if (significant > 8) return std::nullopt;
        value = (value << 4) | static_cast<std::uint32_t>(d);
    }
    return value;
}

// Decimal magnitude, at most 2^31 so that both signed limits can be reached.
std::optional<std::uint32_t> ParseDecimalMagnitude(std::string_view digits) {
    if (digits.empty()) return std::nullopt;
    constexpr std::uint64_t Limit = 2147483648ULL;
    std::uint64_t value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
        // Tested after each digit, so value is at most 2^31 before the next multiplication and the
        // 64-bit sum can't wrap, however long the text.
        if (value > Limit) return std::nullopt;
    }
    return static_cast<std::uint32_t>(value);
}

}  // namespace

std::optional<std::int32_t> ParseIniInteger(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;

    bool negative = false;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) {
        negative = text[pos] == '-';
        ++pos;
    }
    std::string_view rest = text.substr(pos);

    std::optional<std::uint32_t> hexPattern;
    bool isHex = false;
    // The digits may be empty here: "$" alone is still hexadecimal, and the helper then gives
    // nothing.
    if (!rest.empty() && (rest[0] == '$' || rest[0] == 'x' || rest[0] == 'X')) {
        isHex = true;
        hexPattern = ParseHexPattern(rest.substr(1));
    } else if (rest.size() >= 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X')) {
        isHex = true;
        hexPattern = ParseHexPattern(rest.substr(2));
    }

    if (isHex) {
        if (!hexPattern) return std::nullopt;
        // Unsigned arithmetic wraps, so "-$FFFFFFFF" is 1 like any 32-bit negation.
        const std::uint32_t bits = negative ? 0U - *hexPattern : *hexPattern;
        // "$FFFFFFFF" becomes -1, since the top bit of the pattern is the sign.
        return static_cast<std::int32_t>(bits);
    }

    const auto magnitude = ParseDecimalMagnitude(rest);
    if (!magnitude) return std::nullopt;
    // The helper lets 2147483648 through for the negative side only; negated, it keeps its bit
    // pattern and converts to -2147483648.
    if (!negative && *magnitude > 2147483647U) return std::nullopt;
    const std::uint32_t bits = negative ? 0U - *magnitude : *magnitude;
    return static_cast<std::int32_t>(bits);
}

}  // namespace kelmaro
