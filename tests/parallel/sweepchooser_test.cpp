// The adaptive splitting's choice, with the times of the sweeps given by the
// test: a class splits where the split is clearly faster and only there,
// follows a change of the costs, and times few of its sweeps and runs few
// the other way.

#include "core/sweepchooser.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>

namespace {

using TRan = TSweepChooser::TRan;

constexpr std::uint32_t kPeriod = TSweepChooser::PERIOD;
constexpr std::int32_t kLongestRun = TSweepChooser::SETTLING_SPLITS + 1;

// What a stretch of sweeps did.
struct TTally {
    std::int32_t split = 0;  // planned split
    std::int32_t timed = 0;
    std::int32_t switches = 0;  // from one way to the other
};

// Sweeps of one size through a chooser, each timed one taking the
// nanoseconds per slot that cost(split, previous_split) says,
// previous_split telling how the sweep before it ran.
class TFakeSweeps {
public:
    using TCost = std::function<double(bool split, bool previous_split)>;

    TTally Play(std::int32_t slots, std::int32_t sweeps, const TCost& cost, TRan split_ran = TRan::SPLIT)
    {
        TTally tally;
        for (std::int32_t i = 0; i < sweeps; ++i) {
            const TSweepChooser::TPlan plan = chooser.Plan(&pool, slots);
            tally.split += plan.split;
            tally.timed += plan.timed;
            tally.switches += plan.split != previous_split;
            std::int64_t ns = TSweepChooser::UNTIMED;
            if (plan.timed)
                ns = static_cast<std::int64_t>(cost(plan.split, previous_split) * slots);
            chooser.Ran(slots, plan.split ? split_ran : TRan::ALONE, ns);
            previous_split = plan.split;
        }
        return tally;
    }
    // Costs per slot of each way, whatever came before.
    TTally Play(std::int32_t slots, std::int32_t sweeps, double alone, double split)
    {
        return Play(slots, sweeps, [=](bool s, bool) { return s ? split : alone; });
    }

    TSweepChooser chooser;
    int pool = 0;  // stands for a pool: only its address counts

private:
    bool previous_split = false;
};

} // namespace

TEST(SweepChooser, SplitsWhereTheSplitIsClearlyFasterAndOnlyThere)
{
    struct {
        double alone, split;
        bool splits;
    } const cases[] = {
        {1.0, 1.4, false},  // the split costs more
        {1.0, 0.5, true},   // the split wins
        {1.0, 0.8, true},   // clearly
        {1.0, 0.95, false}, // by too little
        {1.0, 1.0, false},
    };
    for (const auto& c : cases) {
        TFakeSweeps sweeps;
        sweeps.Play(2048, kPeriod, c.alone, c.split);
        EXPECT_FALSE(sweeps.chooser.Learning(2048));
        EXPECT_EQ(sweeps.chooser.Splits(2048), c.splits) << c.alone << " alone, " << c.split << " split";
        // Then the other way in a short run at most once a period.
        const TTally tally = sweeps.Play(2048, 4 * kPeriod, c.alone, c.split);
        const std::int32_t other_way = c.splits ? 4 * static_cast<std::int32_t>(kPeriod) - tally.split : tally.split;
        EXPECT_GT(other_way, 0) << c.alone << " alone, " << c.split << " split";
        EXPECT_LE(other_way, 4 * kLongestRun) << c.alone << " alone, " << c.split << " split";
        EXPECT_EQ(sweeps.chooser.Splits(2048), c.splits) << c.alone << " alone, " << c.split << " split";
    }
}

TEST(SweepChooser, EachSizeClassChoosesForItself)
{
    // Sweeps of 1024 to 2047 slots gain from the split, 4096 to 8191 lose.
    TFakeSweeps sweeps;
    const auto cost = [](std::int32_t slots) {
        return [slots](bool split, bool) { return split ? (slots < 2048 ? 0.4 : 1.6) : 1.0; };
    };
    for (std::uint32_t i = 0; i < 2 * kPeriod; ++i) {
        sweeps.Play(1024, 1, cost(1024));
        sweeps.Play(1500, 1, cost(1500));
        sweeps.Play(5000, 1, cost(5000));
    }
    EXPECT_TRUE(sweeps.chooser.Splits(1024));
    EXPECT_TRUE(sweeps.chooser.Splits(2047));
    EXPECT_FALSE(sweeps.chooser.Splits(5000));
    EXPECT_FALSE(sweeps.chooser.Splits(4096));
    // A class never met is still to learn.
    EXPECT_TRUE(sweeps.chooser.Learning(2048));
    EXPECT_FALSE(sweeps.chooser.Splits(2048));
}

TEST(SweepChooser, FollowsAChangeOfCosts)
{
    struct {
        const char* what;
        double split_before, split_after;
        std::int32_t most_sweeps;  // until the choice follows
    } const cases[] = {
        // Seen only in the runs of the way not chosen, the next of which
        // comes at the latest after MOST_PERIOD sweeps.
        {"the split comes to win", 1.5, 0.5, TSweepChooser::MOST_PERIOD + 16},
        // Seen in the timed sweeps of the way chosen, one in eight, each
        // counting as at most twice the cost so far.
        {"the split comes to lose", 0.5, 1.5, 64},
        {"the split comes to lose by far", 0.5, 40.0, 64},
    };
    for (const auto& c : cases) {
        TFakeSweeps sweeps;
        sweeps.Play(3000, 2 * kPeriod, 1.0, c.split_before);
        const bool before = sweeps.chooser.Splits(3000);
        ASSERT_EQ(before, c.split_before < 1.0) << c.what;
        std::int32_t followed_after = -1;
        for (std::int32_t i = 1; i <= 2 * c.most_sweeps && followed_after < 0; ++i) {
            sweeps.Play(3000, 1, 1.0, c.split_after);
            if (!sweeps.chooser.Learning(3000) && sweeps.chooser.Splits(3000) != before)
                followed_after = i;
        }
        EXPECT_GT(followed_after, 0) << c.what;
        EXPECT_LE(followed_after, c.most_sweeps) << c.what;
        // And it stays.
        sweeps.Play(3000, 3 * kPeriod, 1.0, c.split_after);
        EXPECT_NE(sweeps.chooser.Splits(3000), before) << c.what;
    }
}

TEST(SweepChooser, BothWaysGrowingDearerTogetherLeaveTheChoice)
{
    // Other programs come to share the machine: both ways take twice as
    // long, the one chosen still the cheaper.
    for (const bool split_wins : {false, true}) {
        const double split = split_wins ? 0.6 : 1.4;
        TFakeSweeps sweeps;
        sweeps.Play(3000, kPeriod / 2, 1.0, split);
        ASSERT_EQ(sweeps.chooser.Splits(3000), split_wins);
        for (std::uint32_t i = 0; i < 2 * kPeriod; ++i) {
            sweeps.Play(3000, 1, 2.0, 2.0 * split);
            if (!sweeps.chooser.Learning(3000)) {
                ASSERT_EQ(sweeps.chooser.Splits(3000), split_wins) << "sweep " << i;
            }
        }
    }
}

TEST(SweepChooser, OneInterruptedSweepDoesNotChangeTheChoice)
{
    TFakeSweeps sweeps;
    // Half a period: the next sweeps are far from a run of the other way.
    sweeps.Play(2048, kPeriod / 2, 1.0, 0.5);
    ASSERT_TRUE(sweeps.chooser.Splits(2048));
    // The next timed split sweep takes a thousand times as long: the system
    // took the processor away meanwhile.
    bool interrupted = false;
    const auto cost = [&](bool split, bool) {
        if (split && !interrupted) {
            interrupted = true;
            return 1000.0;
        }
        return split ? 0.5 : 1.0;
    };
    for (std::uint32_t i = 0; i < 2 * TSweepChooser::TIME_CHOSEN_EVERY; ++i) {
        sweeps.Play(2048, 1, cost);
        ASSERT_TRUE(sweeps.chooser.Splits(2048)) << "sweep " << i;
    }
    ASSERT_TRUE(interrupted);
}

TEST(SweepChooser, TheFirstSweepOfAWayIsNoSampleOfIt)
{
    // Moving the slots between the caller and the workers makes the first
    // sweep of a way after the other way dear; the sweeps after it are what
    // the way costs.
    struct {
        double split;
        bool splits;
    } const cases[] = {{0.5, true}, {1.4, false}};
    for (const auto& c : cases) {
        TFakeSweeps sweeps;
        const auto cost = [&](bool split, bool previous_split) {
            if (split != previous_split)
                return 30.0;
            return split ? c.split : 1.0;
        };
        sweeps.Play(2048, 4 * kPeriod, cost);
        EXPECT_EQ(sweeps.chooser.Splits(2048), c.splits) << c.split;
    }
}

TEST(SweepChooser, ASplitNoWorkerHelpedIsNoSampleOfTheSplit)
{
    // Posted to workers that never came, each such sweep was the caller's
    // alone, however cheap; the chooser gives up on the split after a run
    // of them, and tries again once a period.
    TFakeSweeps sweeps;
    sweeps.Play(2048, kPeriod, [](bool split, bool) { return split ? 0.1 : 1.0; }, TRan::UNHELPED);
    EXPECT_FALSE(sweeps.chooser.Learning(2048));
    EXPECT_FALSE(sweeps.chooser.Splits(2048));
    const TTally tally = sweeps.Play(2048, 4 * kPeriod, [](bool split, bool) { return split ? 0.1 : 1.0; },
                                     TRan::UNHELPED);
    EXPECT_GT(tally.split, 0);
    EXPECT_LE(tally.split, 4 * TSweepChooser::MOST_RUN);
}

TEST(SweepChooser, TimesFewOfItsSweeps)
{
    TFakeSweeps sweeps;
    sweeps.Play(2048, kPeriod, 1.0, 1.4);
    const TTally tally = sweeps.Play(2048, 8 * kPeriod, 1.0, 1.4);
    // One in TIME_CHOSEN_EVERY, and the runs of the other way.
    EXPECT_LE(tally.timed, 8 * static_cast<std::int32_t>(kPeriod / TSweepChooser::TIME_CHOSEN_EVERY + kLongestRun));
    EXPECT_GT(tally.timed, 0);
}

TEST(SweepChooser, RunsTheOtherWayLessOftenWhileTheChoiceHolds)
{
    for (const double split : {0.5, 1.4}) {
        TFakeSweeps sweeps;
        sweeps.Play(2048, kPeriod / 2, 1.0, split);
        // Once a period at first, twice as far apart each time after, up to
        // once in MOST_PERIOD, and never not at all.
        constexpr std::uint32_t kMostPeriods = TSweepChooser::MOST_PERIOD / kPeriod;
        const TTally tally = sweeps.Play(2048, 8 * TSweepChooser::MOST_PERIOD, 1.0, split);
        const std::int32_t runs = tally.switches / 2;
        EXPECT_GE(runs, 8) << split;
        EXPECT_LE(runs, 8 + static_cast<std::int32_t>(std::bit_width(kMostPeriods))) << split;
    }
}

TEST(SweepChooser, WantsTheWorkersWhileAClassSplitsOrTriesTheSplit)
{
    TFakeSweeps sweeps;
    sweeps.Play(2048, kPeriod / 2, 1.0, 1.4);
    EXPECT_FALSE(sweeps.chooser.WantsWorkers());
    // The run of split sweeps that tries the split again.
    bool tried = false;
    for (std::uint32_t i = 0; i < TSweepChooser::MOST_PERIOD && !tried; ++i) {
        const TSweepChooser::TPlan plan = sweeps.chooser.Plan(&sweeps.pool, 2048);
        tried = plan.split;
        const std::int64_t ns = plan.split ? static_cast<std::int64_t>(1.4 * 2048) : 2048;
        sweeps.chooser.Ran(2048, plan.split ? TRan::SPLIT : TRan::ALONE, plan.timed ? ns : TSweepChooser::UNTIMED);
    }
    ASSERT_TRUE(tried);
    EXPECT_TRUE(sweeps.chooser.WantsWorkers());
    // The run over, the split still the dearer.
    sweeps.Play(2048, 3 * kLongestRun, [](bool split, bool) { return split ? 1.4 : 1.0; });
    EXPECT_FALSE(sweeps.chooser.WantsWorkers());
    // Another class that splits.
    sweeps.Play(1024, kPeriod, 1.0, 0.5);
    ASSERT_TRUE(sweeps.chooser.Splits(1024));
    EXPECT_TRUE(sweeps.chooser.WantsWorkers());
}

TEST(SweepChooser, AnotherPoolIsLearntAnew)
{
    TFakeSweeps sweeps;
    sweeps.Play(2048, kPeriod, 1.0, 0.5);
    ASSERT_TRUE(sweeps.chooser.Splits(2048));
    int other_pool = 0;
    const TSweepChooser::TPlan plan = sweeps.chooser.Plan(&other_pool, 2048);
    EXPECT_TRUE(plan.timed);
    EXPECT_TRUE(sweeps.chooser.Learning(2048));
    EXPECT_FALSE(sweeps.chooser.Splits(2048));
}
