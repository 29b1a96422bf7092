// The game's own transcendental functions against the C library's long
// double ones (64 bits of mantissa, so a reference to well within an ulp of
// a double), and their exact cases.

#include "core/detmath.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

namespace {

// The infinite argument and result in the cases below, and also the direction in which Ulps looks
// for the next double.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kMax = std::numeric_limits<double>::max();
constexpr double kPi = 0x1.921fb54442d18p+1;  // pi rounded to a double

// How far got is from want, in ulps of want rounded to a double.
double Ulps(double got, long double want)
{
    // The sign is dropped so that nextafter towards infinity steps away from zero for negative
    // references too. For want = 1.0 the step is 2^-52, so a result of 1 + 2^-52 is 1 ulp off. A
    // reference that rounds to zero has no such scale and takes the least subnormal as its ulp.
    const double w = std::fabs(static_cast<double>(want));
    const double ulp = w == 0.0 ? std::numeric_limits<double>::denorm_min() : std::nextafter(w, kInf) - w;
    // The difference is taken in long double, before want is rounded, so even a correctly rounded
    // result may score up to 0.5. A NaN result gives NaN here, and the EXPECT_LE comparisons then
    // fail.
    return static_cast<double>(std::fabs(static_cast<long double>(got) - want) / ulp);
}

// The arguments the sweeps draw: most bit patterns of doubles, and uniform
// ones in a range.
class TArguments {
public:
    // The mask clears the sign bit and the lowest exponent bit. The exponent field is then never
    // all ones, so neither an infinity nor a NaN comes out, and no value is negative; callers that
    // need negative arguments apply the sign themselves. Zero, subnormals and the largest double
    // remain possible.
    double Bits() { return std::bit_cast<double>(rng() & 0x7fefffffffffffffULL); }
    // Dropping 11 of the 64 bits leaves 53, which a double holds exactly; scaling by 2^-53 makes a
    // fraction in [0, 1). A fraction of 0.5 in Uniform(-400, 400) gives 0.
    double Uniform(double low, double high) { return low + (high - low) * std::ldexp(static_cast<double>(rng() >> 11), -53); }

private:
    // The seed is fixed and the generator's output is set by the standard, so each TArguments
    // starts the same sequence and a failing argument comes up again on the next run.
    std::mt19937_64 rng{20240611};
};

} // namespace

TEST(DetMath, SineAndCosineOfKnownArguments)
{
    struct Case {
        double x;
        const char* what;
    } cases[] = {
        {0x1p-1074, "the least subnormal"},
        {1e-300, "tiny"},
        {1e-8, "small"},
        {0x1.921fb54442d18p-1, "pi/4, the edge of the unreduced range"},
        {0x1.921fb54442d18p+0, "pi/2"},
        {1.0, "one radian"},
        {kPi, "pi"},
        {-kPi, "-pi"},
        {359.0, "the widest whole-radian direction"},
        {1e6, "a heading turned for hours"},
        {1e22, "huge"},
        {0x1.6ac5b262ca1ffp+849, "huge"},
        {0x1.6b7d3fbc8e1d7p+1019, "huge"},
        {kMax, "the largest double"},
        {std::ldexp(6381956970095103.0, 797), "the double nearest a multiple of pi/2"},
    };
    // Each argument is tried with both signs, since the table holds mostly positive ones.
    for (const auto& c : cases) {
        for (double x : {c.x, -c.x}) {
            const TSinCos sc = SinCos(x);
            EXPECT_LE(Ulps(sc.sin, std::sin(static_cast<long double>(x))), 1.0) << c.what << " " << x;
            EXPECT_LE(Ulps(sc.cos, std::cos(static_cast<long double>(x))), 1.0) << c.what << " " << x;
            // Sin and Cos called alone must agree with the pair to the last bit, not just within
            // the tolerance. Comparing bits also tells 0.0 from -0.0, which compare equal as
            // doubles.
            EXPECT_EQ(std::bit_cast<std::uint64_t>(Sin(x)), std::bit_cast<std::uint64_t>(sc.sin));
            EXPECT_EQ(std::bit_cast<std::uint64_t>(Cos(x)), std::bit_cast<std::uint64_t>(sc.cos));
        }
    }
}

TEST(DetMath, SineAndCosineOfZeroAndOfNoNumber)
{
    // The sine of a zero keeps that zero's sign, which needs a comparison of bits; the cosine of
    // either zero is exactly 1.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(Sin(0.0)), std::bit_cast<std::uint64_t>(0.0));
    EXPECT_EQ(std::bit_cast<std::uint64_t>(Sin(-0.0)), std::bit_cast<std::uint64_t>(-0.0));
    EXPECT_EQ(Cos(0.0), 1.0);
    EXPECT_EQ(Cos(-0.0), 1.0);
    for (double x : {kInf, -kInf, std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_TRUE(std::isnan(Sin(x))) << x;
        EXPECT_TRUE(std::isnan(Cos(x))) << x;
    }
}

TEST(DetMath, SineAndCosineSweep)
{
    TArguments args;
    for (int i = 0; i < 30000; ++i) {
        // One draw in three takes a bit pattern from the whole range of magnitudes; the other two
        // lie within 400 radians of zero, about 63 turns each way.
        const double x = i % 3 == 0 ? args.Bits() : args.Uniform(-400.0, 400.0);
        const TSinCos sc = SinCos(x);
        ASSERT_LE(Ulps(sc.sin, std::sin(static_cast<long double>(x))), 1.0) << x;
        ASSERT_LE(Ulps(sc.cos, std::cos(static_cast<long double>(x))), 1.0) << x;
    }
}

// Signed zeros choose the side of the cut: y = 0.0 with a negative x gives pi, y = -0.0 gives -pi.
// Two infinities behave as the diagonal of their quadrant. For 1e-300 over 1e300 the true angle is
// far below the least subnormal, so zero is wanted.
TEST(DetMath, Atan2QuadrantsZerosAndInfinities)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double y, x;
        long double want;
    } cases[] = {
        {0.0, 0.0, 0.0L},
        {-0.0, 0.0, -0.0L},
        {0.0, -0.0, kPi},
        {-0.0, -0.0, -kPi},
        {0.0, -5.0, kPi},
        {-0.0, -5.0, -kPi},
        {0.0, 5.0, 0.0L},
        {3.0, 0.0, kPi / 2},
        {-3.0, -0.0, -kPi / 2},
        {kInf, kInf, std::atan2(1.0L, 1.0L)},
        {kInf, -kInf, std::atan2(1.0L, -1.0L)},
        {-kInf, -kInf, std::atan2(-1.0L, -1.0L)},
        {kInf, 7.0, kPi / 2},
        {7.0, kInf, 0.0L},
        {-7.0, -kInf, -kPi},
        {1.0, 1.0, std::atan2(1.0L, 1.0L)},
        {1.0, -1.0, std::atan2(1.0L, -1.0L)},
        {-1.0, -1.0, std::atan2(-1.0L, -1.0L)},
        {-1.0, 1.0, std::atan2(-1.0L, 1.0L)},
        {0x1.2e5a1a8a62bcp-6, 0x1.2dfc042c1f4fcp-2, std::atan2(0x1.2e5a1a8a62bcp-6L, 0x1.2dfc042c1f4fcp-2L)},
        {1e-300, 1e300, 0.0L},
        {kMax, 0x1p-1074, kPi / 2},
        {0x1p-1074, -1.0, kPi},
        {-0x0.04b2446609297p-1022, 0x1.00406f96c7a16p-757,
         std::atan2(-0x0.04b2446609297p-1022L, 0x1.00406f96c7a16p-757L)},
    };
    for (const auto& c : cases) {
        const double got = Atan2(c.y, c.x);
        EXPECT_LE(Ulps(got, c.want), 1.5) << c.y << ", " << c.x;
        // Ulps finds no distance between 0.0 and -0.0, so the sign needs its own check.
        EXPECT_EQ(std::signbit(got), std::signbit(c.want)) << c.y << ", " << c.x;
    }
    EXPECT_TRUE(std::isnan(Atan2(nan, 1.0)));
    EXPECT_TRUE(std::isnan(Atan2(1.0, nan)));
}

TEST(DetMath, Atan2Sweep)
{
    TArguments args;
    for (int i = 0; i < 30000; ++i) {
        const bool wide = i % 3 == 0;
        // Bits gives no negative values, so the signs come from the index. Among the multiples of
        // 3, i = 0 gives (+y, -x), 3 gives (-y, +x), 6 gives (+y, +x) and 15 gives (-y, -x), which
        // reaches all four quadrants.
        const double y = wide ? args.Bits() * (i % 2 ? -1 : 1) : args.Uniform(-600.0, 600.0);
        const double x = wide ? args.Bits() * (i % 5 ? 1 : -1) : args.Uniform(-600.0, 600.0);
        ASSERT_LE(Ulps(Atan2(y, x), std::atan2(static_cast<long double>(y), static_cast<long double>(x))), 1.5)
            << y << ", " << x;
    }
}

TEST(DetMath, Log2OfPowersOfTwoIsExact)
{
    // These exponents span every power of two a double can hold; those below -1022 are subnormal,
    // so their exponent must come from the position of the leading mantissa bit.
    for (int e = -1074; e <= 1023; ++e)
        ASSERT_EQ(Log2(std::ldexp(1.0, e)), e);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(Log2(1.0)), std::bit_cast<std::uint64_t>(0.0));
}

TEST(DetMath, Log2OfOtherNumbers)
{
    // Either zero gives minus infinity, while numbers below zero, minus infinity included, give
    // NaN.
    EXPECT_EQ(Log2(0.0), -kInf);
    EXPECT_EQ(Log2(-0.0), -kInf);
    EXPECT_EQ(Log2(kInf), kInf);
    EXPECT_TRUE(std::isnan(Log2(-1.0)));
    EXPECT_TRUE(std::isnan(Log2(-kInf)));
    EXPECT_TRUE(std::isnan(Log2(std::numeric_limits<double>::quiet_NaN())));
    TArguments args;
    for (int i = 0; i < 30000; ++i) {
        // Near 1 the result is small and every bit of it counts.
        const double x = i % 2 ? args.Bits() : args.Uniform(0.7, 1.5);
        ASSERT_LE(Ulps(Log2(x), std::log2(static_cast<long double>(x))), 1.5) << x;
    }
    // The game rounds the logarithms of event powers.
    for (std::int32_t power = 1; power <= 5000; ++power)
        ASSERT_EQ(std::nearbyint(Log2(power)), std::nearbyint(std::log2(static_cast<long double>(power)))) << power;
}
