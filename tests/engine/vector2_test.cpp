/*
 * Checks the plane vector against results worked out by hand, from scaling and angles to polar
 * moves of random length. Each test builds its own vectors, and the random ones a stream started
 * from a fixed number, so no test relies on another. EXPECT_DOUBLE_EQ allows a few units in the
 * last place and takes -0 for 0.
 */
#include "core/random.h"
#include "core/vector2.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

TEST(Vector2, ScaleToKeepsDirectionAndLeavesZeroAlone)
{
    struct Case {
        TVector2 in;
        double r;
        TVector2 out;
    } cases[] = {
        {{0, 0}, 10, {0, 0}},
        {{3, 4}, 10, {6, 8}},
        {{3, 4}, 0, {0, 0}},
        {{0, -2}, 5, {0, -5}},
    };
    for (const auto& c : cases) {
        TVector2 v = c.in;
        // {3, 4} has length 5, so a length of 10 doubles both parts. A zero vector has no
        // direction to keep and must stay zero, not turn into NaN.
        v.Scale_To(c.r);
        EXPECT_DOUBLE_EQ(v.x, c.out.x);
        EXPECT_DOUBLE_EQ(v.y, c.out.y);
    }
}

TEST(Vector2, RotIsTheDirectionAngle)
{
    struct Case {
        TVector2 v;
        double rot;
    } cases[] = {
        {{0, 0}, 0.0},
        {{-0.0, 0}, 0.0},  // atan2 alone gives pi
        {{-0.0, -0.0}, 0.0},
        {{0, -0.0}, 0.0},
        {{1, 0}, 0.0},
        {{0, 1}, std::numbers::pi / 2},
        {{-1, 0}, std::numbers::pi},
        {{0, -1}, -std::numbers::pi / 2},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(c.v.Rot(), c.rot);
}

TEST(Vector2, MovePolarTurnsClockwiseOnScreen)
{
    TVector2 a(1, 1);
    a.Move_Polar(0, 5);
    EXPECT_DOUBLE_EQ(a.x, 6);
    EXPECT_DOUBLE_EQ(a.y, 1);

    TVector2 b;
    b.Move_Polar(std::numbers::pi / 2, 5);
    // The cosine of the rounded pi / 2 is about 6e-17, so x needs a tolerance.
    EXPECT_NEAR(b.x, 0, 1e-12);
    EXPECT_DOUBLE_EQ(b.y, 5);  // a step down the screen
}

TEST(Vector2, SameIsExact)
{
    const TVector2 v(1.0, 2.0);
    EXPECT_TRUE(v.Same(TVector2(1.0, 2.0)));
    // nextafter gives the closest double above 1.0: a difference in the last bit alone must make
    // Same false.
    EXPECT_FALSE(v.Same(TVector2(std::nextafter(1.0, 2.0), 2.0)));
    EXPECT_FALSE(v.Same(TVector2(1.0, std::nextafter(2.0, 0.0))));
}

TEST(Vector2, DistancesAndMoves)
{
    TVector2 v(1, 2);
    EXPECT_DOUBLE_EQ(v.Dist(TVector2(4, 6)), 5.0);
    EXPECT_DOUBLE_EQ(v.Dist(-2, -2), 5.0);
    EXPECT_DOUBLE_EQ(TVector2(3, 4).Size(), 5.0);
    v.Move(TVector2(10, 20), 0.5);
    EXPECT_DOUBLE_EQ(v.x, 6);
    EXPECT_DOUBLE_EQ(v.y, 12);
    v.Move(-6, -12);
    EXPECT_TRUE(v.Same(TVector2(0, 0)));
}

TEST(Vector2, MovePolarRandomWithEqualBoundsHasExactLengthAndWholeRadianAngle)
{
    TRandomStream random(5);
    for (int i = 0; i < 200; ++i) {
        TVector2 v;
        v.Move_Polar_Random(random, 7.0, 7.0);
        EXPECT_NEAR(v.Size(), 7.0, 1e-12);
        // The angle is a whole number of radians: rebuild it from 0..359.
        bool whole = false;
        for (int a = 0; a < 360 && !whole; ++a)
            whole = std::abs(v.x - 7.0 * std::cos(a)) < 1e-9 && std::abs(v.y - 7.0 * std::sin(a)) < 1e-9;
        EXPECT_TRUE(whole);
    }
}

TEST(Vector2, MovePolarRandomLengthIsInStepsFromMinToJustBelowMax)
{
    TRandomStream random(6);
    double shortest = 1e9, longest = 0;
    for (int i = 0; i < 5000; ++i) {
        TVector2 v;
        // Bounds 0.01 apart in steps of 0.001 leave ten lengths, 150.000 to 150.009; 5000 draws
        // are plenty to meet both ends.
        v.Move_Polar_Random(random, 150.0, 150.01);
        const double len = v.Size();
        shortest = std::min(shortest, len);
        longest = std::max(longest, len);
        const double steps = (len - 150.0) * 1000.0;
        EXPECT_NEAR(steps, std::round(steps), 1e-6);
    }
    EXPECT_NEAR(shortest, 150.0, 1e-9);
    EXPECT_NEAR(longest, 150.009, 1e-9);
}
