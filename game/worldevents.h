#pragma once
// What ended bullets leave in the world: explosions, gravity wells and
// obstacles at their end points.

#include "core/group.h"

#include <cstdint>

struct TGameState;

// Bursts par_number small, fast, short-lived particles from (pos_x, pos_y)
// into insert_into, each coloured like fire that darkens as it burns out.
void Explosion(TGroup* insert_into, std::int32_t pos_x, std::int32_t pos_y, std::int32_t par_number,
               std::int32_t power);

// Carries out the events the bullets of the previous tick left waiting,
// newest first, reporting each (BULLET_ENDED). Nothing happens while no game
// runs.
void BulletInfoUpdate(TGameState& game);
