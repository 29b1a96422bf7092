// No group list and no link may lead to a freed particle. Under the
// sanitizer build any such read is a heap-use-after-free report.

#include "core/particleworld.h"
#include "core/particleselector.h"
#include "support/gamestate.h"
#include "support/probes.h"

#include <gtest/gtest.h>

using LifetimeTest = GameStateTest;

TEST_F(LifetimeTest, ParticleKilledAfterItsGroupSweptLeavesThatGroupWhenFreed)
{
    Game().world = std::make_unique<TParticleWorld>(Context());
    TGroup* victims = Game().world->AddGroup(std::make_unique<TGroup>(Game().world.get()));
    TGroup* killers = Game().world->AddGroup(std::make_unique<TGroup>(Game().world.get()));
    victims->AddParticle(std::make_unique<TParticle>(Context()));
    TParticle* killer = killers->AddParticle(std::make_unique<TParticle>(Context()));
    // The later group's rule reaches the victim as a partner, after the
    // victims' group has already had its turn in this tick.
    killers->AddRule(MakeRule(nullptr,
                              std::make_unique<TSelectorStaticBoolFn>(std::make_unique<TBoolTrue>(), nullptr),
                              std::make_unique<KillChange>()));
    // The victims' group runs a rule over its members at every tick.
    ApplyLog log;
    victims->AddRule(MakeRule(nullptr, nullptr, std::make_unique<RecordingChange>(log, "victims")));

    Context().clock += 10;
    Game().world->Update(false);
    Game().world->Cleanup();
    EXPECT_TRUE(victims->GetParticleDelList().Empty());
    EXPECT_EQ(Game().world->GetParticleDelList().Size(), 1);
    EXPECT_FALSE(killer->IsDead());

    log.clear();
    Context().clock += 10;
    Game().world->Update(false);  // would walk the freed victim if it were still listed
    EXPECT_TRUE(log.empty());
}

TEST_F(LifetimeTest, ParentLinkIsClearedWhenTheParentIsFreed)
{
    Game().world = std::make_unique<TParticleWorld>(Context());
    TGroup* g = Game().world->AddGroup(std::make_unique<TGroup>(Game().world.get()));
    TParticle* parent = g->AddParticle(std::make_unique<TParticle>(Context()));
    TParticle* child = g->AddParticle(std::make_unique<TParticle>(Context()));
    child->parent = parent;

    parent->KillMe();
    Game().world->Cleanup();  // frees the parent before the child's next Evaluate
    EXPECT_EQ(child->parent.get(), nullptr);
    Context().clock += 10;
    Game().world->Update(true);
    EXPECT_EQ(child->parent.get(), nullptr);
}

TEST_F(LifetimeTest, LinksToEachOtherSurviveTheWorldsTeardownInAnyOrder)
{
    Game().world = std::make_unique<TParticleWorld>(Context());
    TGroup* g = Game().world->AddGroup(std::make_unique<TGroup>(Game().world.get()));
    TParticle* first = g->AddParticle(std::make_unique<TParticle>(Context()));
    TParticle* second = g->AddParticle(std::make_unique<TParticle>(Context()));
    first->parent = second;  // points forward: its target is freed after it
    second->parent = first;  // points back: its target is freed before it
    Game().world.reset();
}
