/*
 * Pins down when two particles count as touching, for each pairing of circle, rectangle and point,
 * and what a collision then does to their motion. Touch puts a pair to CollideParticles in both
 * argument orders, so the geometry tests also prove symmetry. The last tests apply
 * TChangeCollision, whose push apart ends where touching ends, so a change to the border rule
 * shifts the positions they expect.
 */
#include "core/particlechange.h"
#include "core/particlepairboolfunction.h"
#include "support/gamestate.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Particles of the fixture's game.
class CollisionTest : public GameStateTest {
protected:
    // A col_index of 2 collides even with a partner of 0 or 1, so the default keeps the index gate
    // out of tests that are about geometry.
    std::unique_ptr<TParticle> Circle(double x, double y, std::int32_t r, std::int32_t col_index = 2)
    {
        auto p = std::make_unique<TParticle>(Context(), x, y, std::make_unique<TPatternCircle>(r));
        p->col_index = col_index;
        return p;
    }

    std::unique_ptr<TParticle> Rect(double x, double y, std::int32_t w, std::int32_t h, std::int32_t col_index = 2)
    {
        auto p = std::make_unique<TParticle>(Context(), x, y, std::make_unique<TPatternRectangle>(w, h));
        p->col_index = col_index;
        return p;
    }

    std::unique_ptr<TParticle> Point(double x, double y, std::int32_t col_index = 2)
    {
        auto p = std::make_unique<TParticle>(Context(), x, y, std::make_unique<TPatternPoint>());
        p->col_index = col_index;
        return p;
    }
};

// Both argument orders must agree; returns their common answer.
bool Touch(const TParticle& a, const TParticle& b)
{
    const bool ab = CollideParticles(&a, &b);
    // EXPECT, since gtest's ASSERT macros return without a value and cannot stand in a function
    // that returns bool.
    EXPECT_EQ(ab, CollideParticles(&b, &a));
    return ab;
}

} // namespace

TEST_F(CollisionTest, CirclePairsIncludeTheBorder)
{
    auto a = Circle(0, 0, 5);
    EXPECT_TRUE(Touch(*a, *Circle(12, 0, 7)));
    // The smallest double above 12 must already miss, so neither rounding nor a tolerance may
    // enter this comparison.
    EXPECT_FALSE(Touch(*a, *Circle(std::nextafter(12.0, 13.0), 0, 7)));
    EXPECT_TRUE(Touch(*a, *Circle(7.2, 9.6, 7)));  // 12 away on a diagonal
}

TEST_F(CollisionTest, RectanglePairsExcludeTheBorder)
{
    auto a = Rect(0, 0, 10, 10);
    EXPECT_FALSE(Touch(*a, *Rect(10, 0, 10, 10)));   // edges touching
    EXPECT_TRUE(Touch(*a, *Rect(9.9, 0, 10, 10)));
    EXPECT_FALSE(Touch(*a, *Rect(0, -10, 10, 10)));
    EXPECT_TRUE(Touch(*a, *Rect(0, -9.9, 10, 10)));
}

TEST_F(CollisionTest, OddWidthsUseHalfExtentsRoundedToEven)
{
    // Width 7 reaches 4 either side, width 5 reaches 2: 4 + 2 = 6 apart
    // touches edge to edge only (excluded), 5.9 overlaps.
    auto seven = Rect(0, 0, 7, 7);
    // Rounding halves up would make width 5 reach 3, and 4 + 3 = 7 would turn this miss at 6 into
    // an overlap.
    EXPECT_FALSE(Touch(*seven, *Rect(6, 0, 5, 5)));
    EXPECT_TRUE(Touch(*seven, *Rect(5.9, 0, 5, 5)));
    // A circle of radius 1 against width 5: the box grown to width 7 reaches
    // Round(3.5) = 4, one pixel more than the geometry would.
    auto five = Rect(0, 0, 5, 5);
    EXPECT_TRUE(Touch(*five, *Circle(4, 0, 1)));
    EXPECT_FALSE(Touch(*five, *Circle(5, 0, 1)));
}

TEST_F(CollisionTest, CircleAgainstRectangleSidesCornersAndRounding)
{
    auto r = Rect(100, 100, 20, 10);  // x 90..110, y 95..105
    struct Case {
        double x, y;
        std::int32_t radius;
        bool touch;
        const char* what;
    } cases[] = {
        {116, 100, 6, true, "side, grown box edge included"},
        {116.4, 100, 6, true, "rounds to 116"},
        {116.6, 100, 6, false, "rounds to 117"},
        {100, 111, 6, true, "top of the grown box"},
        {84, 100, 6, true, "left side"},
        {100, 89, 6, true, "bottom side"},
        {113, 109, 5, true, "exactly the radius from a corner"},
        {113.01, 109.01, 5, false, "just past the corner"},
        {87, 91, 5, true, "the opposite corner"},
    };
    // Radius 6 grows the half extents from 10 and 5 to 16 and 11, hence the limits 116, 84, 111
    // and 89. At a corner the true distance counts: (113, 109) is 3 and 4 away from (110, 105), so
    // 5. Rounding the centre there too would let (113.01, 109.01) touch.
    for (const auto& c : cases)
        EXPECT_EQ(Touch(*r, *Circle(c.x, c.y, c.radius)), c.touch) << c.what;
}

TEST_F(CollisionTest, PointCases)
{
    auto p = Point(3, 4);
    EXPECT_TRUE(Touch(*p, *Point(3, 4)));
    EXPECT_FALSE(Touch(*p, *Point(3, std::nextafter(4.0, 5.0))));
    EXPECT_TRUE(Touch(*p, *Circle(0, 0, 5)));
    EXPECT_FALSE(Touch(*p, *Circle(0, 0, 4)));
    // A point on a rectangle's edge counts, whereas two rectangles edge to edge do not.
    EXPECT_TRUE(Touch(*p, *Rect(0, 0, 6, 8)));   // reaches 3 and 4: on the corner
    EXPECT_FALSE(Touch(*p, *Rect(0, 0, 4, 8)));
}

TEST_F(CollisionTest, CollisionIndexGateAndShapesWithoutGeometry)
{
    // Same spot, so only the indices can keep them apart: 1 with 1 and 0 with 1 fail, while a 2 on
    // one side is enough.
    EXPECT_FALSE(Touch(*Circle(0, 0, 5, 1), *Circle(0, 0, 5, 1)));
    EXPECT_FALSE(Touch(*Circle(0, 0, 5, 0), *Circle(0, 0, 5, 1)));
    EXPECT_TRUE(Touch(*Circle(0, 0, 5, 1), *Circle(0, 0, 5, 2)));

    auto plain = std::make_unique<TParticle>(Context());
    plain->col_index = 2;
    EXPECT_TRUE(Touch(*plain, *Circle(500, 500, 1, 0)));  // no geometry: touching
    plain->pattern.reset();
    EXPECT_FALSE(Touch(*plain, *Circle(0, 0, 5)));  // no shape: never
}

TEST_F(CollisionTest, TBoolCollisionAsksCollideParticles)
{
    auto a = Circle(0, 0, 5);
    auto b = Circle(8, 0, 5);
    TBoolCollision is_col;
    EXPECT_TRUE(is_col.Value(a.get(), b.get()));
    b->pos.x = 11;
    EXPECT_FALSE(is_col.Value(a.get(), b.get()));
}

TEST_F(CollisionTest, CollisionExchangesVelocitiesAndPushesApartInHundredthsOfASecond)
{
    auto moving = Circle(0, 0, 5);
    auto resting = Circle(9, 0, 5);
    moving->vel = TVector2(100, 0);
    TChangeCollision().Apply(moving.get(), resting.get(), 0.01);
    EXPECT_TRUE(moving->vel.Same(TVector2(0, 0)));
    EXPECT_TRUE(resting->vel.Same(TVector2(100, 0)));
    // Pushed along x in steps of 1.0 until 10 no longer holds: 9 -> 11.
    EXPECT_TRUE(moving->pos.Same(TVector2(0, 0)));
    // Each step is 100 * 0.01 = 1. At 10 the circles still touch, because the border is included,
    // so one more step follows.
    EXPECT_DOUBLE_EQ(resting->pos.x, 11.0);
}

TEST_F(CollisionTest, OverlappingParticlesAtRestStayOverlapping)
{
    auto a = Circle(0, 0, 5);
    auto b = Circle(1, 0, 5);
    b->flags.Include(TParticleFlags::STATIC);
    // Neither has a velocity to be pushed by, so separation has to give up and leave the overlap
    // as it was.
    TChangeCollision().Apply(a.get(), b.get(), 0.01);
    EXPECT_TRUE(a->pos.Same(TVector2(0, 0)));
    EXPECT_TRUE(b->pos.Same(TVector2(1, 0)));
    EXPECT_TRUE(CollideParticles(a.get(), b.get()));
}

TEST_F(CollisionTest, SeparationStopsAfterAHundredSteps)
{
    auto a = Circle(0, 0, 50);
    auto b = Circle(0, 0, 50);
    b->flags.Include(TParticleFlags::STATIC);  // the push moves static ones too
    a->vel = TVector2(0.5, 0);                  // after the exchange b moves at 0.5 px/s
    // The centres coincide and parting needs more than 100 px, but a step is only 0.5 * 0.01 =
    // 0.005, so a hundred of them end at 0.5. The tolerance below absorbs the rounding of the
    // repeated sums.
    TChangeCollision().Apply(b.get(), a.get(), 0.01);
    // One second's worth of its own velocity and no more.
    EXPECT_NEAR(b->pos.x, 0.5, 1e-12);
    EXPECT_TRUE(a->pos.Same(TVector2(0, 0)));
}
