/*
 * Checks the order in which a world updates its particles and who owns what. An update has three
 * passes: the particles' own rules, then the world's rules, then each group's rules over its
 * members. The world's list holds the particles of all groups, and a group's list can lose a dead
 * particle before the world frees it in Cleanup. The tests advance the clock, call Update and
 * compare the log of applied rules with the expected sequence.
 */
#include "core/particleworld.h"
#include "support/gamestate.h"
#include "support/probes.h"
#include "support/recordingcanvas.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Copies the pointers in list order; it works for the world as well as for a group, since a world
// can be passed as a TGroup.
std::vector<TParticle*> Members(const TGroup& g)
{
    std::vector<TParticle*> out;
    const DL_PARTICLE& l = g.GetParticleDelList();
    for (auto* p = l.First(); p; DL_PARTICLE::Next(p))
        out.push_back(DL_PARTICLE::GetElement(p));
    return out;
}

// A world of two groups, each with one particle; every particle, both
// groups and the system carry one recording rule.
class SystemTest : public GameStateTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first, as the world is built on its context.
        GameStateTest::SetUp();
        Game().world = std::make_unique<TParticleWorld>(Context());
        a = Game().world->AddGroup(std::make_unique<TGroup>(Game().world.get()));
        b = Game().world->AddGroup(std::make_unique<TGroup>(Game().world.get()));
        p1 = a->AddParticle(std::make_unique<TParticle>(Context()));
        p2 = b->AddParticle(std::make_unique<TParticle>(Context()));
        // Particles added later in a test get no such rule, so they appear in the log just under
        // the tags of the world and their group.
        p1->AddRule(Recorder("own"));
        p2->AddRule(Recorder("own"));
        Game().world->AddRule(Recorder("sys"));
        a->AddRule(Recorder("A"));
        b->AddRule(Recorder("B"));
    }

    // With neither a condition nor a selector the rule applies to every particle it is run on,
    // with no partner.
    std::unique_ptr<TRule> Recorder(const char* tag)
    {
        return MakeRule(nullptr, nullptr, std::make_unique<RecordingChange>(log, tag));
    }

    // Reduces the log to tag and receiver, so that sequences can be compared without the time
    // steps.
    std::vector<std::pair<std::string, TParticle*>> Order() const
    {
        std::vector<std::pair<std::string, TParticle*>> out;
        for (const auto& r : log)
            out.emplace_back(r.tag, r.receiver);
        return out;
    }

    ApplyLog log;
    TGroup* a = nullptr;
    TGroup* b = nullptr;
    TParticle* p1 = nullptr;
    TParticle* p2 = nullptr;
};

using Steps = std::vector<std::pair<std::string, TParticle*>>;

} // namespace

TEST_F(SystemTest, AParticleMeetsItsOwnRulesThenTheSystemsThenItsGroups)
{
    Context().clock += 10;
    Game().world->Update(false);
    // Each pass finishes for all particles before the next begins: p2's own rule comes before the
    // world's rule on p1.
    EXPECT_EQ(Order(), (Steps{{"own", p1}, {"own", p2}, {"sys", p1}, {"sys", p2}, {"A", p1}, {"B", p2}}));
    for (const auto& r : log)
        EXPECT_DOUBLE_EQ(r.time_diff, 0.01);
}

TEST_F(SystemTest, NoRuleRunsWhenNoGameTimePassed)
{
    Game().world->Update(false);
    EXPECT_TRUE(log.empty());
}

TEST_F(SystemTest, ParticleKilledByItsOwnRuleSkipsSystemRulesButMeetsItsGroupOnceMore)
{
    // Added after the recorder, so p1's own entry is still logged before it dies.
    p1->AddRule(MakeRule(nullptr, nullptr, std::make_unique<KillChange>()));
    Context().clock += 10;
    Game().world->Update(false);
    // The dead p1 is missing from the world's pass, yet group A still applies its rule to it once
    // and drops it in that same turn.
    EXPECT_EQ(Order(), (Steps{{"own", p1}, {"own", p2}, {"sys", p2}, {"A", p1}, {"B", p2}}));
    // Swept out of its group, still held (and allocated) by the system.
    EXPECT_TRUE(Members(*a).empty());
    // Pointers to p1 stay usable until Cleanup, which takes it off the world's list.
    EXPECT_EQ(Members(*Game().world), (std::vector<TParticle*>{p1, p2}));

    Game().world->Cleanup();
    EXPECT_EQ(Members(*Game().world), (std::vector<TParticle*>{p2}));
}

TEST_F(SystemTest, UpdateWithCleanUpFreesTheDead)
{
    int freed = 0;
    TParticle* doomed = a->AddParticle(std::make_unique<CountedParticle>(Context(), &freed));
    // Killed before the update starts; passing true makes the same call free it, which the counter
    // records.
    doomed->KillMe();
    Context().clock += 10;
    Game().world->Update(true);
    EXPECT_EQ(freed, 1);
    EXPECT_EQ(Members(*Game().world), (std::vector<TParticle*>{p1, p2}));
}

TEST_F(SystemTest, AddedParticlesGoToTheTailOfGroupAndSystem)
{
    TParticle* p3 = a->AddParticle(std::make_unique<TParticle>(Context()));
    EXPECT_EQ(Members(*a), (std::vector<TParticle*>{p1, p3}));
    EXPECT_EQ(Members(*Game().world), (std::vector<TParticle*>{p1, p2, p3}));
    EXPECT_EQ(p3->Owner(), Game().world.get());

    // Adding null is refused with a null result, and neither list grows.
    EXPECT_EQ(a->AddParticle(nullptr), nullptr);
    EXPECT_EQ(Game().world->AddGroup(nullptr), nullptr);
    EXPECT_EQ(Members(*Game().world).size(), 3u);
    EXPECT_EQ(Game().world->Groups().Size(), 2);
}

TEST_F(SystemTest, ParticleAddedToTheSystemDirectlyGetsNoGroupRules)
{
    TParticle* loose = Game().world->AddParticle(std::make_unique<TParticle>(Context()));
    Context().clock += 10;
    Game().world->Update(false);
    // The loose particle appears under the world's tag alone: it has no rule of its own and
    // belongs to no group.
    EXPECT_EQ(Order(), (Steps{{"own", p1}, {"own", p2}, {"sys", p1}, {"sys", p2}, {"sys", loose}, {"A", p1}, {"B", p2}}));
}

TEST_F(SystemTest, ParticlesMadeDuringTheOwnRulesWalkAreReachedWithAZeroStep)
{
    int evaluated = 0;
    int freed = 0;  // the world is freed within the test, while these live
    struct Spawner : TChange {
        TGroup* g;
        int* evaluated;
        int* freed;
        void Apply(TParticle* receiver, TParticle*, double) override
        {
            // The child carries a rule whose condition counts its evaluations and its destruction,
            // so the test can tell whether the child was reached and later freed.
            auto child = std::make_unique<TParticle>(receiver->Context());
            child->AddRule(
                MakeRule(std::make_unique<CountedCondition>(freed, nullptr, evaluated), nullptr, std::make_unique<TChange>()));
            // This changes the world's list while it is being walked; the child goes to the tail,
            // ahead of the walk, and so is still reached.
            g->AddParticle(std::move(child));
        }
    };
    auto spawner = std::make_unique<Spawner>();
    spawner->g = b;
    spawner->evaluated = &evaluated;
    spawner->freed = &freed;
    p1->AddRule(MakeRule(nullptr, nullptr, std::move(spawner)));
    Context().clock += 10;
    Game().world->Update(false);
    // The child's own update ran in the same walk (its condition was advanced).
    EXPECT_EQ(evaluated, 1);
    ASSERT_EQ(Members(*Game().world).size(), 3u);
    // The child was made after the clock had moved, so its first step is zero although p1 had a
    // step of 10.
    EXPECT_EQ(Members(*Game().world)[2]->TimeDiff(), 0.0);
    Game().world.reset();
    EXPECT_EQ(freed, 1);
}

TEST_F(SystemTest, DrawSkipsTheDead)
{
    p1->pattern = std::make_unique<TPatternCircle>(3);
    p2->pattern = std::make_unique<TPatternCircle>(3);
    p2->KillMe();
    RecordingCanvas canvas;
    Game().world->Draw(canvas);
    ASSERT_EQ(canvas.figures.size(), 1u);
    // Both particles sit at the origin, where a radius of 3 puts the left edge at -3, so it is the
    // number of figures that shows the dead one was skipped.
    EXPECT_EQ(canvas.figures[0].x1, -3);
}

TEST_F(SystemTest, DestroyingTheSystemFreesEveryParticleGroupAndRuleOnce)
{
    int particles = 0, changes = 0;
    // One particle is dead but not yet cleaned up, one lives in a group and one belongs to the
    // world alone; each must be freed exactly once, though grouped particles stand on two lists.
    a->AddParticle(std::make_unique<CountedParticle>(Context(), &particles))->KillMe();
    b->AddParticle(std::make_unique<CountedParticle>(Context(), &particles));
    Game().world->AddParticle(std::make_unique<CountedParticle>(Context(), &particles));
    Game().world->AddRule(MakeRule(nullptr, nullptr, std::make_unique<CountedChange>(&changes)));
    a->AddRule(MakeRule(nullptr, nullptr, std::make_unique<CountedChange>(&changes)));
    p1->AddRule(MakeRule(nullptr, nullptr, std::make_unique<CountedChange>(&changes)));
    // Freeing the world must also free the rules of the world, of its groups and of its particles;
    // one counted change hangs on each of the three.
    Game().world.reset();
    EXPECT_EQ(particles, 3);
    EXPECT_EQ(changes, 3);
}

TEST_F(SystemTest, GroupsRunInTheOrderTheyWereAdded)
{
    TGroup* c = Game().world->AddGroup(std::make_unique<TGroup>(Game().world.get()));
    TParticle* p3 = c->AddParticle(std::make_unique<TParticle>(Context()));
    c->AddRule(Recorder("C"));
    Context().clock += 10;
    Game().world->Update(false);
    const Steps order = Order();
    // The group pass comes last and gives one entry for each of the three groups, so the last
    // three of the eight entries are compared.
    const Steps groups(order.end() - 3, order.end());
    EXPECT_EQ(groups, (Steps{{"A", p1}, {"B", p2}, {"C", p3}}));
}
