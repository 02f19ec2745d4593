#include "game/Chance.h"

#include <gtest/gtest.h>

#include <array>

namespace {

TEST(Chance, SevenShapesAllOccurAndStayInRange) {
    kelmaro::ClockSeededChance chance;
    chance.Randomize();
    std::array<int, 7> seen{};
    for (int i = 0; i < 7000; ++i) {
        const int value = chance.RandomInt(7);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 7);
        ++seen[value];
    }
    for (int shape = 0; shape < 7; ++shape) EXPECT_GT(seen[shape], 700) << "value " << shape;
}

TEST(Chance, DegenerateRangesGiveZero) {
    kelmaro::ClockSeededChance chance;
    for (const int n : {1, 0, -5}) EXPECT_EQ(chance.RandomInt(n), 0) << n;
}

}  // namespace
