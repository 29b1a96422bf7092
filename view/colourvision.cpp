/*
 * Measures how far apart colours look to normal and dichromat eyes. SeenAs takes a screen colour
 * through linear RGB, an optional dichromacy matrix and XYZ to Lab, and Ciede2000 turns two Lab
 * values into one distance. SeenDifference joins the two, and the set functions at the end call it
 * for each pair and for the background. The functions keep no state, so they can be called in any
 * order.
 */
#include "view/colourvision.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

using TMatrix = std::array<std::array<double, 3>, 3>;
using TRgb = std::array<double, 3>;

// Machado, Oliveira and Fernandes, "A Physiologically-based Model for
// Simulation of Color Vision Deficiency", IEEE TVCG 15(6), 2009: their
// matrices for severity 1.0 (dichromacy), applied to linear RGB.
constexpr TMatrix kProtanopia = {{{0.152286, 1.052583, -0.204868},
                                  {0.114503, 0.786281, 0.099216},
                                  {-0.003882, -0.048116, 1.051998}}};
// In all three matrices each row adds up to 1 within rounding, so equal channels stay equal and a
// grey stays the same grey.
constexpr TMatrix kDeuteranopia = {{{0.367322, 0.860646, -0.227968},
                                    {0.280085, 0.672501, 0.047413},
                                    {-0.011820, 0.042940, 0.968881}}};
constexpr TMatrix kTritanopia = {{{1.255528, -0.076749, -0.178779},
                                  {-0.078411, 0.930809, 0.147602},
                                  {0.004733, 0.691367, 0.303900}}};

// IEC 61966-2-1 (sRGB): linear RGB to CIE XYZ, and the D65 white.
constexpr TMatrix kRgbToXyz = {{{0.4124564, 0.3575761, 0.1804375},
                                {0.2126729, 0.7151522, 0.0721750},
                                {0.0193339, 0.1191920, 0.9503041}}};
// These are the row sums of kRgbToXyz, so RGB white divides out to 1, 1, 1 and lands on Lab 100,
// 0, 0. Changing one table without the other would tint every grey.
constexpr TRgb kWhiteD65 = {0.95047, 1.0, 1.08883};

// Undoes the sRGB curve, since the matrices hold only for linear light. Channels run from 0 to
// 255: 10 (0.039) still takes the straight part, 11 (0.043) the power, and 119 gives about 0.184.
double Linear(std::int32_t channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

TRgb Times(const TMatrix& m, const TRgb& v)
{
    TRgb out{};
    for (std::size_t i = 0; i < 3; ++i)
        out[i] = m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2];
    return out;
}

// CIE 1976 L*a*b*'s cube root, with its linear part near black.
double LabF(double t)
{
    // Both branches give 6/29 at t = (6/29)^3, so there is no jump. At t = 0 the result is 4/29,
    // which makes L exactly 116 * 4/29 - 16 = 0 for black.
    constexpr double kDelta = 6.0 / 29.0;
    return t > kDelta * kDelta * kDelta ? std::cbrt(t) : t / (3 * kDelta * kDelta) + 4.0 / 29.0;
}

double Degrees(double radians) { return radians * 180.0 / std::numbers::pi; }
double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

// A hue angle in degrees, 0 to 360; 0 for a grey.
double Hue(double b, double a)
{
    // Tested first because atan2 would give 180 degrees for b = 0 and a negative zero a.
    if (a == 0 && b == 0)
        return 0;
    // atan2 gives -180 to 180; a negative angle moves up a turn, so b = -1, a = 0 becomes 270
    // instead of -90.
    const double h = Degrees(std::atan2(b, a));
    return h < 0 ? h + 360 : h;
}

} // namespace

TLab SeenAs(TColor colour, TVision vision)
{
    TRgb rgb = {Linear(Red(colour)), Linear(Green(colour)), Linear(Blue(colour))};
    switch (vision) {
    case TVision::NORMAL:
        break;
    case TVision::PROTANOPIA:
        rgb = Times(kProtanopia, rgb);
        break;
    case TVision::DEUTERANOPIA:
        rgb = Times(kDeuteranopia, rgb);
        break;
    case TVision::TRITANOPIA:
        rgb = Times(kTritanopia, rgb);
        break;
    }
    // The matrices can leave the range: pure blue under protanopia comes out with red at -0.205
    // and blue at 1.052, which become 0 and 1.
    for (double& c : rgb)
        c = std::clamp(c, 0.0, 1.0);  // what a screen can show
    const TRgb xyz = Times(kRgbToXyz, rgb);
    const double fx = LabF(xyz[0] / kWhiteD65[0]);
    const double fy = LabF(xyz[1] / kWhiteD65[1]);
    const double fz = LabF(xyz[2] / kWhiteD65[2]);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

// Sharma, Wu and Dalal, "The CIEDE2000 Color-Difference Formula:
// Implementation Notes, Supplementary Test Data, and Mathematical
// Observations", Color Research and Application 30(1), 2005.
double Ciede2000(const TLab& one, const TLab& other)
{
    const double c1 = std::hypot(one.a, one.b);
    const double c2 = std::hypot(other.a, other.b);
    // Chroma is averaged before a is stretched. g is 0.5 for greys and falls towards 0 for vivid
    // colours, so only weak colours have their a axis widened. The 25^7 term also keeps the
    // division defined when both chromas are 0.
    const double c_mean7 = std::pow((c1 + c2) / 2, 7);
    const double g = 0.5 * (1 - std::sqrt(c_mean7 / (c_mean7 + std::pow(25.0, 7))));
    const double a1 = (1 + g) * one.a;
    const double a2 = (1 + g) * other.a;
    const double cp1 = std::hypot(a1, one.b);
    const double cp2 = std::hypot(a2, other.b);
    const double hp1 = Hue(one.b, a1);
    const double hp2 = Hue(other.b, a2);

    const double dl = other.l - one.l;
    const double dc = cp2 - cp1;
    double dh = 0;
    // Takes the short way round the circle: from hue 350 to 10 the raw -340 becomes 20. A grey has
    // no hue, so dh stays 0 if either colour is one.
    if (cp1 * cp2 != 0) {
        dh = hp2 - hp1;
        if (dh > 180)
            dh -= 360;
        else if (dh < -180)
            dh += 360;
    }
    // Turns the angle into a length that grows with chroma, so a hue step between pale colours
    // counts for little.
    const double d_big_h = 2 * std::sqrt(cp1 * cp2) * std::sin(Radians(dh / 2));

    const double l_mean = (one.l + other.l) / 2;
    const double cp_mean = (cp1 + cp2) / 2;
    // The mean must lie on the shorter arc: 350 and 30 sum to 380 and give 10, not 190, while 300
    // and 20 give 340. With a grey the sum is left unhalved; the grey's hue is 0, so it is the
    // other colour's hue.
    double h_mean = hp1 + hp2;
    if (cp1 * cp2 != 0) {
        if (std::abs(hp1 - hp2) <= 180)
            h_mean /= 2;
        else
            h_mean = h_mean < 360 ? (h_mean + 360) / 2 : (h_mean - 360) / 2;
    }
    const double t = 1 - 0.17 * std::cos(Radians(h_mean - 30)) + 0.24 * std::cos(Radians(2 * h_mean)) +
                     0.32 * std::cos(Radians(3 * h_mean + 6)) - 0.20 * std::cos(Radians(4 * h_mean - 63));
    // A bell around hue 275, in the blues; away from it r_t fades to almost 0 and the cross term
    // below with it.
    const double d_theta = 30 * std::exp(-std::pow((h_mean - 275) / 25, 2));
    const double cp_mean7 = std::pow(cp_mean, 7);
    const double r_c = 2 * std::sqrt(cp_mean7 / (cp_mean7 + std::pow(25.0, 7)));
    const double l50 = (l_mean - 50) * (l_mean - 50);
    // Equals 1 at mean lightness 50 and grows both ways, to about 1.75 at 100, so the same step in
    // L counts less near black or white.
    const double s_l = 1 + 0.015 * l50 / std::sqrt(20 + l50);
    const double s_c = 1 + 0.045 * cp_mean;
    const double s_h = 1 + 0.015 * cp_mean * t;
    const double r_t = -std::sin(Radians(2 * d_theta)) * r_c;

    const double vl = dl / s_l;
    const double vc = dc / s_c;
    const double vh = d_big_h / s_h;
    // r_t stays between about -1.73 and 0. Being smaller than 2 in size, it cannot make the sum
    // under the root negative.
    return std::sqrt(vl * vl + vc * vc + vh * vh + r_t * vc * vh);
}

double SeenDifference(TColor one, TColor other, TVision vision)
{
    return Ciede2000(SeenAs(one, vision), SeenAs(other, vision));
}

std::vector<TLookAlike> LookAlikes(std::span<const TColor> colours, std::optional<TColor> background,
                                   double threshold)
{
    std::vector<TLookAlike> out;
    // Adds at most one entry per pair. The dichromacies are tried only if normal vision passes the
    // threshold; the strict comparison makes NORMAL's second turn harmless and lets the earlier
    // vision win a tie.
    const auto closest = [&](std::int32_t one, std::optional<std::int32_t> other, TColor a, TColor b) {
        TLookAlike worst{one, other, TVision::NORMAL, SeenDifference(a, b, TVision::NORMAL)};
        if (worst.difference >= threshold)
            for (TVision v : kAllVisions) {
                const double d = SeenDifference(a, b, v);
                if (d < worst.difference) {
                    worst.vision = v;
                    worst.difference = d;
                }
            }
        if (worst.difference < threshold)
            out.push_back(worst);
    };
    const auto n = static_cast<std::int32_t>(colours.size());
    // j starts after i, so no pair comes twice and one is always the lower index. Four colours
    // give six pairs, then four checks against the background, and the result keeps that order.
    for (std::int32_t i = 0; i < n; ++i)
        for (std::int32_t j = i + 1; j < n; ++j)
            closest(i, j, colours[static_cast<std::size_t>(i)], colours[static_cast<std::size_t>(j)]);
    if (background)
        for (std::int32_t i = 0; i < n; ++i)
            closest(i, std::nullopt, colours[static_cast<std::size_t>(i)], *background);
    return out;
}

double SmallestDifference(std::span<const TColor> colours, TColor background, TVision vision)
{
    // Infinity is what an empty set returns; a single colour is compared with the background
    // alone.
    double smallest = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < colours.size(); ++i) {
        smallest = std::min(smallest, SeenDifference(colours[i], background, vision));
        for (std::size_t j = i + 1; j < colours.size(); ++j)
            smallest = std::min(smallest, SeenDifference(colours[i], colours[j], vision));
    }
    return smallest;
}
