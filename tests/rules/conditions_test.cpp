#include "engine/particle.h"
#include "rules/particleboolfunction.h"
#include "support/gamestate.h"

#include <gtest/gtest.h>

#include <string>

using ConditionsTest = GameStateTest;

namespace {

// Evaluates the condition once per update, advancing the clock by step ms
// before each, and returns which updates it was true at ("1" true, "0" false).
std::string Pulses(std::int32_t delay, std::int32_t step, int updates)
{
    TBoolEachMs each(delay);
    std::string out;
    for (int i = 0; i < updates; ++i) {
        GAME_TIME += step;
        each.Evaluate();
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
    TBoolEachMs each(0);
    EXPECT_FALSE(each.Value(nullptr));
    EXPECT_FALSE(each.IsDead());
}

TEST_F(ConditionsTest, EachMsPaysOffABacklogOnePeriodPerUpdate)
{
    TBoolEachMs each(10);
    GAME_TIME += 35;  // three periods owed
    std::string out;
    for (int i = 0; i < 4; ++i) {
        each.Evaluate();
        out += each.Value(nullptr) ? '1' : '0';
    }
    EXPECT_EQ(out, "1110");
}

TEST_F(ConditionsTest, ForMsHoldsUntilItsEndTimeInclusive)
{
    TBoolForMs zero(0);
    EXPECT_TRUE(zero.Value(nullptr));
    EXPECT_FALSE(zero.IsDead());
    GAME_TIME += 1;
    EXPECT_FALSE(zero.Value(nullptr));
    EXPECT_TRUE(zero.IsDead());

    TBoolForMs fifty(50);
    GAME_TIME += 50;
    EXPECT_TRUE(fifty.Value(nullptr));
    EXPECT_FALSE(fifty.IsDead());
    GAME_TIME += 5;
    EXPECT_TRUE(fifty.IsDead());
}

TEST_F(ConditionsTest, ColIndexIsAThreshold)
{
    TBoolColIndex two(2);
    struct Case {
        std::int32_t col_index;
        bool passes;
    } cases[] = {{0, false}, {1, false}, {2, true}, {3, true}};
    for (const auto& c : cases) {
        TParticle p;
        p.col_index = c.col_index;
        EXPECT_EQ(two.Value(&p), c.passes) << c.col_index;
    }
}
