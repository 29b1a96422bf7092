// Handing a rebuilt world its old slots: they come out in the order given,
// and then the lowest slots that no particle holds, as in the world that was
// saved.

#include "core/kinematics.h"
#include "support/gamestate.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using KinematicsTest = GameStateTest;

// Acquires n slots and keeps the order in which they came, which is what the tests compare.
std::vector<std::int32_t> Take(TKinematics& store, std::int32_t n)
{
    std::vector<std::int32_t> slots;
    for (std::int32_t i = 0; i < n; ++i)
        slots.push_back(store.Acquire());
    return slots;
}

void Give(TKinematics& store, const std::vector<std::int32_t>& slots)
{
    for (const std::int32_t slot : slots)
        store.Release(slot);
}

} // namespace

TEST_F(KinematicsTest, HandOutGivesItsSlotsInOrderThenTheLowestFree)
{
    TKinematics& store = Context().kinematics;
    // The expected slot numbers below hold only for a store with nothing in use.
    ASSERT_EQ(store.InUse(), 0);
    ASSERT_TRUE(store.HandOut(std::vector<std::int32_t>{5, 2, 7}));
    // Slots named in a hand-out count as in use at once, before Acquire has returned them.
    EXPECT_EQ(store.InUse(), 3);
    const std::vector<std::int32_t> taken = Take(store, 9);
    // The first three are the hand-out in its own order; the other six are the lowest numbers
    // left, skipping 2, 5 and 7.
    EXPECT_EQ(taken, (std::vector<std::int32_t>{5, 2, 7, 0, 1, 3, 4, 6, 8}));
    Give(store, taken);
    EXPECT_EQ(store.InUse(), 0);
}

TEST_F(KinematicsTest, HandOutRefusesAndChangesNothing)
{
    TKinematics& store = Context().kinematics;
    const struct {
        const char* what;
        std::vector<std::int32_t> slots;
        std::int32_t held;  // slots taken before
    } cases[] = {
        {"a slot in use", {3}, 1},
        {"a negative slot", {1, -2}, 0},
        {"a slot given twice", {4, 1, 4}, 0},
    };
    for (const auto& c : cases) {
        // In the first case slot 0 is held, and a list naming slot 3 is refused.
        const std::vector<std::int32_t> held = Take(store, c.held);
        EXPECT_FALSE(store.HandOut(c.slots)) << c.what;
        const std::vector<std::int32_t> next = Take(store, 2);
        // A refused list must leave no slot marked: the next two are the lowest after those held,
        // so 1 and 2 in the first case and 0 and 1 in the others.
        EXPECT_EQ(next, (std::vector<std::int32_t>{c.held, c.held + 1})) << c.what;
        // The cases share one store, so each must give back what it took.
        Give(store, next);
        Give(store, held);
    }
}

TEST_F(KinematicsTest, EndingAHandOutFreesWhatWasNotHandedOut)
{
    TKinematics& store = Context().kinematics;
    ASSERT_TRUE(store.HandOut(std::vector<std::int32_t>{3, 1}));
    const std::int32_t first = store.Acquire();
    EXPECT_EQ(first, 3);
    store.EndHandOut();
    EXPECT_EQ(store.InUse(), 1);
    const std::vector<std::int32_t> next = Take(store, 3);
    // Slot 1 was reserved but not acquired and is free again; slot 3 stays with its holder.
    EXPECT_EQ(next, (std::vector<std::int32_t>{0, 1, 2}));
    Give(store, next);
    store.Release(first);
}
