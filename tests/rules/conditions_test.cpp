#include "core/particle.h"
#include "core/worldcontext.h"
#include "core/particleboolfunction.h"

#include <gtest/gtest.h>

#include <string>

// The conditions read the time of the game they are advanced for; each
// test has a game's context of its own.
class ConditionsTest : public ::testing::Test {
protected:
    TWorldContext world;
};

namespace {

// Evaluates the condition once per update, advancing the clock by step ms
// before each, and returns which updates it was true at ("1" true, "0" false).
std::string Pulses(std::int32_t delay, std::int32_t step, int updates)
{
    TWorldContext world;
    TBoolEachMs each(delay, world.clock);
    std::string out;
    for (int i = 0; i < updates; ++i) {
        world.clock += step;
        each.Evaluate(world);
        out += each.Value(nullptr) ? '1' : '0';
    }
    return out;
}

} // namespace

TEST_F(ConditionsTest, EachMsFiresOncePerPeriodAndPaysOffOwedTime)
{
    struct Case {
        std::int32_t delay, step;
        const char* pulses;
    } cases[] = {
        {10, 5, "010101"},   // updates twice per period: every second one
        {10, 30, "111111"},  // updates slower than the period: every one
        {10, 10, "111111"},  // exactly one period: the comparison includes equality
        {0, 5, "111111"},
        {-3, 5, "111111"},
        {10, 4, "001010"},   // 4, 8, 12*, 6, 10*, 4: the mark moves by exactly 10
    };
    for (const auto& c : cases)
        EXPECT_EQ(Pulses(c.delay, c.step, 6), c.pulses) << c.delay << "/" << c.step;
}

TEST_F(ConditionsTest, EachMsIsFalseUntilItsFirstEvaluate)
{
    TBoolEachMs each(0, world.clock);
    EXPECT_FALSE(each.Value(nullptr));
    EXPECT_FALSE(each.IsDead(world));
}

TEST_F(ConditionsTest, EachMsPaysOffABacklogOnePeriodPerUpdate)
{
    TBoolEachMs each(10, world.clock);
    world.clock += 35;  // three periods owed
    std::string out;
    for (int i = 0; i < 4; ++i) {
        each.Evaluate(world);
        out += each.Value(nullptr) ? '1' : '0';
    }
    EXPECT_EQ(out, "1110");
}

// As its rule's holder drives it: asked whether it died, advanced, then asked.
TEST_F(ConditionsTest, ForMsHoldsUntilItsEndTimeInclusive)
{
    TBoolForMs zero(0, world.clock);
    EXPECT_TRUE(zero.Value(nullptr));
    EXPECT_FALSE(zero.IsDead(world));
    world.clock += 1;
    EXPECT_TRUE(zero.IsDead(world));
    zero.Evaluate(world);
    EXPECT_FALSE(zero.Value(nullptr));

    TBoolForMs fifty(50, world.clock);
    world.clock += 50;
    EXPECT_FALSE(fifty.IsDead(world));
    fifty.Evaluate(world);
    EXPECT_TRUE(fifty.Value(nullptr));
    world.clock += 5;
    EXPECT_TRUE(fifty.IsDead(world));
}

TEST_F(ConditionsTest, ColIndexIsAThreshold)
{
    TBoolColIndex two(2);
    struct Case {
        std::int32_t col_index;
        bool passes;
    } cases[] = {{0, false}, {1, false}, {2, true}, {3, true}};
    for (const auto& c : cases) {
        TParticle p(world);
        p.col_index = c.col_index;
        EXPECT_EQ(two.Value(&p), c.passes) << c.col_index;
    }
}
