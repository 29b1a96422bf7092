#pragma once
// What every sweep of a rule over all its partners at once agrees on.
//
// A rule whose one change acts on a snapshot of partners that does not depend
// on the sender (a gravity well's pull, an ending bullet's blast) runs as a
// loop over the slots of TKinematics instead of partner by partner: the
// selector offers its partners as a mask over the slots, the change sweeps
// the store chunk by chunk, and consecutive such rules over the same
// partners share one sweep. The simulator's flat reference tick computes the
// same pulls over plain arrays. All of them rest on the numbers and the force
// law below, and give the very bits of the rule applied partner by partner.

#include "core/kinematics.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

#define ZOZO_INLINE inline __attribute__((always_inline))

// A multiple of the lanes of every vector unit the sweeps are built for (at
// most AVX-512's eight doubles). Masks and flat arrays are padded to whole
// vectors of this many slots, so that no loop has a scalar tail.
inline constexpr std::int32_t SWEEP_LANES = 16;
static_assert(TKinematics::CHUNK % SWEEP_LANES == 0, "a chunk of the store holds whole vectors");

// At most this many consecutive rules share one sweep; a longer run is swept
// in several.
inline constexpr std::size_t SWEEP_RUN_MAX = 32;

// The pull of a gravity rule on one partner, in two steps so that rules
// sharing a centre, a smallest distance and their partners share the first.
struct TPull {
    double x, y;
};

// The geometry: (dx, dy), from the partner to the centre, scaled to length 1
// (a zero vector stays zero), times weight / max(distance, min_dist)^2. The
// distance and the length are the same square root: the two differences
// only differ in sign, which squaring drops.
ZOZO_INLINE TPull GravityGeometry(double dx, double dy, double weight, double min_dist)
{
    const double s = std::sqrt(dx * dx + dy * dy);
    const double dist = s < min_dist ? min_dist : s;
    const double unit = 1.0 / (s == 0.0 ? 1.0 : s);
    const double k = weight / (dist * dist);
    return {dx * unit * k, dy * unit * k};
}

// The rule's own part: times kappa, times the time step, times the sign (1
// attracts, -1 repels; a factor of 1 leaves every double as it was).
ZOZO_INLINE TPull GravityStrength(TPull g, double kappa, double time_diff, double sign)
{
    return {g.x * kappa * time_diff * sign, g.y * kappa * time_diff * sign};
}
