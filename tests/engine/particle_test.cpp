/*
 * Follows a single particle without a world: its starting values, its shape, its health, its
 * flags, its rules and its links to other particles. Drawing goes to a canvas that records
 * figures, and rules write to a log, so the tests can read back what a call did. Time comes from
 * the shared context, whose clock the tests advance by hand before Evaluate.
 */
#include "core/particle.h"
#include "support/gamestate.h"
#include "support/probes.h"
#include "support/recordingcanvas.h"

#include <gtest/gtest.h>

using ParticleTest = GameStateTest;

TEST_F(ParticleTest, DefaultsOfANewParticle)
{
    TParticle p(Context());
    EXPECT_EQ(p.health, 100);
    EXPECT_EQ(p.weight, 1.0);
    EXPECT_EQ(p.col_index, 0);
    EXPECT_TRUE(p.flags.Empty());
    EXPECT_EQ(p.parent.get(), nullptr);
    EXPECT_TRUE(p.pos.Same(TVector2(0, 0)));
    EXPECT_TRUE(p.vel.Same(TVector2(0, 0)));
    // A new particle has a pattern object, not null, but one that draws nothing.
    ASSERT_NE(p.pattern, nullptr);
    EXPECT_EQ(p.pattern->ID(), -1);
    RecordingCanvas canvas;
    p.Draw(canvas);
    EXPECT_TRUE(canvas.figures.empty());
}

TEST_F(ParticleTest, PlacedParticleTakesItsShapeWithABorderInTheFillColour)
{
    auto circle = std::make_unique<TPatternCircle>(4);
    circle->border = 12345;
    // The particle takes ownership of the circle; this plain pointer stays valid for as long as
    // the particle keeps it.
    TPattern* shape = circle.get();
    TParticle p(Context(), 3.0, 4.0, std::move(circle));
    EXPECT_EQ(p.pattern.get(), shape);
    // The constructor replaces the border set above with -1, the value that outlines in the fill
    // colour.
    EXPECT_EQ(shape->border, -1);
    EXPECT_TRUE(p.pos.Same(TVector2(3, 4)));
}

TEST_F(ParticleTest, HealthDecidesDeath)
{
    TParticle p(Context());
    // Damage is subtracted: 100 - 100 = 0 already counts as dead, and -5 then raises health to 5
    // and undoes the death. KillMe sets -1 whatever the health was.
    p.HurtMe(100);
    EXPECT_EQ(p.health, 0);
    EXPECT_TRUE(p.IsDead());
    p.HurtMe(-5);
    EXPECT_EQ(p.health, 5);
    EXPECT_FALSE(p.IsDead());
    p.KillMe();
    EXPECT_EQ(p.health, -1);
    EXPECT_TRUE(p.IsDead());
}

TEST_F(ParticleTest, DrawsCentredOnTheRoundedPosition)
{
    TParticle p(Context(), 10.5, 11.5, std::make_unique<TPatternCircle>(2));
    RecordingCanvas canvas;
    p.Draw(canvas);
    ASSERT_EQ(canvas.figures.size(), 1u);
    // Halves round to the even neighbour, so 10.5 becomes 10 and 11.5 becomes 12; the radius of 2
    // is then taken off.
    EXPECT_EQ(canvas.figures[0].x1, 8);   // centre x 10
    EXPECT_EQ(canvas.figures[0].y1, 10);  // centre y 12
}

TEST_F(ParticleTest, FlagsAreBitsByValue)
{
    TParticleFlagSet f{TParticleFlags::HAS_BLOOD};
    EXPECT_EQ(f.Bits(), 8u);
    EXPECT_TRUE(f.Has(TParticleFlags::HAS_BLOOD));
    EXPECT_FALSE(f.Has(TParticleFlags::STATIC));
    f.Include(TParticleFlags::STATIC);
    EXPECT_EQ(f.Bits(), 9u);
    f.Exclude(TParticleFlags::HAS_BLOOD);
    EXPECT_EQ(f.Bits(), 1u);
}

TEST_F(ParticleTest, EvaluateRunsOwnRulesOnItselfWithTheTimeSinceTheLastUpdate)
{
    ApplyLog log;
    TParticle p(Context());
    p.AddRule(MakeRule(nullptr, nullptr, std::make_unique<RecordingChange>(log, "own")));
    p.Evaluate();  // no game time has passed yet
    EXPECT_TRUE(log.empty());
    // The clock counts thousandths of the unit that rules receive, so 30 arrives as 0.03.
    Context().clock += 30;
    p.Evaluate();
    EXPECT_EQ(log, (ApplyLog{{"own", &p, nullptr, 0.03}}));
}

// A living parent is kept; the link is dropped at the child's own next Evaluate, while the dead
// parent still exists.
TEST_F(ParticleTest, EvaluateDropsADeadParent)
{
    TParticle parent(Context());
    TParticle child(Context());
    child.parent = &parent;
    child.Evaluate();
    EXPECT_EQ(child.parent.get(), &parent);
    parent.KillMe();
    child.Evaluate();
    EXPECT_EQ(child.parent.get(), nullptr);
}

TEST_F(ParticleTest, LinksAreClearedWhenTheirParticleIsFreed)
{
    TParticleLink outside;
    TParticle child(Context());
    {
        TParticle parent(Context());
        child.parent = &parent;
        outside = &parent;
        // Destroyed before the parent, as it was declared later, so one link goes away while two
        // others to the same particle remain and must still be cleared.
        TParticleLink copy = outside;
        EXPECT_EQ(copy.get(), &parent);
    }
    EXPECT_EQ(child.parent.get(), nullptr);
    EXPECT_EQ(outside.get(), nullptr);
}
