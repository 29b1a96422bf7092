#include "core/detmath.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

__extension__ using u128 = unsigned __int128;
__extension__ using i128 = __int128;

// A value as an unevaluated sum hi + lo, |lo| below half an ulp of hi.
struct TDouble2 {
    double hi;
    double lo;
};

// pi and its fractions as double pairs, and the bits of 2/pi: 64 to a word,
// the first word holding the weights 2^-1 to 2^-64. The reduction below
// reads up to word 18 (an argument of the largest exponent).
constexpr TDouble2 kPi = {0x1.921fb54442d18p+1, 0x1.1a62633145c07p-53};
constexpr TDouble2 kHalfPi = {0x1.921fb54442d18p+0, 0x1.1a62633145c07p-54};
constexpr double kQuarterPi = 0x1.921fb54442d18p-1;
constexpr std::uint64_t kTwoOverPi[] = {
    0xa2f9836e4e441529ULL, 0xfc2757d1f534ddc0ULL, 0xdb6295993c439041ULL, 0xfe5163abdebbc561ULL,
    0xb7246e3a424dd2e0ULL, 0x06492eea09d1921cULL, 0xfe1deb1cb129a73eULL, 0xe88235f52ebb4484ULL,
    0xe99c7026b45f7e41ULL, 0x3991d639835339f4ULL, 0x9c845f8bbdf9283bULL, 0x1ff897ffde05980fULL,
    0xef2f118b5a0a6d1fULL, 0x6d367ecf27cb09b7ULL, 0x4f463f669e5fea2dULL, 0x7527bac7ebe5f17bULL,
    0x3d0739f78a5292eaULL, 0x6bfb5fb11f8d5d08ULL, 0x56033046fc7b6babULL, 0xf0cfbc209af4361dULL,
};

// Taylor coefficients, correctly rounded: sin from x^3/3! on, cos from
// x^4/4! on, atan from x^3/3 on, 2 atanh from x^2/3 on (as 1/(2n+1)). On the
// reduced ranges below, the first term left out is under 2^-60 of the sum.
constexpr double kSin[] = {-0x1.5555555555555p-3, 0x1.1111111111111p-7,  -0x1.a01a01a01a01ap-13,
                           0x1.71de3a556c734p-19, -0x1.ae64567f544e4p-26, 0x1.6124613a86d09p-33,
                           -0x1.ae7f3e733b81fp-41, 0x1.952c77030ad4ap-49, -0x1.2f49b46814157p-57};
constexpr double kCos[] = {0x1.5555555555555p-5,  -0x1.6c16c16c16c17p-10, 0x1.a01a01a01a01ap-16,
                           -0x1.27e4fb7789f5cp-22, 0x1.1eed8eff8d898p-29,  -0x1.93974a8c07c9dp-37,
                           0x1.ae7f3e733b81fp-45,  -0x1.6827863b97d97p-53};
constexpr double kAtan[] = {-0x1.5555555555555p-2, 0x1.999999999999ap-3,  -0x1.2492492492492p-3,
                            0x1.c71c71c71c71cp-4,  -0x1.745d1745d1746p-4, 0x1.3b13b13b13b14p-4,
                            -0x1.1111111111111p-4, 0x1.e1e1e1e1e1e1ep-5};
constexpr double kAtanh[] = {0x1.5555555555555p-2, 0x1.999999999999ap-3, 0x1.2492492492492p-3,
                             0x1.c71c71c71c71cp-4, 0x1.745d1745d1746p-4, 0x1.3b13b13b13b14p-4,
                             0x1.1111111111111p-4, 0x1.e1e1e1e1e1e1ep-5, 0x1.af286bca1af28p-5,
                             0x1.8618618618618p-5, 0x1.642c8590b2164p-5, 0x1.47ae147ae147bp-5};
// atan(k/8) for k = 0 to 8.
constexpr TDouble2 kAtanEighths[] = {
    {0.0, 0.0},
    {0x1.fd5ba9aac2f6ep-4, -0x1.cd37686760c17p-59},
    {0x1.f5b75f92c80ddp-3, 0x1.8ab6e3cf7afbdp-57},
    {0x1.6f61941e4def1p-2, -0x1.c63aae6f6e918p-56},
    {0x1.dac670561bb4fp-2, 0x1.a2b7f222f65e2p-56},
    {0x1.1e00babdefeb4p-1, -0x1.928df287a668fp-58},
    {0x1.4978fa3269ee1p-1, 0x1.2419a87f2a458p-56},
    {0x1.700a7c5784634p-1, -0x1.8c34d25aadef6p-56},
    {0x1.921fb54442d18p-1, 0x1.1a62633145c07p-55},
};
constexpr TDouble2 kInvLn2 = {0x1.71547652b82fep+0, 0x1.777d0ffda0d24p-56};

template <std::size_t N>
double Horner(const double (&c)[N], double z)
{
    double p = c[N - 1];
    for (std::size_t i = N - 1; i-- > 0;)
        p = c[i] + z * p;
    return p;
}

// 2^e for a normal result.
double Pow2(int e)
{
    return std::bit_cast<double>(static_cast<std::uint64_t>(e + 1023) << 52);
}

// a * b exactly as a pair, by Dekker's splitting (no fused operation).
TDouble2 TwoProduct(double a, double b)
{
    constexpr double kSplit = 134217729.0;  // 2^27 + 1
    const double p = a * b;
    const double ca = kSplit * a, cb = kSplit * b;
    const double ah = ca - (ca - a), bh = cb - (cb - b);
    const double al = a - ah, bl = b - bh;
    return {p, ((ah * bh - p) + ah * bl + al * bh) + al * bl};
}

// The 64 bits of 2/pi of the weights 2^-(q+1) to 2^-(q+64); those of weight
// 1 and above are 0.
std::uint64_t TwoOverPiBits(int q)
{
    const auto word = [](int j) -> std::uint64_t { return j < 0 ? 0 : kTwoOverPi[j]; };
    const int j = q >> 6;  // floor(q / 64)
    const int s = q & 63;
    return s == 0 ? word(j) : (word(j) << s) | (word(j + 1) >> (64 - s));
}

// |x| = k pi/2 + r with |r| <= pi/4, for finite |x| >= pi/4: the quadrant k
// mod 4 and r as a pair. Exact integer arithmetic finds x 2/pi mod 4 to 190
// bits after the point, enough for any double (none comes nearer than 2^-62
// to a multiple of pi/2).
struct TReduced {
    unsigned quadrant;
    TDouble2 r;
};

TReduced Reduce(double x)
{
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(x);
    const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int e = static_cast<int>((bits >> 52) & 0x7FF) - 1075;  // |x| = m 2^e
    // Bits of 2/pi above p = e - 2 only add multiples of 4 quarter turns.
    const int p = e - 2;
    const u128 low = static_cast<u128>(m) * TwoOverPiBits(p + 128);
    const u128 mid = static_cast<u128>(m) * TwoOverPiBits(p + 64) + (low >> 64);
    const std::uint64_t top = static_cast<std::uint64_t>(mid >> 64) + m * TwoOverPiBits(p);
    // x 2/pi mod 4 = (top:mid:low) 2^-190: two bits of quadrant, then the
    // fraction, whose first 128 bits read as a signed number are the
    // fraction rounded to the nearest quarter turn.
    const u128 fraction = (static_cast<u128>(top) << 66) | (static_cast<u128>(static_cast<std::uint64_t>(mid)) << 2) |
                          (static_cast<std::uint64_t>(low) >> 62);
    const auto f = static_cast<i128>(fraction);
    const unsigned quadrant = static_cast<unsigned>((top >> 62) + (f < 0 ? 1 : 0)) & 3;
    u128 a = f < 0 ? -static_cast<u128>(f) : static_cast<u128>(f);
    if (a == 0)
        return {quadrant, {0.0, 0.0}};
    int shift = 0;
    const auto high = static_cast<std::uint64_t>(a >> 64);
    shift = high ? std::countl_zero(high) : 64 + std::countl_zero(static_cast<std::uint64_t>(a));
    a <<= shift;
    // The fraction as 53 + 53 bits, each converted exactly.
    const double hi = static_cast<double>(static_cast<std::uint64_t>(a >> 75)) * Pow2(-53 - shift);
    const double lo =
        static_cast<double>(static_cast<std::uint64_t>(a >> 22) & ((std::uint64_t{1} << 53) - 1)) * Pow2(-106 - shift);
    // r = fraction * pi/2, as a pair.
    const TDouble2 p1 = TwoProduct(hi, kHalfPi.hi);
    const double tail = p1.lo + (hi * kHalfPi.lo + lo * kHalfPi.hi);
    const double r_hi = p1.hi + tail;
    TDouble2 r = {r_hi, tail - (r_hi - p1.hi)};
    if (f < 0)
        r = {-r.hi, -r.lo};
    return {quadrant, r};
}

// sin and cos of r.hi + r.lo, |r| <= pi/4.
double SinKernel(TDouble2 r)
{
    const double z = r.hi * r.hi;
    return r.hi + (r.hi * z * Horner(kSin, z) + r.lo * (1.0 - 0.5 * z));
}

double CosKernel(TDouble2 r)
{
    const double z = r.hi * r.hi;
    const double hz = 0.5 * z;
    const double w = 1.0 - hz;
    // 1 - w is exact; taking hz from it leaves the rounding error of w.
    return w + (((1.0 - w) - hz) + (z * z * Horner(kCos, z) - r.hi * r.lo));
}

// n / d for 0 < n <= d, both finite, as a pair: the quotient's rounding
// error is as large as the error of all that follows, so it is kept.
TDouble2 Quotient(double n, double d)
{
    // Scaled so that splitting d cannot overflow and that q d and its error
    // stay normal numbers; a quotient below 2^-1600 rounds to 0 anyway.
    if (d > 0x1p900) {
        n *= 0x1p-200;
        d *= 0x1p-200;
    }
    if (n < 0x1p-900) {
        if (d > 0x1p700)
            return {0.0, 0.0};
        n *= 0x1p200;
        d *= 0x1p200;
    }
    const double q = n / d;
    const TDouble2 p = TwoProduct(q, d);
    return {q, ((n - p.hi) - p.lo) / d};  // n - p.hi is exact
}

// atan(t) for 0 <= t <= 1 as a pair: atan(k/8) from the table plus the atan
// of u = (t - k/8) / (1 + t k/8), at most 1/16. Near t = 1/16, u is as large
// as the result, so u is found as a pair too.
TDouble2 AtanUnit(TDouble2 t)
{
    const int k = static_cast<int>(t.hi * 8.0 + 0.5);
    const double c = k / 8.0;
    const TDouble2 tc = TwoProduct(t.hi, c);
    const double den = 1.0 + tc.hi;
    const double den_error = ((1.0 - den) + tc.hi) + tc.lo;
    const double num = t.hi - c;  // exact
    const double u = num / den;
    const TDouble2 back = TwoProduct(u, den);
    const double u_lo = (((num - back.hi) - back.lo) + (t.lo - u * den_error)) / den;
    const double z = u * u;
    return {kAtanEighths[k].hi, kAtanEighths[k].lo + (u + (u_lo + u * z * Horner(kAtan, z)))};
}

// a - b for pairs, to about the last bit of the larger result.
TDouble2 Minus(TDouble2 a, TDouble2 b)
{
    return {a.hi - b.hi, a.lo - b.lo};
}

} // namespace

TSinCos SinCos(double x)
{
    if (!std::isfinite(x)) {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        return {nan, nan};
    }
    const double ax = std::fabs(x);
    if (x == 0.0)
        return {x, 1.0};  // sin keeps the zero's sign
    if (ax < kQuarterPi) {
        const TDouble2 r = {x, 0.0};
        return {SinKernel(r), CosKernel(r)};
    }
    const TReduced red = Reduce(ax);
    const double s = SinKernel(red.r), c = CosKernel(red.r);
    TSinCos v{};
    switch (red.quadrant) {
    case 0:
        v = {s, c};
        break;
    case 1:
        v = {c, -s};
        break;
    case 2:
        v = {-s, -c};
        break;
    default:
        v = {-c, s};
        break;
    }
    if (x < 0)
        v.sin = -v.sin;
    return v;
}

double Sin(double x)
{
    return SinCos(x).sin;
}

double Cos(double x)
{
    return SinCos(x).cos;
}

double Atan2(double y, double x)
{
    if (std::isnan(x) || std::isnan(y))
        return x + y;
    const double ax = std::fabs(x), ay = std::fabs(y);
    const bool left = std::signbit(x);
    double angle;  // for the upper half plane
    if (ay == 0.0) {
        angle = left ? kPi.hi : 0.0;
    } else if (ax == 0.0 || (std::isinf(ay) && !std::isinf(ax))) {
        angle = kHalfPi.hi;
    } else if (std::isinf(ax)) {
        angle = std::isinf(ay) ? (left ? 3 * kQuarterPi : kQuarterPi) : (left ? kPi.hi : 0.0);
    } else {
        const bool steep = ay > ax;
        TDouble2 a = AtanUnit(steep ? Quotient(ax, ay) : Quotient(ay, ax));
        if (steep)
            a = Minus(kHalfPi, a);
        if (left)
            a = Minus(kPi, a);
        angle = a.hi + a.lo;
    }
    return std::signbit(y) ? -angle : angle;
}

double Log2(double x)
{
    if (std::isnan(x) || x < 0.0)
        return std::numeric_limits<double>::quiet_NaN();
    if (x == 0.0)
        return -std::numeric_limits<double>::infinity();
    if (std::isinf(x))
        return x;
    int k = 0;
    if (x < 0x1p-1022) {  // subnormal: made normal, exactly
        x *= 0x1p54;
        k = -54;
    }
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(x);
    k += static_cast<int>(bits >> 52) - 1023;
    // x = 2^k m, m from 1/sqrt(2) to sqrt(2).
    double m = std::bit_cast<double>((bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1023} << 52));
    if (m > 0x1.6a09e667f3bcdp+0) {
        m *= 0.5;
        ++k;
    }
    // ln(1 + f) = 2 atanh(s), s = f / (2 + f), written so that the exact f
    // carries the most of it: f - f^2/2 + s (f^2/2 + 2 atanh(s) - 2s).
    const double f = m - 1.0;
    const double s = f / (2.0 + f);
    const double z = s * s;
    const double hfsq = 0.5 * f * f;
    const double rest = s * (hfsq + 2.0 * z * Horner(kAtanh, z)) - hfsq;
    // (f + rest) / ln 2, then k added, each rounding error carried along.
    const TDouble2 main = TwoProduct(f, kInvLn2.hi);
    const double tail = main.lo + (f * kInvLn2.lo + rest * kInvLn2.hi);
    const double sum = k + main.hi;
    const double error = k == 0 ? 0.0 : (k - sum) + main.hi;  // |k| >= |main.hi| unless k is 0
    return sum + (error + tail);
}
