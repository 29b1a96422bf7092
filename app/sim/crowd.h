#pragma once
// What the crowd scenario adds to the world: long-lived debris among the shots up
// to a number of particles, and a bullet ended early whenever no blast is
// alive, so that the world always has one.

#include "app/sim/scriptrandom.h"

#include <cstdint>

// Adds debris until the world holds target particles.
void TopUpCrowd(std::int32_t target, TScriptRandom& random);
// Kills the oldest flying bullet; its end brings a blast at the cleanup.
void EndOldestBullet();
