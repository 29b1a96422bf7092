#pragma once
// Whether colours can be told apart, by everyone: colours as the eye sees
// them (CIE Lab under D65), the difference between two (CIEDE2000), and
// colours as the three kinds of dichromat see them. Plain double arithmetic
// for the screens around the game, never for the game itself.

#include "core/canvas.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// The smallest CIEDE2000 difference at which two of the game's colours (two
// discs, a disc and the arena) count as told apart at a glance.
constexpr double kDistinctColourDifference = 15.0;

enum class TVision { NORMAL, PROTANOPIA, DEUTERANOPIA, TRITANOPIA };
constexpr std::array<TVision, 4> kAllVisions = {TVision::NORMAL, TVision::PROTANOPIA, TVision::DEUTERANOPIA,
                                                TVision::TRITANOPIA};

struct TLab {
    double l = 0, a = 0, b = 0;
};

// The colour as someone with that vision sees it, in CIE Lab (D65).
TLab SeenAs(TColor colour, TVision vision);
// The CIEDE2000 difference (kL = kC = kH = 1).
double Ciede2000(const TLab& one, const TLab& other);
// The difference between two colours as someone with that vision sees them.
double SeenDifference(TColor one, TColor other, TVision vision);

// Two colours of a set that look alike to someone, or one that looks like
// the background (other is then empty).
struct TLookAlike {
    std::int32_t one = 0;
    std::optional<std::int32_t> other;
    TVision vision = TVision::NORMAL;
    double difference = 0;
};
// Every pair of colours, and every colour against the background when one
// is given, that differs by less than threshold under some vision, once a
// pair: normal vision where that already is too little (they look alike to
// everyone), else the dichromacy where they come closest.
std::vector<TLookAlike> LookAlikes(std::span<const TColor> colours, std::optional<TColor> background,
                                   double threshold = kDistinctColourDifference);
// The smallest difference between any two of the colours, and between any of
// them and the background, under that vision.
double SmallestDifference(std::span<const TColor> colours, TColor background, TVision vision);
