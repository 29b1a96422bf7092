#pragma once
// Computer players for the seats nobody plays. A computer player sees what
// a person sees on the screen, decides, and holds its seat's five actions,
// which reach the game through an input collector, as keys and pads do
// (playing/inputcollector.h); it reads no other seat's input and changes
// nothing in the world itself.
//
// This file: what it sees. Each tick the arena is looked at once, for every
// computer player: positions, velocities, healths and sizes of the things
// on the screen, told apart as a player tells them apart by their looks (a
// disc in a player's colour, a black well, a bullet with its rim and trail,
// a drifting obstacle, debris and blood).

#include "game/weapon.h"
#include "core/vector2.h"

#include <array>
#include <cstdint>
#include <vector>

struct TGameState;

struct TSeen {
    TVector2 pos;
    TVector2 vel;
    std::int32_t health = 0;
    double radius = 0.0;  // half the larger side for a rectangle
};

struct TSeenPlayer : TSeen {
    bool alive = false;
    double heading = 0.0;     // the marker on the disc
    double turn_rate = 0.0;   // how fast it turns, as the side panel tells
    std::int32_t weapon = 0;  // the weapon the side panel names
};

struct TSight {
    // Whether the game runs, unpaused: nothing is to be done otherwise.
    bool running = false;
    // The weapons in play, as the game's files and panel tell them.
    const TWeaponTable* weapons = nullptr;
    std::array<TSeenPlayer, 4> players;
    std::vector<TSeen> wells;
    std::vector<TSeen> obstacles;
    std::vector<TSeen> bullets;
    std::vector<TSeen> debris;  // explosion particles, which hurt as bullets do

    // Looks at the arena of the game, when it runs.
    void Look(const TGameState& game);
};
