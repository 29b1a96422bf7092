// Once a world has reached its size, a tick allocates nothing: vectors are
// values and the lists reuse their nodes.

#include "engine/zozoviriroduva.h"
#include "rules/particleboolfunction.h"
#include "rules/particleselector.h"
#include "sim/allocationcounter.h"
#include "support/gamestate.h"

#include <gtest/gtest.h>


namespace {

// Nudges the receiver away from the sender: reads both, writes one.
class Nudge : public TChange {
public:
    void Apply(TParticle* receiver, TParticle* sender, double time_diff) override
    {
        TVektor d(receiver->pos.x - sender->pos.x, receiver->pos.y - sender->pos.y);
        d.Scale_To(time_diff);
        receiver->vel.Move(d);
    }
};

} // namespace

using AllocationTest = GameStateTest;

TEST_F(AllocationTest, CounterSeesAllocations)
{
    const std::uint64_t before = AllocationCount();
    auto probe = std::make_unique<int>(1);
    EXPECT_EQ(AllocationCount() - before, 1u);
}

TEST_F(AllocationTest, SteadyTickAllocatesNothing)
{
    PS = std::make_unique<TZozoviriRoduva>();
    TGroup* g = PS->AddGroup(std::make_unique<TGroup>(PS.get()));
    for (int i = 0; i < 50; ++i) {
        auto p = std::make_unique<TParticle>(i * 3.0, i * 2.0, std::make_unique<TPatternCircle>(2));
        p->col_index = i % 3;
        p->AddAlternation(std::make_unique<TAlternation>(std::make_unique<TBoolEachMs>(10), nullptr, std::make_unique<TChange>()));
        g->AddParticle(std::move(p));
    }
    PS->AddAlternation(std::make_unique<TAlternation>(
        nullptr, std::make_unique<TSelectorStaticBoolFn>(std::make_unique<TBoolColIndex>(1), nullptr), std::make_unique<Nudge>()));
    g->AddAlternation(std::make_unique<TAlternation>(
        std::make_unique<TBoolEachMs>(10), std::make_unique<TSelectorStaticBoolFn>(std::make_unique<TBoolTrue>(), nullptr),
        std::make_unique<Nudge>()));

    for (int i = 0; i < 3; ++i) {  // reach the largest list sizes
        GAME_TIME += 10;
        PS->Update(false);
        PS->Cleanup();
    }
    const std::uint64_t before = AllocationCount();
    for (int i = 0; i < 20; ++i) {
        GAME_TIME += 10;
        PS->Update(false);
        PS->Cleanup();
    }
    EXPECT_EQ(AllocationCount() - before, 0u);
}
