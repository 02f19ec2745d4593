#include "platform/Random.h"

#include <gtest/gtest.h>

#include <array>

namespace platform = kelmaro::platform;

namespace {

TEST(Random, SevenShapesAllOccurAndStayInRange) {
    platform::Random random;
    random.Randomize();
    std::array<int, 7> seen{};
    for (int i = 0; i < 7000; ++i) {
        const int value = random.Int(7);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 7);
        ++seen[value];
    }
    for (int shape = 0; shape < 7; ++shape) EXPECT_GT(seen[shape], 700) << "value " << shape;
}

TEST(Random, DegenerateRangesGiveZero) {
    platform::Random random;
    for (const int n : {1, 0, -5}) EXPECT_EQ(random.Int(n), 0) << n;
}

}  // namespace
