/*
 * Drives a TSelectorStaticBoolFn over a small world and compares the partners it offers with the
 * exact list expected. The fixture gives each test a fresh world with one group, and particles
 * join that group in the order they are added. Evaluate takes the snapshot, and Partners then
 * walks it for one sender, so a test that drives the selector by hand calls Evaluate first and
 * again after a change it wants to see. The pair test leaves that to the world's Update.
 */
#include "core/particleworld.h"
#include "core/particleboolfunction.h"
#include "core/particleselector.h"
#include "support/gamestate.h"
#include "support/probes.h"

#include <gtest/gtest.h>

#include <set>

namespace {

class SelectorTest : public GameStateTest {
protected:
    void SetUp() override
    {
        GameStateTest::SetUp();
        Game().world = std::make_unique<TParticleWorld>(Context());
        g = Game().world->AddGroup(std::make_unique<TGroup>(Game().world.get()));
    }

    TParticle* Add(std::int32_t col_index = 0)
    {
        auto p = std::make_unique<TParticle>(Context());
        p->col_index = col_index;
        return g->AddParticle(std::move(p));
    }

    // The partners the selector offers to a sender.
    static std::vector<TParticle*> Partners(TSelector& sel, TParticle* sender)
    {
        // Select must come before First, and the pointers are copied out before Deselect ends the
        // walk, so the result can be compared afterwards.
        std::vector<TParticle*> out;
        sel.Select(sender);
        for (auto* pos = sel.First(); pos; sel.Next(pos))
            out.push_back(TSelector::GetElement(pos));
        sel.Deselect();
        return out;
    }

    TGroup* g = nullptr;
};

} // namespace

// The condition built with 1 lets the indices 1 and 2 through and stops 0, so b is left out by its
// index and d, with index 1, only because it was killed.
TEST_F(SelectorTest, SnapshotHoldsTheLivingThatPassTheConditionInListOrder)
{
    TParticle* a = Add(1);
    TParticle* b = Add(0);
    TParticle* c = Add(2);
    TParticle* d = Add(1);
    d->KillMe();
    TSelectorStaticBoolFn sel(std::make_unique<TBoolColIndex>(1), nullptr);
    EXPECT_TRUE(Partners(sel, nullptr).empty());  // nothing before the first update
    sel.Evaluate(Context());
    EXPECT_EQ(Partners(sel, nullptr), (std::vector<TParticle*>{a, c}));
    (void)b;
}

TEST_F(SelectorTest, SenderIsNeverItsOwnPartnerWhereverItStands)
{
    TParticle* a = Add();
    TParticle* b = Add();
    TParticle* c = Add();
    // One snapshot serves all three senders: the sender is skipped during the walk, at the front,
    // in the middle and at the end of the list.
    TSelectorStaticBoolFn sel(std::make_unique<TBoolTrue>(), nullptr);
    sel.Evaluate(Context());
    EXPECT_EQ(Partners(sel, a), (std::vector<TParticle*>{b, c}));
    EXPECT_EQ(Partners(sel, b), (std::vector<TParticle*>{a, c}));
    EXPECT_EQ(Partners(sel, c), (std::vector<TParticle*>{a, b}));
}

TEST_F(SelectorTest, SnapshotSurvivesUntilTheNextUpdate)
{
    TParticle* a = Add();
    TParticle* b = Add();
    TSelectorStaticBoolFn sel(std::make_unique<TBoolTrue>(), nullptr);
    sel.Evaluate(Context());
    b->KillMe();
    TParticle* late = Add();
    // The dead one stays listed, the newcomer is not listed yet.
    EXPECT_EQ(Partners(sel, nullptr), (std::vector<TParticle*>{a, b}));
    sel.Evaluate(Context());
    EXPECT_EQ(Partners(sel, nullptr), (std::vector<TParticle*>{a, late}));
}

TEST_F(SelectorTest, RuleOfTheSystemReachesEveryOrderedPairOfLivingParticles)
{
    TParticle* a = Add();
    TParticle* b = Add();
    TParticle* c = Add();
    ApplyLog log;
    Game().world->AddRule(
        MakeRule(nullptr, std::make_unique<TSelectorStaticBoolFn>(std::make_unique<TBoolTrue>(), nullptr),
                 std::make_unique<RecordingChange>(log, "pair")));
    // No Evaluate here: the rule's selector has to be brought up to date by Update itself. Three
    // particles give 3 * 2 = 6 pairs, grouped by sender in list order.
    Context().clock += 10;
    Game().world->Update(false);
    std::vector<std::pair<TParticle*, TParticle*>> pairs;  // (sender, receiver)
    for (const auto& r : log)
        pairs.emplace_back(r.sender, r.receiver);
    EXPECT_EQ(pairs, (std::vector<std::pair<TParticle*, TParticle*>>{{a, b}, {a, c}, {b, a}, {b, c}, {c, a}, {c, b}}));
}

TEST_F(SelectorTest, DiesWithItsConditionAndFreesOnlyWhatItOwns)
{
    int conditions = 0, pairs = 0, particles = 0;
    g->AddParticle(std::make_unique<CountedParticle>(Context(), &particles));
    auto cond = std::make_unique<CountedCondition>(&conditions);
    // Kept to set the flag after ownership has moved into the selector; valid only inside the
    // block below.
    CountedCondition* c = cond.get();
    {
        TSelectorStaticBoolFn sel(std::move(cond), std::make_unique<CountedPair>(&pairs));
        sel.Evaluate(Context());
        EXPECT_FALSE(sel.IsDead(Context()));
        c->dead = true;
        EXPECT_TRUE(sel.IsDead(Context()));
    }
    EXPECT_EQ(conditions, 1);
    EXPECT_EQ(pairs, 1);
    EXPECT_EQ(particles, 0);
    Game().world.reset();  // while the counter still lives
    EXPECT_EQ(particles, 1);
}

TEST_F(SelectorTest, WithoutAWorldTheSnapshotIsEmpty)
{
    Add();
    // This frees the group and its particle too, so g must not be used from here on.
    Game().world.reset();
    TSelectorStaticBoolFn sel(std::make_unique<TBoolTrue>(), nullptr);
    sel.Evaluate(Context());
    EXPECT_TRUE(Partners(sel, nullptr).empty());
}
