/*
 * Checks the seeded random stream and the rounding helper. Draws must lie from zero up to but not
 * including the bound, cover that range, and repeat exactly for an equal seed.
 */
#include "core/random.h"
#include "core/rounding.h"

#include <gtest/gtest.h>

#include <set>

TEST(Random, StaysInRangeAndCoversIt)
{
    TRandomStream random(7);
    std::set<std::int32_t> seen;
    // With ten equally likely values, missing one in 2000 draws is practically impossible, and the
    // fixed seed makes each run the same.
    for (int i = 0; i < 2000; ++i) {
        const std::int32_t v = random.Random(10);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 10);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 10u);
}

// A bound with nothing below it gives 0 instead of failing; a bound of 1 leaves 0 as the sole
// choice.
TEST(Random, ZeroAndNegativeBoundsGiveZero)
{
    TRandomStream random;
    EXPECT_EQ(random.Random(0), 0);
    EXPECT_EQ(random.Random(-5), 0);
    EXPECT_EQ(random.Random(1), 0);
    EXPECT_EQ(random.Random64(0), 0);
}

TEST(Random, SameSeedSameSequenceOtherSeedOtherSequence)
{
    auto draw = [](std::uint64_t seed) {
        TRandomStream random(seed);
        std::vector<std::int32_t> v;
        for (int i = 0; i < 20; ++i)
            v.push_back(random.Random(1000000));
        return v;
    };
    EXPECT_EQ(draw(99), draw(99));
    EXPECT_NE(draw(99), draw(100));
}

TEST(Random, WideBoundReachesAbove32Bits)
{
    TRandomStream random(3);
    bool above = false;
    // About one draw in 256 falls below 2^32, so a hundred are ample.
    for (int i = 0; i < 100 && !above; ++i)
        above = random.Random64(std::int64_t{1} << 40) > (std::int64_t{1} << 32);
    EXPECT_TRUE(above);
}

TEST(Rounding, HalvesGoToTheEvenNeighbour)
{
    struct Case {
        double in;
        std::int64_t out;
    } cases[] = {{2.5, 2},     {3.5, 4},         {0.5, 0},       {1.5, 2},         {-0.5, 0},
                 {-1.5, -2},   {-2.5, -2},       {2.4999, 2},    {2.5001, 3},      {-127.5, -128},
                 {127.5, 128}, {1e12 + 0.5, 1000000000000}};
    for (const auto& c : cases)
        EXPECT_EQ(RoundHalfEven(c.in), c.out) << c.in;
}
