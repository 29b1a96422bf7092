#pragma once
// The gravity rule's arithmetic as a sweep over one chunk of kinematic
// slots, in a file of its own so that it can be built for vector units.

#include "engine/vectorunit.h"
#include "engine/vektor.h"

#include <cstdint>

struct TGravityPass {
    double cx, cy;   // the centre
    double weight;   // the sender's, the attractor's mass
    double kappa;
    double min_dist;
    double time_diff;
    double sign;     // 1.0 attracts, -1.0 repels
};

// Adds the pull towards the centre to the velocity of every slot whose mask
// entry is set, but the slot skip, with exactly TChangeGravity::Apply's
// arithmetic. The results do not depend on the vector width.
void GravityChunk(const TVektor* pos, TVektor* vel, const std::uint8_t* mask, std::int32_t count, std::int32_t skip,
                  const TGravityPass& g);
// The same on a chosen vector unit, which the processor must have.
void GravityChunk(const TVektor* pos, TVektor* vel, const std::uint8_t* mask, std::int32_t count, std::int32_t skip,
                  const TGravityPass& g, TVectorUnit unit);
