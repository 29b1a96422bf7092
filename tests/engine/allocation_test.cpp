// Once a world has reached its size, a tick allocates nothing: vectors are
// values and the lists reuse their nodes.

#include "core/kinematics.h"
#include "core/particleworld.h"
#include "core/particlechange.h"
#include "core/particleboolfunction.h"
#include "core/particleselector.h"
#include "app/sim/allocationcounter.h"
#include "support/gamestate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// Nudges the receiver away from the sender: reads both, writes one.
class Nudge : public TChange {
public:
    void Apply(TParticle* receiver, TParticle* sender, double time_diff) override
    {
        TVector2 d(receiver->pos.x - sender->pos.x, receiver->pos.y - sender->pos.y);
        d.Scale_To(time_diff);
        receiver->vel.Move(d);
    }
};

} // namespace

using AllocationTest = GameStateTest;

// Each way to take a block counts once; a volatile pointer keeps the
// compiler from leaving out a block that nothing reads.
TEST_F(AllocationTest, CounterSeesEveryAllocator)
{
    struct Case {
        const char* name;
        void* (*take)();
        void (*give_back)(void*);
    };
    const auto free_block = [](void* p) { std::free(p); };
    const Case cases[] = {
        {"operator new", [] { return static_cast<void*>(new int(1)); }, [](void* p) { delete static_cast<int*>(p); }},
        {"malloc", [] { return std::malloc(24); }, free_block},
        {"calloc", [] { return std::calloc(3, 8); }, free_block},
        {"realloc of nothing", [] { return std::realloc(nullptr, 24); }, free_block},
        {"aligned_alloc", [] { return std::aligned_alloc(64, 128); }, free_block},
        {"posix_memalign",
         [] {
             void* p = nullptr;
             return posix_memalign(&p, 64, 128) == 0 ? p : nullptr;
         },
         free_block},
    };
    for (const Case& c : cases) {
        const std::uint64_t before = AllocationCount();
        void* volatile block = c.take();
        EXPECT_EQ(AllocationCount() - before, 1u) << c.name;
        EXPECT_NE(block, nullptr) << c.name;
        c.give_back(block);
    }
}

TEST_F(AllocationTest, SteadyTickAllocatesNothing)
{
    Game().world = std::make_unique<TParticleWorld>(Context());
    TGroup* g = Game().world->AddGroup(std::make_unique<TGroup>(Game().world.get()));
    for (int i = 0; i < 50; ++i) {
        auto p = std::make_unique<TParticle>(Context(), i * 3.0, i * 2.0, std::make_unique<TPatternCircle>(2));
        p->col_index = i % 3;
        p->AddRule(std::make_unique<TRule>(std::make_unique<TBoolEachMs>(10, Context().clock), nullptr, std::make_unique<TChange>()));
        g->AddParticle(std::move(p));
    }
    Game().world->AddRule(std::make_unique<TRule>(
        nullptr, std::make_unique<TSelectorStaticBoolFn>(std::make_unique<TBoolColIndex>(1), nullptr),
        std::make_unique<Nudge>()));
    g->AddRule(std::make_unique<TRule>(
        std::make_unique<TBoolEachMs>(10, Context().clock), std::make_unique<TSelectorStaticBoolFn>(std::make_unique<TBoolTrue>(), nullptr),
        std::make_unique<Nudge>()));

    for (int i = 0; i < 3; ++i) {  // reach the largest list sizes
        Context().clock += 10;
        Game().world->Update(false);
        Game().world->Cleanup();
    }
    const std::uint64_t before = AllocationCount();
    for (int i = 0; i < 20; ++i) {
        Context().clock += 10;
        Game().world->Update(false);
        Game().world->Cleanup();
    }
    EXPECT_EQ(AllocationCount() - before, 0u);
}

// A world that reaches a new largest size within the store's room: the
// partner mask of a selector grows without allocating.
TEST_F(AllocationTest, NewLargestWorldAllocatesNoPartnerMask)
{
    TKinematics& store = Context().kinematics;
    // Take every free slot and leave room in the store, so that the
    // particles below take fresh slots without a new chunk.
    std::vector<std::int32_t> held;
    do
        held.push_back(store.Acquire());
    while (held.back() != store.SlotLimit() - 1);
    while (store.Capacity() - store.SlotLimit() < 64)
        held.push_back(store.Acquire());

    Game().world = std::make_unique<TParticleWorld>(Context());
    Game().world->AddRule(std::make_unique<TRule>(
        nullptr, std::make_unique<TSelectorStaticBoolFn>(std::make_unique<TBoolTrue>(), nullptr),
        std::make_unique<TChangeGravity>(1.0, 1.0, std::nullopt, true)));
    const auto add = [this](int count) {
        for (int i = 0; i < count; ++i)
            Game().world->AddParticle(
                std::make_unique<TParticle>(Context(), i * 3.0, i * 2.0, std::make_unique<TPatternCircle>(2)));
    };
    add(5);
    Context().clock += 10;
    Game().world->Update(true);
    add(40);
    const std::uint64_t before = AllocationCount();
    Context().clock += 10;
    Game().world->Update(true);
    EXPECT_EQ(AllocationCount() - before, 0u);

    Game().world.reset();
    for (const std::int32_t slot : held)
        store.Release(slot);
}

// However many particles die at once, freeing their slots allocates nothing:
// the store keeps room to list every slot it has as free. More slots are
// freed here than the store ever held.
TEST_F(AllocationTest, FreeingSlotsAllocatesNothing)
{
    TKinematics& store = Context().kinematics;
    std::vector<std::int32_t> held(static_cast<std::size_t>(store.SlotLimit() + TKinematics::CHUNK));
    for (std::int32_t& slot : held)
        slot = store.Acquire();
    const std::uint64_t before = AllocationCount();
    for (const std::int32_t slot : held)
        store.Release(slot);
    EXPECT_EQ(AllocationCount() - before, 0u);
    const std::int32_t again = store.Acquire();
    EXPECT_EQ(again, *std::min_element(held.begin(), held.end()));  // the lowest comes back first
    store.Release(again);
}
