/*
 * Checks what a bullet leaves behind when it ends and how it is drawn. The fixture builds a world
 * with one group; bullets fired into it are killed and cleaned up, or freed along with the world,
 * and the tests then read the event queue and the world's rules, where a bullet with power adds a
 * blast. Bullets marked as discarded post nothing. The tests of looks need no world: they make a
 * bullet on the stack, discard it, and draw it on a canvas that records the figures.
 */
#include "game/bullet.h"
#include "core/particleworld.h"
#include "core/particlechange.h"
#include "support/gamestate.h"
#include "support/recordingcanvas.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class BulletTest : public GameStateTest {
protected:
    void SetUp() override
    {
        GameStateTest::SetUp();
        Game().world = std::make_unique<TParticleWorld>(Context());
        shots = Game().world->AddGroup(std::make_unique<TGroup>(Game().world.get()));
    }
    // fn comes back as the kind of the event the bullet posts. The group owns the bullet; the
    // pointer returned is only borrowed.
    TBullet* Fire(TVector2 at, TVector2 vel, std::int32_t fn, std::int32_t power)
    {
        auto b = std::make_unique<TBullet>(Context(), &Game().bullet_events, at,
                                           std::make_unique<TBulletInfo>(fn, power));
        b->vel = vel;
        return static_cast<TBullet*>(shots->AddParticle(std::move(b)));
    }

    // Kills the bullet and lets the world free it.
    void End(TBullet* b)
    {
        // The caller's pointer is dead once the cleanup has run.
        b->KillMe();
        Game().world->Cleanup();
    }

    // Owned by the world, so it dangles as soon as a test resets the world.
    TGroup* shots = nullptr;
};

} // namespace

TEST_F(BulletTest, StartsAsASmallBlackRimmedDisc)
{
    TVector2 at(12, 34);
    // With no queue to post to, this bullet has to be discarded before it is destroyed.
    TBullet b(Context(), nullptr, at, std::make_unique<TBulletInfo>(1, 5));
    at.x = 99;  // the bullet keeps its own copy
    EXPECT_TRUE(b.pos.Same(TVector2(12, 34)));
    EXPECT_EQ(b.pattern->ID(), 2);
    EXPECT_EQ(static_cast<TPatternCircle&>(*b.pattern).r, 3);
    EXPECT_EQ(b.pattern->border, 0);
    EXPECT_EQ(b.health, 100);
    EXPECT_EQ(b.weight, 0.1);
    EXPECT_EQ(b.col_index, 0);
    EXPECT_TRUE(b.flags.Empty());
    b.Discard();
}

// The end point is pos - vel * 0.005: at x = 100 and 1000 px/s that is 95. The halves tell the
// rounding apart: 100.5 goes down to 100 and 101.5 up to 102, where rounding halves up would give
// 101 for the first.
TEST_F(BulletTest, EndPointIsFiveMillisecondsBackRoundedHalfToEven)
{
    struct Case {
        TVector2 pos, vel;
        std::int32_t x, y;
    } cases[] = {
        {{100, 100}, {1000, 0}, 95, 100},
        {{100.5, 0}, {0, 0}, 100, 0},
        {{101.5, 2.5}, {0, 0}, 102, 2},
        {{50, 50}, {-300, 200}, 52, 49},  // 51.5 -> 52, 49
    };
    for (const auto& c : cases) {
        End(Fire(c.pos, c.vel, 2, 0));
        ASSERT_FALSE(Game().bullet_events.Empty());
        // Popping empties the queue again, so each case reads its own event.
        auto e = Game().bullet_events.Pop();
        EXPECT_EQ(e->x, c.x) << c.pos.x << "," << c.pos.y;
        EXPECT_EQ(e->y, c.y) << c.pos.x << "," << c.pos.y;
        EXPECT_EQ(e->kind, 2);
    }
}

TEST_F(BulletTest, EventWithoutPowerIsPostedWithoutABlast)
{
    End(Fire({10, 10}, {0, 0}, 2, 0));
    EXPECT_EQ(Game().bullet_events.Size(), 1);
    EXPECT_TRUE(Game().world->Rules().Empty());
}

// The blast does not push from where the bullet ended: that is far off at (300, 300), yet the two
// bystanders are driven in opposite directions along the line between them.
TEST_F(BulletTest, BlastPushesEveryParticleApartForFiftyMilliseconds)
{
    // Two bystanders 10 px apart; the ended bullet's blast (power 5:
    // strength 5000) makes each push the other.
    TParticle* left = shots->AddParticle(std::make_unique<TParticle>(Context(), 0.0, 0.0, std::make_unique<TPatternCircle>(1)));
    TParticle* right = shots->AddParticle(std::make_unique<TParticle>(Context(), 10.0, 0.0, std::make_unique<TPatternCircle>(1)));
    End(Fire({300, 300}, {0, 0}, 1, 5));
    EXPECT_EQ(Game().bullet_events.Size(), 1);
    EXPECT_EQ(Game().world->Rules().Size(), 1);

    // The clock counts milliseconds, so this update covers 0.01 s.
    Context().clock += 10;
    Game().world->Update(false);
    EXPECT_DOUBLE_EQ(left->vel.x, -0.5);  // 5000 * weight 1 / 10^2 * 0.01 s
    EXPECT_DOUBLE_EQ(right->vel.x, 0.5);

    // 10 + 40 makes exactly 50 ms, which still counts as alive; the 5 ms after that take the rule
    // away.
    Context().clock += 40;  // 50 ms after the end: still alive
    Game().world->Update(false);
    EXPECT_EQ(Game().world->Rules().Size(), 1);
    Context().clock += 5;
    Game().world->Update(false);
    EXPECT_TRUE(Game().world->Rules().Empty());
}

TEST_F(BulletTest, BulletStillFlyingWhenTheWorldIsFreedPostsItsEvent)
{
    Fire({40, 60}, {0, 0}, 3, 40);
    // Nobody killed this bullet; being freed with its world is enough. The queue belongs to the
    // game and not to the world, so it can still be read. At rest, the end point is the position
    // itself.
    Game().world.reset();
    ASSERT_EQ(Game().bullet_events.Size(), 1);
    auto e = Game().bullet_events.Pop();
    EXPECT_EQ(e->kind, 3);
    EXPECT_EQ(e->power, 40);
    EXPECT_EQ(e->x, 40);
    EXPECT_EQ(e->y, 60);
}

TEST_F(BulletTest, DiscardedBulletsPostNothing)
{
    Fire({40, 60}, {0, 0}, 1, 5);
    Fire({40, 60}, {0, 0}, 1, 30);
    // A plain particle among the bullets: discarding has to pass over members that have no event.
    shots->AddParticle(std::make_unique<TParticle>(Context()));
    // This must come before the world is freed, since that is when the bullets would post.
    DiscardBulletEvents(*Game().world);
    Game().world.reset();
    EXPECT_TRUE(Game().bullet_events.Empty());
}

TEST_F(BulletTest, TrailGrowsAsTheBulletAges)
{
    struct Case {
        std::int32_t health;
        std::vector<std::int32_t> behind;  // distance of each dot behind the centre
    } cases[] = {{100, {}}, {90, {}}, {89, {10}}, {70, {10, 15}}, {53, {10, 15, 20}}, {20, {10, 15, 20, 25}}};
    // The healths sit at or near the steps: 90 still shows no dot and 89 shows the first. The
    // nearest dot is 10 px behind, each further one 5 px more.
    for (const auto& c : cases) {
        TBullet b(Context(), nullptr, TVector2(100, 100), std::make_unique<TBulletInfo>(1, 5));
        b.vel = TVector2(300, 0);
        b.health = c.health;
        // Discarded before the checks, because a failed ASSERT leaves the test at once and
        // destroys the bullet. Drawing is not affected.
        b.Discard();
        RecordingCanvas canvas;
        b.Draw(canvas);
        ASSERT_EQ(canvas.figures.size(), 1 + c.behind.size()) << "health " << c.health;
        EXPECT_EQ(canvas.figures[0], (Figure{"ellipse", 97, 97, 103, 103, 0, 0, {}}));
        for (std::size_t k = 0; k < c.behind.size(); ++k) {
            const Figure& dot = canvas.figures[1 + k];
            // Half the dot's width, which gives its centre: a dot from 88 to 92 has h = 2 and lies
            // at 90, 10 behind the bullet.
            const std::int32_t h = (dot.x2 - dot.x1) / 2;
            EXPECT_EQ(dot.x1 + h, 100 - c.behind[k]) << "health " << c.health;  // on the -x side
            EXPECT_EQ(dot.y1 + h, 100);
            EXPECT_EQ(h, k < 2 ? 2 : 1);
            EXPECT_EQ(dot.pen, RGBToColor(255, 100, 100));
            EXPECT_EQ(dot.brush, RGBToColor(255, 100, 100));
        }
    }
}

TEST_F(BulletTest, TrailPointsAwayFromTheFlightAndBehindAResting)
{
    struct Case {
        TVector2 vel;
        std::int32_t cx, cy;
    } cases[] = {{{0, 0}, 90, 100}, {{0, 300}, 100, 90}, {{-300, 0}, 110, 100}};
    for (const auto& c : cases) {
        TBullet b(Context(), nullptr, TVector2(100, 100), std::make_unique<TBulletInfo>(1, 5));
        b.vel = c.vel;
        // At this health there is a single dot, of radius 2, so adding 2 to its corner gives its
        // centre.
        b.health = 80;
        b.Discard();
        RecordingCanvas canvas;
        b.Draw(canvas);
        ASSERT_EQ(canvas.figures.size(), 2u);
        EXPECT_EQ(canvas.figures[1].x1 + 2, c.cx);
        EXPECT_EQ(canvas.figures[1].y1 + 2, c.cy);
    }
}

// The sign of a zero matters here: std::atan2(0.0, -0.0) is pi, not 0, and a trail laid out by
// that angle would land at x = 12 instead of -8.
TEST_F(BulletTest, ARestingBulletThatAWallReflectedKeepsItsTrailOnTheMinusXSide)
{
    TBullet b(Context(), nullptr, TVector2(-2, 100), std::make_unique<TBulletInfo>(1, 5));
    b.health = 80;
    b.Discard();
    // Reflected at the left wall: at x = 2, with a velocity of (-0, 0).
    TChangeStayInBox(0, 0, 527, 517).Apply(&b, nullptr, 0.01);
    ASSERT_EQ(b.pos.x, 2.0);
    // -0.0 equals 0.0 in a comparison, so only the sign bit shows that the wall really left a
    // negative zero. Otherwise the test would prove nothing.
    ASSERT_TRUE(std::signbit(b.vel.x));
    RecordingCanvas canvas;
    b.Draw(canvas);
    ASSERT_EQ(canvas.figures.size(), 2u);
    EXPECT_EQ(canvas.figures[1].x1 + 2, 2 - 10);
    EXPECT_EQ(canvas.figures[1].y1 + 2, 100);
}
