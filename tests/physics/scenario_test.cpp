// Small worlds driven through the real rule engine, tick by tick.

#include "core/particleworld.h"
#include "core/particlechange.h"
#include "core/particleemitter.h"
#include "core/particlepairboolfunction.h"
#include "core/particleboolfunction.h"
#include "core/particleselector.h"
#include "support/gamestate.h"

#include <gtest/gtest.h>

namespace {

class ScenarioTest : public GameStateTest {
protected:
    void SetUp() override
    {
        GameStateTest::SetUp();
        Game().world = std::make_unique<TParticleWorld>(Context());
        Game().world->AddRule(
            std::make_unique<TRule>(nullptr, nullptr, std::make_unique<TChangeMove>()));
    }

    void AddCollisionRule()
    {
        Game().world->AddRule(
            std::make_unique<TRule>(std::make_unique<TBoolColIndex>(2),
                                    std::make_unique<TSelectorStaticBoolFn>(std::make_unique<TBoolColIndex>(1),
                                                                            std::make_unique<TBoolCollision>()),
                                    std::make_unique<TChangeCollision>()));
    }

    void Tick()
    {
        Context().clock += 10;
        Game().world->Update(false);
        Game().world->Cleanup();
    }

    std::unique_ptr<TParticle> Disc(double x, double y, std::int32_t r, std::int32_t col_index)
    {
        auto p = std::make_unique<TParticle>(Context(), x, y, std::make_unique<TPatternCircle>(r));
        p->col_index = col_index;
        return p;
    }
};

} // namespace

TEST_F(ScenarioTest, DiscsOnACollisionCourseExchangeVelocitiesAndSeparate)
{
    AddCollisionRule();
    TGroup* g = Game().world->AddGroup(std::make_unique<TGroup>(Game().world.get()));
    TParticle* a = g->AddParticle(Disc(100, 100, 10, 2));
    TParticle* b = g->AddParticle(Disc(140, 100, 10, 2));
    a->vel = TVector2(100, 0);

    bool exchanged = false;
    for (int i = 0; i < 40; ++i) {
        Tick();
        EXPECT_GE(a->pos.Dist(b->pos), 20.0) << "tick " << i;  // never left overlapping
        exchanged = exchanged || b->vel.x > 0;
    }
    EXPECT_TRUE(exchanged);
    EXPECT_TRUE(a->vel.Same(TVector2(0, 0)));
    EXPECT_TRUE(b->vel.Same(TVector2(100, 0)));
    EXPECT_GT(b->pos.x, 160.0);
    EXPECT_FALSE(CollideParticles(a, b));
}

TEST_F(ScenarioTest, LargeBloodDropRidesOnItsParentAndStaysOnceItIsGone)
{
    TGroup* blood = Game().world->AddGroup(std::make_unique<TGroup>(Game().world.get()));
    TGroup* shots = Game().world->AddGroup(std::make_unique<TGroup>(Game().world.get()));
    TGroup* players = Game().world->AddGroup(std::make_unique<TGroup>(Game().world.get()));
    // The hit rule of the bullet group: hurt, bleed, die.
    shots->AddRule(std::make_unique<TRule>(
        std::make_unique<TBoolTrue>(),
        std::make_unique<TSelectorStaticBoolFn>(std::make_unique<TBoolColIndex>(1), std::make_unique<TBoolCollision>()),
        std::make_unique<TChangeDamage>(1, true, false),
        std::make_unique<TChangeEmit>(std::make_unique<TParticleEmitterBlood>(blood)), std::make_unique<TChangeKill>(false, true)));

    TParticle* player = players->AddParticle(Disc(200, 200, 10, 2));
    player->flags.Include(TParticleFlags::HAS_BLOOD);
    player->health = 5;  // deeply wounded: a large drop is likely at every hit

    // Shoot until a hit leaves a large drop (health 400) behind.
    TParticle* large = nullptr;
    for (int shot = 0; shot < 30 && !large; ++shot) {
        shots->AddParticle(Disc(205, 196, 3, 0));
        Tick();
        const DL_PARTICLE& drops = blood->GetParticleDelList();
        for (auto* p = drops.First(); p; DL_PARTICLE::Next(p))
            if (DL_PARTICLE::GetElement(p)->health == 400)
                large = DL_PARTICLE::GetElement(p);
    }
    ASSERT_NE(large, nullptr);
    EXPECT_TRUE(shots->GetParticleDelList().Empty());  // every bullet died on its hit
    EXPECT_TRUE(large->pos.Same(player->pos));          // born on the wounded particle
    // From its first own update on it sits where the hit came from.
    Tick();
    const TVector2 offset(5, -4);
    EXPECT_TRUE(large->pos.Same(TVector2(205, 196)));

    // The parent moves; the drop follows it one tick behind (its own rule
    // runs before the move rule of the system).
    player->vel = TVector2(300, -100);
    for (int i = 0; i < 10; ++i) {
        const TVector2 before = player->pos;
        Tick();
        EXPECT_TRUE(large->pos.Same(TVector2(before.x + offset.x, before.y + offset.y))) << "tick " << i;
    }

    // The parent dies and is freed; the drop stays where it was left.
    player->KillMe();
    Tick();
    ASSERT_EQ(large->parent.get(), nullptr);
    const TVector2 resting = large->pos;
    for (int i = 0; i < 5; ++i)
        Tick();
    EXPECT_TRUE(large->pos.Same(resting));
}
