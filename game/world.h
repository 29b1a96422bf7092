#pragma once
// A game's world: the particle system with its five groups, four players, the
// weapon table and the rule table that gives the world its physics and
// combat. StartGame builds it, dropping any world still there; StopGame
// (which the game loop also calls at a game's end), TGame::Drop and the
// game object's end tear it down.

#include "game/player.h"
#include "core/group.h"
#include "core/particlelink.h"
#include "core/worldcontext.h"
#include "core/particleworld.h"
#include "game/gamesetup.h"
#include "game/gamestate.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

// The arena's size in pixels; the rules keep particles inside it.
inline constexpr std::int32_t ARENA_WIDTH = 527;
inline constexpr std::int32_t ARENA_HEIGHT = 517;

// The particle system with its five groups, empty and without rules, in the
// order the groups run: sets the world and its groups. The start of every
// world, built (CreateWorld) or brought back (game/snapshot).
void CreateEmptyWorld(TGameState& game);
// Builds a world: system and groups, the setup's players and weapons, the
// rule table, eleven obstacles.
void CreateWorld(TGameState& game, const TGameSetup& setup);
// Creates the players from their options, at random places.
void InitPlayers(TGameState& game, const std::array<TPlayerData, 4>& players);
// What the world now running (or last built) started from: its seed and
// clock, the options it gave the players; the weapon table and the waiting
// events as they stand now (before the first tick, those the game starts
// with).
TGameSetup CurrentSetup(const TGameState& game);
// Installs the nine rules of the world.
void InitRules(TGameState& game);
// One obstacle of random shape, size, speed and colour; a negative
// coordinate stands for a random one. Returns the obstacle.
TParticle* SpawnObstacle(TGameState& game, std::int32_t pos_x, std::int32_t pos_y);
// Tears a running world down (its flying bullets still post their events).
void DestroyWorld(TGameState& game);
// Frees the world, if any, without a trace (its bullets post nothing), and
// forgets the groups; the weapons stay.
void DropWorld(TGameState& game);
// Frees the world, if any, and its weapons, and forgets the groups.
// Bullets still in flight post their events unless they were discarded
// first (DiscardBulletEvents).
void FreeWorld(TGameState& game);

// Start: a running world is dropped without a trace (its bullets post
// nothing), and a new world is built from the setup: its seed, clock,
// players, weapons and waiting events.
void StartGame(TGameState& game, const TGameSetup& setup);
// Stop: the world is torn down and the game idles.
void StopGame(TGameState& game);
