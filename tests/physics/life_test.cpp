/*
 * Checks the rules that change a particle's health and colour, then the emitter that answers a hit
 * with blood drops. The first tests apply a rule straight to local particles and read back health
 * or fill colour. The blood tests emit into a group of a separate world and find the drops by
 * walking its list, telling small from large by radius 2 or 3.
 */
#include "core/particleworld.h"
#include "core/particlechange.h"
#include "core/particleemitter.h"
#include "support/gamestate.h"

#include <gtest/gtest.h>

using LifeTest = GameStateTest;

TEST_F(LifeTest, DamageHurtsTheChosenSides)
{
    struct Case {
        std::int32_t power;
        bool r, s;
        std::int32_t receiver, sender;
    } cases[] = {{1, true, false, 99, 100}, {5, true, true, 95, 95}, {3, false, true, 100, 97}, {2, false, false, 100, 100}};
    for (const auto& c : cases) {
        // New particles for each case, as damage would otherwise add up; both start at health 100.
        TParticle receiver(Context()), sender(Context());
        TChangeDamage(c.power, c.r, c.s).Apply(&receiver, &sender, 0.01);
        EXPECT_EQ(receiver.health, c.receiver);
        EXPECT_EQ(sender.health, c.sender);
    }
}

TEST_F(LifeTest, KillSetsHealthToMinusOneOnTheChosenSides)
{
    TParticle receiver(Context()), sender(Context());
    TChangeKill(false, true).Apply(&receiver, &sender, 0.01);
    EXPECT_EQ(receiver.health, 100);
    EXPECT_EQ(sender.health, -1);
    TChangeKill(true, false).Apply(&receiver, &sender, 0.01);
    EXPECT_EQ(receiver.health, -1);
}

TEST_F(LifeTest, ColourFollowsHealthWithTruncationAndWrapAround)
{
    // The first colour belongs to health 100, the second to health 0, and other healths lie on the
    // line through them: at 50 red is 220 - 60 = 160. Health outside 0..100 is not clamped, so red
    // at 200 comes to -20 and is stored as 236.
    TChangeColorDependOnHealth obstacle(100, 200, 100, 220, 100, 100, 100, 0);
    struct Case {
        std::int32_t health, r, g, b;
    } cases[] = {
        {100, 100, 200, 100}, {50, 160, 150, 100}, {33, 181, 133, 100},  // -39.6 truncates to -39
        {0, 220, 100, 100},   {200, 236, 44, 100},                        // -20 and 300 wrap
        {-50, 24, 50, 100},                                               // 280 wraps to 24
    };
    for (const auto& c : cases) {
        TParticle p(Context(), 0, 0, std::make_unique<TPatternCircle>(3));
        p.health = c.health;
        obstacle.Apply(&p, nullptr, 0.01);
        EXPECT_EQ(p.pattern->inards, RGBToColor(c.r, c.g, c.b)) << "health " << c.health;
        EXPECT_EQ(p.pattern->border, -1);
    }
}

TEST_F(LifeTest, ColourLeavesEqualReferencesAndShapelessParticlesAlone)
{
    TParticle p(Context(), 0, 0, std::make_unique<TPatternCircle>(3));
    p.pattern->inards = 42;
    // Equal reference healths leave no span to divide by, so the colour has to stay as it is.
    TChangeColorDependOnHealth(1, 2, 3, 4, 5, 6, 50, 50).Apply(&p, nullptr, 0.01);
    EXPECT_EQ(p.pattern->inards, 42);
    p.pattern.reset();
    // Nothing to assert: the call must simply return although there is no pattern to colour.
    TChangeColorDependOnHealth(1, 2, 3, 4, 5, 6, 100, 0).Apply(&p, nullptr, 0.01);
}

namespace {

// A system of its own with one group for the blood; the particles are the
// test's, of the same game.
class BloodTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The system takes over the group and blood only points at it; a second SetUp call swaps
        // in a new, empty group.
        blood = system.AddGroup(std::make_unique<TGroup>(&system));
        wounded.flags.Include(TParticleFlags::HAS_BLOOD);
        wounded.pos = TVector2(100, 100);
        hitter.pos = TVector2(104, 97);
    }

    std::vector<TParticle*> Drops(std::int32_t radius) const
    {
        std::vector<TParticle*> out;
        const DL_PARTICLE& l = blood->GetParticleDelList();
        for (auto* p = l.First(); p; DL_PARTICLE::Next(p)) {
            TParticle* d = DL_PARTICLE::GetElement(p);
            if (static_cast<TPatternCircle*>(d->pattern.get())->r == radius)
                out.push_back(d);
        }
        return out;
    }

    // Has to be declared before the system and both particles: they are built on it, and members
    // are destroyed in reverse order, so it outlives them.
    TWorldContext world;
    TParticleWorld system{world};
    TGroup* blood = nullptr;
    TParticle wounded{world};
    TParticle hitter{world};
};

} // namespace

TEST_F(BloodTest, OnlyParticlesWithBloodBleed)
{
    TParticleEmitterBlood emitter(blood);
    wounded.flags.Exclude(TParticleFlags::HAS_BLOOD);
    EXPECT_EQ(emitter.Emit(&wounded, &hitter), nullptr);
    EXPECT_EQ(emitter.Emit(nullptr, &hitter), nullptr);
    // Put back so that the missing hitter alone is what stops the emitter.
    wounded.flags.Include(TParticleFlags::HAS_BLOOD);
    EXPECT_EQ(emitter.Emit(&wounded, nullptr), nullptr);
    EXPECT_TRUE(blood->GetParticleDelList().Empty());
}

TEST_F(BloodTest, SmallDropCountGrowsWithTheWound)
{
    // The counts fit n = (100 - health) / 10 + 2, truncated, with n + 1 small drops: health 50
    // gives n = 7 and 8 drops, 150 gives n = -3 and none.
    struct Case {
        std::int32_t health;
        std::size_t small;
    } cases[] = {{100, 3}, {91, 3}, {90, 4}, {50, 8}, {0, 13}, {150, 0}};
    for (const auto& c : cases) {
        // Starts each case with an empty group; otherwise the drops of earlier cases would be
        // counted again.
        SetUp();
        wounded.health = c.health;
        TParticleEmitterBlood(blood).Emit(&wounded, &hitter);
        EXPECT_EQ(Drops(2).size(), c.small) << "health " << c.health;
        if (c.health >= 91) {
            EXPECT_TRUE(Drops(3).empty()) << "health " << c.health;  // n <= 2: never a large drop
        }
    }
}

TEST_F(BloodTest, SmallDropsFlyFromThePointOfImpact)
{
    wounded.health = 0;
    TParticleEmitterBlood(blood).Emit(&wounded, &hitter);
    for (TParticle* d : Drops(2)) {
        EXPECT_TRUE(d->pos.Same(hitter.pos));
        EXPECT_GE(d->vel.Size(), 150.0 - 1e-9);
        EXPECT_LT(d->vel.Size(), 1000.0);
        EXPECT_GE(d->health, 3);
        EXPECT_LE(d->health, 12);
        EXPECT_EQ(d->col_index, 0);
        EXPECT_EQ(d->pattern->inards, RGBToColor(255, 0, 0));
        EXPECT_EQ(d->pattern->border, -1);
    }
}

TEST_F(BloodTest, LargeDropSitsOnTheWoundAndIsReturned)
{
    wounded.health = 0;  // n = 12: a large drop with probability 10/12
    TParticle* large = nullptr;
    // A try that makes no large drop returns null. Fifty such misses in a row have a chance of
    // (1/6)^50, so the loop all but surely ends with a drop.
    for (int i = 0; i < 50 && !large; ++i)
        large = TParticleEmitterBlood(blood).Emit(&wounded, &hitter);
    ASSERT_NE(large, nullptr);
    // The tries that returned null left only small drops, so the group holds exactly this large
    // one.
    EXPECT_EQ(Drops(3), (std::vector<TParticle*>{large}));
    EXPECT_EQ(large->health, 400);
    EXPECT_EQ(large->parent.get(), &wounded);
    EXPECT_TRUE(large->pos.Same(wounded.pos));
    EXPECT_EQ(large->Rules().Size(), 1);
}
