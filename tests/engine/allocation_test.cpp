// Once a world has reached its size, a tick allocates nothing: vectors are
// values and the lists reuse their nodes.

#include "engine/zozoviriroduva.h"
#include "rules/particleboolfunction.h"
#include "rules/particleselector.h"
#include "support/gamestate.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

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

void* operator new(std::size_t size)
{
    if (counting)
        ++allocations;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept
{
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

using AllocationTest = GameStateTest;

TEST_F(AllocationTest, CounterSeesAllocations)
{
    allocations = 0;
    counting = true;
    auto probe = std::make_unique<int>(1);
    counting = false;
    EXPECT_EQ(allocations.load(), 1);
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
    allocations = 0;
    counting = true;
    for (int i = 0; i < 20; ++i) {
        GAME_TIME += 10;
        PS->Update(false);
        PS->Cleanup();
    }
    counting = false;
    EXPECT_EQ(allocations.load(), 0);
}
