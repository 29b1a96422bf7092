#pragma once
// The partners of a snapshot as a mask over the particles' kinematic slots
// (see TKinematics): entry s is 1 when the particle in slot s is a partner.

#include <cstdint>
#include <vector>

using TSlotMask = std::vector<std::uint8_t>;
