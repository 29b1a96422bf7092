#pragma once
// The gravity rule's force law (core/sweep.h) as sweeps over one chunk of
// kinematic slots, in a file of its own so that it can be built for each
// vector unit. Every version computes the same bits as TChangeGravity::Apply
// partner by partner; only the number of lanes differs.

#include "core/vectorunit.h"
#include "core/vector2.h"

#include <cstdint>

struct TGravityPass {
    double cx, cy;   // the centre
    double weight;   // the sender's, the attractor's mass
    double kappa;
    double min_dist;
    double time_diff;
    double sign;     // 1.0 attracts, -1.0 repels
};

// In two passes, so that several gravity rules sharing a centre, a smallest
// distance and their partners share the first: the geometry of each slot
// (the unit vector towards the centre times weight / distance^2) into gx,
// gy; then, for each rule, its strength, time step and sign, added to the
// velocity of every slot whose mask entry is set but the slot skip.
// unit is the vector unit to run on, which the processor must have.
void GravityGeometryChunk(const TVector2* pos, std::int32_t count, const TGravityPass& g, double* gx, double* gy,
                          TVectorUnit unit);
void GravityAddChunk(const double* gx, const double* gy, TVector2* vel, const std::uint8_t* mask, std::int32_t count,
                     std::int32_t skip, const TGravityPass& g, TVectorUnit unit);
