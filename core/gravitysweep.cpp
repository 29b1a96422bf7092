/*
 * Runs the gravity rule over one chunk in two loops: the first leaves each slot's pull in gx and
 * gy, the second scales that pull and adds it to the velocities of the slots taking part. The
 * geometry must therefore be filled in for the same slots and centre before an add pass reads it.
 * The exported functions only pass on the caller's choice of vector unit.
 */
#include "core/gravitysweep.h"

#include "core/sweep.h"

// Every slot's velocity is written, a non-partner's with its own value, so
// that the loops have no branch and vectorize.

namespace {

ZOZO_INLINE void GeometryPass(const TVector2* __restrict pos, std::int32_t count, const TGravityPass& g,
                              double* __restrict gx, double* __restrict gy)
{
    for (std::int32_t i = 0; i < count; ++i) {
        const TPull pull = GravityGeometry(g.cx - pos[i].x, g.cy - pos[i].y, g.weight, g.min_dist);
        gx[i] = pull.x;
        gy[i] = pull.y;
    }
}

ZOZO_INLINE void AddPass(const double* __restrict gx, const double* __restrict gy, TVector2* __restrict vel,
                         const std::uint8_t* __restrict mask, std::int32_t count, std::int32_t skip,
                         const TGravityPass& g)
{
    for (std::int32_t i = 0; i < count; ++i) {
        const TPull pull = GravityStrength({gx[i], gy[i]}, g.kappa, g.time_diff, g.sign);
        // Both tests are evaluated, without a short-circuit branch; skip counts from the start of
        // this chunk, so -1 leaves no slot out.
        const bool take = (mask[i] != 0) & (i != skip);
        // Adding a zero pull instead would turn a velocity of -0.0 into 0.0.
        vel[i].x = take ? vel[i].x + pull.x : vel[i].x;
        vel[i].y = take ? vel[i].y + pull.y : vel[i].y;
    }
}

ZOZO_MULTIVERSION(GeometryPass, (const TVector2* pos, std::int32_t count, const TGravityPass& g, double* gx, double* gy),
                  (pos, count, g, gx, gy))
ZOZO_MULTIVERSION(AddPass,
                  (const double* gx, const double* gy, TVector2* vel, const std::uint8_t* mask, std::int32_t count,
                   std::int32_t skip, const TGravityPass& g),
                  (gx, gy, vel, mask, count, skip, g))

} // namespace

void GravityGeometryChunk(const TVector2* pos, std::int32_t count, const TGravityPass& g, double* gx, double* gy,
                          TVectorUnit unit)
{
    GeometryPassOn(unit, pos, count, g, gx, gy);
}

void GravityAddChunk(const double* gx, const double* gy, TVector2* vel, const std::uint8_t* mask, std::int32_t count,
                     std::int32_t skip, const TGravityPass& g, TVectorUnit unit)
{
    AddPassOn(unit, gx, gy, vel, mask, count, skip, g);
}
