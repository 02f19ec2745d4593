#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace kelmaro {

// Converts an INI value to a signed 32-bit number the way the game has always
// read its settings: leading blanks, one sign, and "$", "x" or "0x" (any case)
// for hexadecimal of up to eight digits taken as a 32-bit pattern. Anything
// else - empty text, trailing junk, a decimal number outside 32 bits - gives
// nothing, and the caller falls back to the key's default.
std::optional<std::int32_t> ParseIniInteger(std::string_view text);

}  // namespace kelmaro
