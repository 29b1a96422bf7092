// Saving a game again into the same snapshot allocates nothing: a replay or
// a rollback saves often, into buffers it keeps.

#include "game/snapshot.h"
#include "app/sim/allocationcounter.h"
#include "support/worldfixture.h"

#include <gtest/gtest.h>

TEST_F(WorldTest, SavingIntoAWarmSnapshotAllocatesNothing)
{
    StartGame();
    TInputFrame fire;
    for (TPlayerInput& in : fire.players)
        in.held = 1 << CONTROL_FIRE;
    for (std::int32_t t = 0; t < 100; ++t)
        session->Step(fire);
    TSnapshot s;
    session->Save(s);
    const std::uint64_t before = AllocationCount();
    session->Save(s);
    EXPECT_EQ(AllocationCount() - before, 0u);
}
