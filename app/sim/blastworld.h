#pragma once
// A world for measuring the engine's tick: the rule table of a real world
// (CreateWorld in a scratch folder with the shipped files) with its players
// and obstacles removed, particles of collision index 0 that never die in
// the players' group (a group without rules of its own), and blast rules on
// the particle system built as an ending bullet builds them, but alive for
// as long as any run lasts. The world is the running game of the blast
// world's own game.

#include "core/particle.h"
#include "game/game.h"
#include "app/sim/flattick.h"
#include "app/sim/scratchfolder.h"

#include <cstdint>
#include <vector>

class TBlastWorld {
public:
    // particles as AddRandom makes them, and blasts of the gun's, the
    // rifle's and the obstacle gun's power in turn; seed drives it all.
    TBlastWorld(std::int32_t particles, std::int32_t blasts, std::uint64_t seed = 1);

    // count more particles at random places and speeds, some beyond the
    // speed limit.
    void AddRandom(std::int32_t count);
    // One more particle, at the end of the list.
    TParticle* Add(const TVector2& pos, const TVector2& vel, double weight);
    // One more blast of an event of the given power.
    void AddBlast(std::int32_t power);
    // One engine tick as the game runs it: 10 ms of game time, the update and
    // the cleanup.
    void Tick();
    // The same world, flat.
    TFlatWorld Flat() const;
    // The game whose world this is (for its sweep settings, its drawing).
    TGame& Game() { return game; }
    const TGame& Game() const { return game; }

private:
    TScratchFolder folder;
    TGame game;
    std::vector<TFlatBlast> blasts;
};

// Seconds of one tick, as the engine measures them.
inline constexpr double kTickSeconds = 10 / 1000.0;
