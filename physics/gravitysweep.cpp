#include "physics/gravitysweep.h"

#include "engine/vectorunit.h"

#include <cmath>

namespace {

// Every slot's velocity is written, a non-partner's with its own value, so
// that the loop has no branch and vectorizes.
inline __attribute__((always_inline)) void Sweep(const TVektor* __restrict pos, TVektor* __restrict vel,
                                                 const std::uint8_t* __restrict mask, std::int32_t count,
                                                 std::int32_t skip, const TGravityPass& g)
{
    for (std::int32_t i = 0; i < count; ++i) {
        double ax = g.cx - pos[i].x;
        double ay = g.cy - pos[i].y;
        // The distance from the centre and the length of the difference are
        // the same number: swapping the operands only flips the signs.
        const double s = std::sqrt(ax * ax + ay * ay);
        const double dist = s < g.min_dist ? g.min_dist : s;
        // Scaling to length 1; a zero vector stays as it is (x 1.0).
        const double unit = 1.0 / (s == 0.0 ? 1.0 : s);
        ax *= unit;
        ay *= unit;
        const double k = g.weight / (dist * dist);
        ax *= k;
        ay *= k;
        ax *= g.kappa;
        ay *= g.kappa;
        ax *= g.time_diff;
        ay *= g.time_diff;
        ax *= g.sign;
        ay *= g.sign;
        const bool take = (mask[i] != 0) & (i != skip);
        vel[i].x = take ? vel[i].x + ax : vel[i].x;
        vel[i].y = take ? vel[i].y + ay : vel[i].y;
    }
}

void SweepBaseline(const TVektor* pos, TVektor* vel, const std::uint8_t* mask, std::int32_t count, std::int32_t skip,
                   const TGravityPass& g)
{
    Sweep(pos, vel, mask, count, skip, g);
}

ZOZO_TARGET_AVX2 void SweepAvx2(const TVektor* pos, TVektor* vel, const std::uint8_t* mask, std::int32_t count,
                                std::int32_t skip, const TGravityPass& g)
{
    Sweep(pos, vel, mask, count, skip, g);
}

ZOZO_TARGET_AVX512 void SweepAvx512(const TVektor* pos, TVektor* vel, const std::uint8_t* mask, std::int32_t count,
                                    std::int32_t skip, const TGravityPass& g)
{
    Sweep(pos, vel, mask, count, skip, g);
}

} // namespace

void GravityChunk(const TVektor* pos, TVektor* vel, const std::uint8_t* mask, std::int32_t count, std::int32_t skip,
                  const TGravityPass& g)
{
    GravityChunk(pos, vel, mask, count, skip, g, BestVectorUnit());
}

void GravityChunk(const TVektor* pos, TVektor* vel, const std::uint8_t* mask, std::int32_t count, std::int32_t skip,
                  const TGravityPass& g, TVectorUnit unit)
{
    switch (unit) {
    case TVectorUnit::AVX512:
        return SweepAvx512(pos, vel, mask, count, skip, g);
    case TVectorUnit::AVX2:
        return SweepAvx2(pos, vel, mask, count, skip, g);
    case TVectorUnit::BASELINE:
        break;
    }
    SweepBaseline(pos, vel, mask, count, skip, g);
}
