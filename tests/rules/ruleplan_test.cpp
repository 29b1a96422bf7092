// The particle system runs the local changes of a row of particles in one
// pass each; these worlds check that every particle still sees the world a
// rule-by-rule walk would show it.

#include "core/particleworld.h"
#include "core/particlechange.h"
#include "core/particleboolfunction.h"
#include "core/particleselector.h"
#include "support/gamestate.h"
#include "support/probes.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

namespace {

// Acts for its sender on the whole world, so particles later in the list
// must meet it before their own motion.
class WorldChange : public TChange {
public:
    explicit WorldChange(std::function<void()> act) : act(std::move(act)) {}
    void Apply(TParticle*, TParticle*, double) override { act(); }

private:
    std::function<void()> act;
};

// The system moves every particle; a second rule acts for particles of
// collision index 2 only. The particles A, B, C, D start at x = 0 moving
// at 100 px/s; B has collision index 2.
class RulePlanTest : public GameStateTest {
protected:
    void SetUp() override
    {
        GameStateTest::SetUp();
        Game().world = std::make_unique<TParticleWorld>(Context());
        for (TParticle*& p : particles) {
            p = Game().world->AddParticle(std::make_unique<TParticle>(Context()));
            p->vel = TVector2(100, 0);
        }
        particles[1]->col_index = 2;
        Game().world->AddRule(MakeRule(nullptr, nullptr, std::make_unique<TChangeMove>()));
    }

    void WhenIndexTwo(std::function<void()> act)
    {
        Game().world->AddRule(
            MakeRule(std::make_unique<TBoolColIndex>(2), nullptr, std::make_unique<WorldChange>(std::move(act))));
    }

    std::vector<double> Xs() const
    {
        std::vector<double> xs;
        for (const TParticle* p : particles)
            xs.push_back(p->pos.x);
        return xs;
    }

    void Tick()
    {
        Context().clock += 10;
        Game().world->Update(false);
    }

    std::array<TParticle*, 4> particles{};
    int asked = 0;  // outlives the world, which TearDown frees
};

} // namespace

TEST_F(RulePlanTest, ParticlesAfterAnActingOneMoveWithWhatItDid)
{
    WhenIndexTwo([this] {
        for (TParticle* p : particles)
            p->vel = TVector2(1000, 0);
    });
    Tick();
    // A and B moved before B's rule, C and D after it.
    EXPECT_EQ(Xs(), (std::vector<double>{1, 1, 10, 10}));
}

TEST_F(RulePlanTest, AParticleKilledByAnEarlierOneDoesNotMove)
{
    WhenIndexTwo([this] { particles[2]->KillMe(); });
    Tick();
    EXPECT_EQ(Xs(), (std::vector<double>{1, 1, 0, 1}));
}

TEST_F(RulePlanTest, ARuleAddedDuringTheStepRunsForEveryParticleAfter)
{
    bool added = false;
    WhenIndexTwo([this, &added] {
        if (!added)
            Game().world->AddRule(MakeRule(nullptr, nullptr, std::make_unique<TChangeMove>()));
        added = true;
    });
    Tick();
    // B itself meets the new rule after its own, as a walk of the list would.
    EXPECT_EQ(Xs(), (std::vector<double>{1, 2, 2, 2}));
}

TEST_F(RulePlanTest, OnlyAGroupWithParticlesGathersPartners)
{
    TGroup* empty = Game().world->AddGroup(std::make_unique<TGroup>(Game().world.get()));
    TGroup* other = Game().world->AddGroup(std::make_unique<TGroup>(Game().world.get()));
    for (TGroup* g : {empty, other})
        g->AddRule(MakeRule(nullptr, std::make_unique<TSelectorStaticBoolFn>(
                                                std::make_unique<CountedCondition>(nullptr, &asked), nullptr),
                                   std::make_unique<TChange>()));
    Tick();
    EXPECT_EQ(asked, 0);
    other->AddParticle(std::make_unique<TParticle>(Context()));
    Tick();
    EXPECT_EQ(asked, 5);  // one selector, once per particle of the world
}
