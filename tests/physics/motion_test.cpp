/*
 * Applies one motion rule at a time to particles built by hand and compares position and velocity
 * with worked results. Apply takes the receiver, the sender and the time step in seconds; rules
 * that need no partner get a null sender. Most rules here change either the position or the
 * velocity, and the tests check that the other is left alone where that matters. The follow rule
 * also keeps a target between calls, so its tests depend on the order of KillMe, Evaluate and
 * Apply.
 */
#include "core/particlechange.h"
#include "support/gamestate.h"

#include <gtest/gtest.h>

using MotionTest = GameStateTest;

namespace {

std::unique_ptr<TParticle> At(TWorldContext& game, double x, double y, double vx = 0, double vy = 0)
{
    // The test alone owns the particle, so it can free one in the middle of a test to see how a
    // rule copes.
    auto p = std::make_unique<TParticle>(game);
    p->pos = TVector2(x, y);
    p->vel = TVector2(vx, vy);
    return p;
}

} // namespace

TEST_F(MotionTest, MoveIntegratesVelocityUnlessStatic)
{
    auto p = At(Context(), 1, 1, 10, -20);
    // Half a second at (10, -20) adds (5, -10) to (1, 1).
    TChangeMove().Apply(p.get(), nullptr, 0.5);
    EXPECT_TRUE(p->pos.Same(TVector2(6, -9)));

    p->flags.Include(TParticleFlags::STATIC);
    TChangeMove().Apply(p.get(), nullptr, 0.5);
    // The helper has to respect STATIC by itself, not just the rule; otherwise this call would
    // move the particle by (100, 100).
    ParticleMoveBy(p.get(), TVector2(100, 100), 1.0);
    EXPECT_TRUE(p->pos.Same(TVector2(6, -9)));
}

TEST_F(MotionTest, SpeedLimiterCapsOnceStopsStrictlyBelowTheMinimumAndRubsOnlyForRatesUpToOne)
{
    struct Case {
        double sp_lim, fr, min_vel;
        TVector2 vel;
        double dt;
        TVector2 out;
    } cases[] = {
        {1000, 0.1, 0, {3000, 4000}, 0.01, {600 * 0.999, 800 * 0.999}},  // capped, then friction
        {1000, 0, 5, {0, 3}, 0.01, {0, 0}},                              // below the minimum
        {1000, 0, 5, {3, 4}, 0.01, {3, 4}},                              // speed 5: the test is strict
        {1000, 0, 1500, {1200, 1600}, 0.01, {600, 800}},                 // minimum uses the speed before the cap
        {1000, 1.5, 0, {30, 40}, 0.1, {30, 40}},                         // rate above 1: no friction
        {1000, -0.5, 0, {30, 40}, 0.1, {30, 40}},                        // negative rate: none
        {1000, 1.0, 0, {30, 40}, 0.1, {27, 36}},                         // rate 1 still rubs
    };
    // Friction scales the velocity by 1 - fr * dt, and only for rates from 0 to 1: rate 1 over 0.1
    // s turns 30 into 27, while 1.5 leaves it at 30. In the fourth row the speed of 2000 is
    // compared with the minimum of 1500 before the cap brings it to 1000, so the particle is not
    // stopped.
    for (const auto& c : cases) {
        auto p = At(Context(), 0, 0, c.vel.x, c.vel.y);
        TChangeSpeedLimiter(c.sp_lim, c.fr, c.min_vel).Apply(p.get(), nullptr, c.dt);
        EXPECT_DOUBLE_EQ(p->vel.x, c.out.x) << c.vel.x << "," << c.vel.y << " fr " << c.fr;
        EXPECT_DOUBLE_EQ(p->vel.y, c.out.y) << c.vel.x << "," << c.vel.y << " fr " << c.fr;
    }
}

TEST_F(MotionTest, SpeedLimiterPinsTheRuleTableExample)
{
    auto p = At(Context(), 0, 0, 3000, 4000);
    TChangeSpeedLimiter(1000, 0.1, 0).Apply(p.get(), nullptr, 0.01);
    // Speed 5000 is capped to 1000, giving (600, 800), and friction then takes off 0.1 * 0.01, a
    // thousandth.
    EXPECT_NEAR(p->vel.x, 599.4, 1e-9);
    EXPECT_NEAR(p->vel.y, 799.2, 1e-9);
}

TEST_F(MotionTest, StayInBoxReflectsTheCentreAtEachEdge)
{
    struct Case {
        TVector2 pos, vel, pos_out, vel_out;
    } cases[] = {
        {{-3, 100}, {-10, 5}, {3, 100}, {10, 5}},
        {{530, 100}, {10, 5}, {524, 100}, {-10, 5}},
        {{100, -2}, {1, -7}, {100, 2}, {1, 7}},
        {{100, 520}, {1, 7}, {100, 514}, {1, -7}},
        {{0, 0}, {-1, -1}, {0, 0}, {-1, -1}},      // on the edge: left alone
        {{527, 517}, {1, 1}, {527, 517}, {1, 1}},
        {{-1, -1}, {-2, -3}, {1, 1}, {2, 3}},      // a corner: both axes
    };
    // A position past an edge is mirrored in it: 530 becomes 2 * 527 - 530 = 524. Only the
    // velocity component of the crossed axis changes sign.
    TChangeStayInBox box(0, 0, 527, 517);
    for (const auto& c : cases) {
        auto p = At(Context(), c.pos.x, c.pos.y, c.vel.x, c.vel.y);
        box.Apply(p.get(), nullptr, 0.01);
        EXPECT_TRUE(p->pos.Same(c.pos_out)) << c.pos.x << "," << c.pos.y;
        EXPECT_TRUE(p->vel.Same(c.vel_out)) << c.pos.x << "," << c.pos.y;
    }
}

TEST_F(MotionTest, GravityPullsTowardsTheSenderByItsWeight)
{
    struct Case {
        bool positive;
        TVector2 dv;
    } cases[] = {{true, {0.24, 0.32}}, {false, {-0.24, -0.32}}};
    for (const auto& c : cases) {
        auto receiver = At(Context(), 0, 0);
        auto sender = At(Context(), 3, 4);
        sender->weight = 2;
        // The distance is 5, so the pull is 10 * 2 / 25 = 0.8, and over 0.5 s the speed changes by
        // 0.4, split 0.6 to 0.8 along the direction. With no fixed centre the sender's position is
        // the centre; false turns the pull into a push.
        TChangeGravity(10, 1, std::nullopt, c.positive).Apply(receiver.get(), sender.get(), 0.5);
        EXPECT_NEAR(receiver->vel.x, c.dv.x, 1e-15);
        EXPECT_NEAR(receiver->vel.y, c.dv.y, 1e-15);
        EXPECT_TRUE(sender->vel.Same(TVector2(0, 0)));
    }
}

TEST_F(MotionTest, GravityCountsDistancesBelowTheMinimumAsTheMinimum)
{
    auto receiver = At(Context(), 0, 0);
    auto sender = At(Context(), 0.5, 0);
    // The second argument is the minimum distance. Without it, 0.5 would give 10 / 0.25 = 40.
    TChangeGravity(10, 1, std::nullopt, true).Apply(receiver.get(), sender.get(), 1.0);
    EXPECT_DOUBLE_EQ(receiver->vel.x, 10.0);  // 10 * weight 1 / 1^2

    auto centred = At(Context(), 0.5, 0);
    // The direction has length zero here, and dividing by it would put NaN into the velocity.
    TChangeGravity(10, 1, std::nullopt, true).Apply(centred.get(), sender.get(), 1.0);
    EXPECT_TRUE(centred->vel.Same(TVector2(0, 0)));  // exactly at the centre: no direction
}

TEST_F(MotionTest, GravityWithAFixedCentreStillWeighsBySender)
{
    auto receiver = At(Context(), 0, 0);
    auto sender = At(Context(), 500, 500);
    sender->weight = 3;
    // The sender gives only its weight; a pull towards its position would show up in x.
    TChangeGravity(4, 1, TVector2(0, -2), true).Apply(receiver.get(), sender.get(), 1.0);
    EXPECT_DOUBLE_EQ(receiver->vel.x, 0.0);
    EXPECT_DOUBLE_EQ(receiver->vel.y, -3.0);  // 4 * 3 / 2^2 towards (0, -2)
}

TEST_F(MotionTest, FollowRigidlyPinsTheReceiverAtTheOffset)
{
    auto leader = At(Context(), 10, 20, 99, 99);
    auto follower = At(Context(), 0, 0, 7, 8);
    // A scale of 0 means rigid: each Apply sets the position to target plus offset and leaves the
    // follower's own velocity alone.
    TChangeFollowParticle follow(TVector2(5, 0), 0.0, leader.get());
    follow.Apply(follower.get(), nullptr, 0.1);
    EXPECT_TRUE(follower->pos.Same(TVector2(15, 20)));
    EXPECT_TRUE(follower->vel.Same(TVector2(7, 8)));
    leader->pos = TVector2(-4, 3);
    // The target's position is read anew on each call, so the follower lands at -4 + 5 = 1.
    follow.Apply(follower.get(), nullptr, 0.1);
    EXPECT_TRUE(follower->pos.Same(TVector2(1, 3)));
}

TEST_F(MotionTest, FollowWithAScaleAcceleratesTowardsTheOffsetPoint)
{
    auto leader = At(Context(), 10, 0);
    auto follower = At(Context(), 0, 0);
    // With a scale the rule changes velocity only: 10 px away * 2 * 0.5 s = 10. Moving is left to
    // another rule.
    TChangeFollowParticle(TVector2(0, 0), 2.0, leader.get()).Apply(follower.get(), nullptr, 0.5);
    EXPECT_TRUE(follower->vel.Same(TVector2(10, 0)));
    EXPECT_TRUE(follower->pos.Same(TVector2(0, 0)));
}

TEST_F(MotionTest, FollowDropsADeadTargetAndFallsBackToTheParent)
{
    auto leader = At(Context(), 10, 0);
    auto parent = At(Context(), 50, 50);
    auto follower = At(Context(), 0, 0, 1, 1);
    TChangeFollowParticle follow(TVector2(1, 1), 0.0, leader.get());
    leader->KillMe();
    follow.Apply(follower.get(), nullptr, 0.1);  // not evaluated yet: still follows
    EXPECT_TRUE(follower->pos.Same(TVector2(11, 1)));
    // Evaluate is the step that lets go of a killed target; until then the rule goes on using it.
    follow.Evaluate();
    follow.Apply(follower.get(), nullptr, 0.1);  // no parent: left alone
    EXPECT_TRUE(follower->pos.Same(TVector2(11, 1)));
    EXPECT_TRUE(follower->vel.Same(TVector2(1, 1)));
    follower->parent = parent.get();
    // The fallback uses the same offset, so (50, 50) becomes (51, 51).
    follow.Apply(follower.get(), nullptr, 0.1);
    EXPECT_TRUE(follower->pos.Same(TVector2(51, 51)));
}

TEST_F(MotionTest, FollowForgetsATargetThatIsFreed)
{
    auto follower = At(Context(), 0, 0);
    auto leader = At(Context(), 10, 0);
    TChangeFollowParticle follow(TVector2(1, 0), 0.0, leader.get());
    // Freed without an Evaluate in between, so the rule must notice by itself. Still following
    // would put the follower at (11, 0); with no parent either, it stays where it is.
    leader.reset();
    follow.Apply(follower.get(), nullptr, 0.1);
    EXPECT_TRUE(follower->pos.Same(TVector2(0, 0)));
}
