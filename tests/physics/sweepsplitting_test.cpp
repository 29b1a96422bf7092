// How SweepInShares shares a sweep as the settings say: from split_slots on,
// always split, or split only where the split was timed faster, with the
// times given by the test's clock; either way each slot is swept once, and
// where no sweep splits the workers sleep rather than spin.

#include "core/sweep.h"
#include "core/sweepshares.h"
#include "core/workpool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

// A clock that stands still but for what the test's sweeps add to it.
struct TFakeClock {
    std::atomic<std::int64_t> now{0};
    static std::int64_t Read(const void* context) { return static_cast<const TFakeClock*>(context)->now.load(); }
};

// Sweeps [0, slots) through SweepInShares, passes rules over each slot, each
// slot costing alone_ns on the fake clock when the caller sweeps all of them
// and split_ns when the sweep is split; the caller's share waits until
// another has begun, so that a worker always helps. Counts each slot's
// sweeps into swept.
void Sweep(TSweepSettings& settings, TFakeClock& clock, std::int32_t slots, std::int64_t alone_ns,
           std::int64_t split_ns, std::vector<std::int32_t>& swept, std::int32_t passes = 1)
{
    std::atomic<std::int32_t> begun{0};
    SweepInShares(
        settings, slots,
        [&](std::int32_t first, std::int32_t end) {
            const bool whole = first == 0 && end == slots;
            if (!whole) {
                begun.fetch_add(1);
                while (begun.load() < 2) {
                }
            }
            clock.now.fetch_add((whole ? alone_ns : split_ns) * (end - first));
            for (std::int32_t i = first; i < end; ++i)
                ++swept[static_cast<std::size_t>(i)];
        },
        passes);
}

} // namespace

TEST(SweepSplitting, SplitsAsTheSettingsSayAndSweepsEachSlotOnce)
{
    // Sweeps of 4096 slots, over the threshold, and of 512, below it.
    constexpr std::int32_t kSweeps = 3 * static_cast<std::int32_t>(TSweepChooser::PERIOD);
    // The most split sweeps where the split loses: the run of learning
    // and at most one run of the other way a period, each with the sweeps
    // that settle the split first.
    constexpr std::int32_t kSettling = TSweepChooser::SETTLING_SPLITS;
    constexpr std::int32_t kMostProbes = TSweepChooser::LEARNING_SAMPLES + kSettling +
                                         (kSettling + 1) * (kSweeps / static_cast<std::int32_t>(TSweepChooser::PERIOD));
    struct {
        TSplitting splitting;
        std::int64_t alone_ns, split_ns;
        std::int32_t least_split, most_split;  // of the large sweeps
        bool worker_sleeps;
    } const cases[] = {
        {TSplitting::ALWAYS, 4, 6, kSweeps, kSweeps, false},
        {TSplitting::ALWAYS, 4, 2, kSweeps, kSweeps, false},
        {TSplitting::ADAPTIVE, 4, 6, 1, kMostProbes, true},
        {TSplitting::ADAPTIVE, 4, 2, kSweeps - kMostProbes, kSweeps, false},
    };
    for (const auto& c : cases) {
        // A worker that would spin for a minute after each split.
        const auto pool = std::make_unique<TWorkPool>(2, std::chrono::minutes(1));
        TFakeClock clock;
        TSweepSettings settings;
        settings.pool = pool.get();
        settings.splitting = c.splitting;
        settings.clock = {TFakeClock::Read, &clock};
        const std::int32_t large = 4096, small = 512;
        ASSERT_GE(large, settings.split_slots);
        ASSERT_LT(small, settings.split_slots);
        std::vector<std::int32_t> swept(static_cast<std::size_t>(large));
        for (std::int32_t i = 0; i < kSweeps; ++i)
            Sweep(settings, clock, large, c.alone_ns, c.split_ns, swept);
        const auto split = static_cast<std::int32_t>(pool->JobsShared());
        EXPECT_GE(split, c.least_split) << c.alone_ns << " alone, " << c.split_ns << " split";
        EXPECT_LE(split, c.most_split) << c.alone_ns << " alone, " << c.split_ns << " split";
        if (c.worker_sleeps) {
            const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            while (pool->Sleeping() == 0 && std::chrono::steady_clock::now() < give_up) {
            }
        }
        EXPECT_EQ(pool->Sleeping(), c.worker_sleeps ? 1u : 0u) << c.alone_ns << " alone, " << c.split_ns << " split";
        for (std::int32_t i = 0; i < kSweeps; ++i)
            Sweep(settings, clock, small, c.alone_ns, c.split_ns, swept);
        EXPECT_EQ(static_cast<std::int32_t>(pool->JobsShared()), split);
        for (std::int32_t i = 0; i < large; ++i)
            ASSERT_EQ(swept[static_cast<std::size_t>(i)], i < small ? 2 * kSweeps : kSweeps) << "slot " << i;
    }
}

TEST(SweepSplitting, ASweepOfMorePassesOverTheSameSlotsChoosesForItself)
{
    // Handing out the shares costs the same whatever the work of a slot: a
    // sweep of one rule loses by splitting, one of four over the same slots
    // gains.
    const auto pool = std::make_unique<TWorkPool>(2);
    TFakeClock clock;
    TSweepSettings settings;
    settings.pool = pool.get();
    settings.clock = {TFakeClock::Read, &clock};
    constexpr std::int32_t kSlots = 4096;
    std::vector<std::int32_t> swept(kSlots);
    for (std::uint32_t i = 0; i < 2 * TSweepChooser::PERIOD; ++i) {
        Sweep(settings, clock, kSlots, 4, 6, swept, 1);
        Sweep(settings, clock, kSlots, 16, 8, swept, 4);
    }
    EXPECT_FALSE(settings.chooser.Learning(kSlots));
    EXPECT_FALSE(settings.chooser.Splits(kSlots));
    EXPECT_TRUE(settings.chooser.Splits(4 * kSlots));
}
