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
    OpenGame().world = std::make_unique<TParticleWorld>(GameContext());
    TGroup* victims = OpenGame().world->AddGroup(std::make_unique<TGroup>(OpenGame().world.get()));
    TGroup* killers = OpenGame().world->AddGroup(std::make_unique<TGroup>(OpenGame().world.get()));
    victims->AddParticle(std::make_unique<TParticle>(GameContext()));
    TParticle* killer = killers->AddParticle(std::make_unique<TParticle>(GameContext()));
    // The later group's rule reaches the victim as a partner, after the
    // victims' group has already had its turn in this tick.
    killers->AddRule(MakeRule(nullptr,
                                     std::make_unique<TSelectorStaticBoolFn>(std::make_unique<TBoolTrue>(), nullptr),
                                     std::make_unique<KillChange>()));
    // The victims' group runs a rule over its members at every tick.
    ApplyLog log;
    victims->AddRule(MakeRule(nullptr, nullptr, std::make_unique<RecordingChange>(log, "victims")));

    GameContext().clock += 10;
    OpenGame().world->Update(false);
    OpenGame().world->Cleanup();
    EXPECT_TRUE(victims->GetParticleDelList().Empty());
    EXPECT_EQ(OpenGame().world->GetParticleDelList().Size(), 1);
    EXPECT_FALSE(killer->IsDead());

    log.clear();
    GameContext().clock += 10;
    OpenGame().world->Update(false);  // would walk the freed victim if it were still listed
    EXPECT_TRUE(log.empty());
}

TEST_F(LifetimeTest, ParentLinkIsClearedWhenTheParentIsFreed)
{
    OpenGame().world = std::make_unique<TParticleWorld>(GameContext());
    TGroup* g = OpenGame().world->AddGroup(std::make_unique<TGroup>(OpenGame().world.get()));
    TParticle* parent = g->AddParticle(std::make_unique<TParticle>(GameContext()));
    TParticle* child = g->AddParticle(std::make_unique<TParticle>(GameContext()));
    child->parent = parent;

    parent->KillMe();
    OpenGame().world->Cleanup();  // frees the parent before the child's next Evaluate
    EXPECT_EQ(child->parent.get(), nullptr);
    GameContext().clock += 10;
    OpenGame().world->Update(true);
    EXPECT_EQ(child->parent.get(), nullptr);
}

TEST_F(LifetimeTest, LinksToEachOtherSurviveTheWorldsTeardownInAnyOrder)
{
    OpenGame().world = std::make_unique<TParticleWorld>(GameContext());
    TGroup* g = OpenGame().world->AddGroup(std::make_unique<TGroup>(OpenGame().world.get()));
    TParticle* first = g->AddParticle(std::make_unique<TParticle>(GameContext()));
    TParticle* second = g->AddParticle(std::make_unique<TParticle>(GameContext()));
    first->parent = second;  // points forward: its target is freed after it
    second->parent = first;  // points back: its target is freed before it
    OpenGame().world.reset();
}
