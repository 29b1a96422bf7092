/*
 * Works out the pull of one centre on a run of slots in two steps. The geometry step turns each
 * position into a vector towards the centre, as long as weight over squared distance; the add step
 * multiplies it by a rule's kappa, time_diff and sign and adds it to the velocities. The caller
 * owns gx and gy, which carry the result between the steps, so one geometry step serves several
 * add steps as long as positions, centre, weight and min_dist stay the same.
 */
#include "physics/gravitysweep.h"

#include <cmath>

// Every slot's velocity is written, a non-partner's with its own value, so
// that the loops have no branch and vectorize.

namespace {

// The passes must be inlined into each wrapper built for a vector unit: only then are their loops
// compiled with that unit's instructions.
#define ZOZO_INLINE inline __attribute__((always_inline))

// The distance from the centre and the length of the difference are the
// same number (swapping the operands only flips the signs); scaling to
// length 1 leaves a zero vector as it is (x 1.0).
ZOZO_INLINE void Geometry(const TVektor& pos, const TGravityPass& g, double& x, double& y)
{
    x = g.cx - pos.x;
    y = g.cy - pos.y;
    const double s = std::sqrt(x * x + y * y);
    // min_dist limits only the strength; the direction is still scaled by the true distance. For a
    // difference of (3, 4) and weight 50, s is 5 and the direction (0.6, 0.8): min_dist 1 gives k
    // = 2 and (1.2, 1.6), min_dist 10 gives k = 0.5 and (0.3, 0.4).
    const double dist = s < g.min_dist ? g.min_dist : s;
    const double unit = 1.0 / (s == 0.0 ? 1.0 : s);
    x *= unit;
    y *= unit;
    const double k = g.weight / (dist * dist);
    x *= k;
    y *= k;
}

ZOZO_INLINE void Add(double x, double y, TVektor& vel, bool take, const TGravityPass& g)
{
    // One factor at a time, in this order: grouping the factors differently could round
    // differently and change the last bits of a velocity.
    x *= g.kappa;
    y *= g.kappa;
    x *= g.time_diff;
    y *= g.time_diff;
    x *= g.sign;
    y *= g.sign;
    vel.x = take ? vel.x + x : vel.x;
    vel.y = take ? vel.y + y : vel.y;
}

// __restrict promises that the arrays do not overlap. Geometry writes x before it reads pos.y, so
// an output laid over pos would spoil its own input.
ZOZO_INLINE void GeometryPass(const TVektor* __restrict pos, std::int32_t count, const TGravityPass& g,
                              double* __restrict gx, double* __restrict gy)
{
    for (std::int32_t i = 0; i < count; ++i)
        Geometry(pos[i], g, gx[i], gy[i]);
}

ZOZO_INLINE void AddPass(const double* __restrict gx, const double* __restrict gy, TVektor* __restrict vel,
                         const std::uint8_t* __restrict mask, std::int32_t count, std::int32_t skip,
                         const TGravityPass& g)
{
    // The single & evaluates both tests without a branch. skip counts from the start of this run;
    // a value below 0 or from count on matches no slot.
    for (std::int32_t i = 0; i < count; ++i)
        Add(gx[i], gy[i], vel[i], (mask[i] != 0) & (i != skip), g);
}

// Each loop built for the baseline, AVX2 and AVX-512, and called on the
// widest unit the processor has.
#define ZOZO_MULTIVERSION(name, params, args)                                                                      \
    void name##Baseline params { name args; }                                                                  \
    ZOZO_TARGET_AVX2 void name##Avx2 params { name args; }                                                     \
    ZOZO_TARGET_AVX512 void name##Avx512 params { name args; }                                                 \
    void name##On(TVectorUnit unit, auto&&... a)                                                               \
    {                                                                                                          \
        switch (unit) {                                                                                        \
        case TVectorUnit::AVX512:                                                                              \
            return name##Avx512(a...);                                                                         \
        case TVectorUnit::AVX2:                                                                                \
            return name##Avx2(a...);                                                                           \
        case TVectorUnit::BASELINE:                                                                            \
            break;                                                                                             \
        }                                                                                                      \
        name##Baseline(a...);                                                                                  \
    }

// The two lists must name the same parameters in the same order: gx and gy have one type, so
// swapping them would compile and exchange the axes.
ZOZO_MULTIVERSION(GeometryPass, (const TVektor* pos, std::int32_t count, const TGravityPass& g, double* gx, double* gy),
                  (pos, count, g, gx, gy))
ZOZO_MULTIVERSION(AddPass,
                  (const double* gx, const double* gy, TVektor* vel, const std::uint8_t* mask, std::int32_t count,
                   std::int32_t skip, const TGravityPass& g),
                  (gx, gy, vel, mask, count, skip, g))

} // namespace

// Overwrites the first count entries of gx and gy, which need room for them.
void GravityGeometryChunk(const TVektor* pos, std::int32_t count, const TGravityPass& g, double* gx, double* gy)
{
    GeometryPassOn(BestVectorUnit(), pos, count, g, gx, gy);
}

// Adds to vel, so each call for a further rule builds on the one before.
void GravityAddChunk(const double* gx, const double* gy, TVektor* vel, const std::uint8_t* mask, std::int32_t count,
                     std::int32_t skip, const TGravityPass& g)
{
    AddPassOn(BestVectorUnit(), gx, gy, vel, mask, count, skip, g);
}

void GravityGeometryChunk(const TVektor* pos, std::int32_t count, const TGravityPass& g, double* gx, double* gy,
                          TVectorUnit unit)
{
    GeometryPassOn(unit, pos, count, g, gx, gy);
}

// The unit need not be the one the geometry was computed on, since gx and gy are plain doubles.
void GravityAddChunk(const double* gx, const double* gy, TVektor* vel, const std::uint8_t* mask, std::int32_t count,
                     std::int32_t skip, const TGravityPass& g, TVectorUnit unit)
{
    AddPassOn(unit, gx, gy, vel, mask, count, skip, g);
}
