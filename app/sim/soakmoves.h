#pragma once
// What the soak reads from a running world, and what it does to it beyond
// the scripted keys to bring about what normal play seldom does.

#include "core/vector2.h"
#include "app/sim/scriptrandom.h"

#include <cstdint>
#include <span>

struct TGameState;

// Bullets in the world that still carry their event; 0 while no world exists.
std::int32_t BulletsInFlight(const TGameState& game);
// Players of the current world not yet dead.
std::int32_t LivingPlayers(const TGameState& game);

// Every living player takes the weapon, then fires shots bullets, the
// reload cut short before each: no weapon reloads fast enough to fill the
// bullet-event stack.
void FireSwarm(TGameState& game, std::int32_t weapon, std::int32_t shots);

// Of a few random points of the arena, the one farthest from the edge of
// every obstacle and from the player spared (none when negative): an
// obstacle touching a huddle would push its players apart.
TVector2 ClearSpot(const TGameState& game, TScriptRandom& random, std::int32_t spared);

// The players, worn down to 1 health, come to rest around (x, y), and a
// small explosion waits there on the stack as an ending bullet leaves it: the
// next tick's debris touches them all at once.
void FellTogether(TGameState& game, std::span<const std::int32_t> players, std::int32_t x, std::int32_t y);
