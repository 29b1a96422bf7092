#pragma once
// What the crowd scenario adds to the world: long-lived debris among the shots up
// to a number of particles, and a bullet ended early whenever no blast is
// alive, so that the world always has one.

#include "app/sim/scriptrandom.h"

#include <cstdint>

struct TGameState;

// Adds debris until the game's world holds target particles.
void TopUpCrowd(TGameState& game, std::int32_t target, TScriptRandom& random);
// Kills the oldest flying bullet; its end brings a blast at the cleanup.
void EndOldestBullet(TGameState& game);
