#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "settings/IniInteger.h"

namespace {

using kelmaro::ParseIniInteger;

struct IntegerCase {
    std::string text;
    std::optional<std::int32_t> expected;  // nothing: the key's default applies
};

class IniIntegerForms : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(IniIntegerForms, Converts) {
    EXPECT_EQ(ParseIniInteger(GetParam().text), GetParam().expected) << "text: \"" << GetParam().text << "\"";
}

INSTANTIATE_TEST_SUITE_P(
    Decimal, IniIntegerForms,
    ::testing::Values(IntegerCase{"20", 20}, IntegerCase{"-7", -7}, IntegerCase{"+7", 7}, IntegerCase{"  \t42", 42},
                      IntegerCase{"007", 7}, IntegerCase{"2147483647", 2147483647},
                      IntegerCase{"-2147483648", INT32_MIN}, IntegerCase{"2147483648", std::nullopt},
                      IntegerCase{"-2147483649", std::nullopt}, IntegerCase{"99999999999999999999", std::nullopt},
                      IntegerCase{"", std::nullopt}, IntegerCase{"-", std::nullopt}, IntegerCase{"+-1", std::nullopt},
                      IntegerCase{"20px", std::nullopt}, IntegerCase{"20 ", std::nullopt},
                      IntegerCase{"true", std::nullopt}, IntegerCase{"1.5", std::nullopt}));

INSTANTIATE_TEST_SUITE_P(Hexadecimal, IniIntegerForms,
                         ::testing::Values(IntegerCase{"$14", 20}, IntegerCase{"0x14", 20}, IntegerCase{"0X14", 20},
                                           IntegerCase{"x14", 20}, IntegerCase{"X1b", 27}, IntegerCase{"$aBcD", 0xABCD},
                                           IntegerCase{"-$14", -20}, IntegerCase{" +0x14", 20},
                                           IntegerCase{"$FFFFFFFF", -1}, IntegerCase{"$80000000", INT32_MIN},
                                           IntegerCase{"$7FFFFFFF", INT32_MAX}, IntegerCase{"$000000014", 20},
                                           IntegerCase{"$100000000", std::nullopt}, IntegerCase{"$", std::nullopt},
                                           IntegerCase{"0x", std::nullopt}, IntegerCase{"$14g", std::nullopt},
                                           IntegerCase{"$-14", std::nullopt}, IntegerCase{"0x 14", std::nullopt}));

}  // namespace
