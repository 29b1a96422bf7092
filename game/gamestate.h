#pragma once
// Everything one game is between two ticks: its context (clock, random
// stream, store of positions and velocities), the weapons, the bullets'
// pending events, the world of particles with its five groups, the
// players, the flags, the match and the events of the tick that ran last.
// A TGame owns one; two in one process share nothing.

#include "game/bulletinfo.h"
#include "game/player.h"
#include "game/weapon.h"
#include "core/group.h"
#include "core/particlelink.h"
#include "core/worldcontext.h"
#include "core/particleworld.h"
#include "game/gameevents.h"
#include "game/gamesetup.h"
#include "game/inputframe.h"
#include "game/match.h"
#include "game/snapshotparts.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct TGameState {
    explicit TGameState(std::uint64_t seed) : context(seed) {}
    TGameState(const TGameState&) = delete;
    TGameState& operator=(const TGameState&) = delete;

    // Player i of the current world, absent once freed.
    TPlayer* Player(std::int32_t i) const { return static_cast<TPlayer*>(players[i].get()); }
    // The weapon living player i holds.
    const TWeapon& WeaponOf(std::int32_t i) const { return weapons.InPlay(Player(i)->weapon_id); }
    // Living player i's shot with the weapon it holds, or nothing while it
    // reloads; its event comes here when it ends.
    std::unique_ptr<TBullet> LaunchBullet(std::int32_t i)
    {
        return Player(i)->LaunchBullet(WeaponOf(i), &bullet_events);
    }
    // Starts the tick's list of events afresh, keeping its room.
    void ClearEvents()
    {
        events.clear();
        events.reserve(256);
    }

    // Declared before the world, so that they outlive it: its particles
    // link to the context, its players fire the weapons and its bullets
    // post their events on the stack as they end.
    TWorldContext context;
    TWeaponTable weapons;
    // The events the bullets left, waiting for the next tick.
    TBulletInfoStack bullet_events;
    // The world of particles; absent while no world exists.
    std::unique_ptr<TParticleWorld> world;
    // Its groups, in the order they run their rules; absent with it.
    TGroup* blood = nullptr;      // blood drops
    TGroup* shots = nullptr;      // bullets and explosion particles
    TGroup* discs = nullptr;      // the players
    TGroup* wells = nullptr;      // gravity wells
    TGroup* obstacles = nullptr;  // obstacles

    // True while no game runs: before the first Start, after Stop, and once
    // a game is over (its world is then kept until Stop).
    bool over = true;
    // True while a running game is paused: the tick does nothing but the
    // frame's commands.
    bool paused = false;

    std::int32_t player_count = 4;
    // True for a player that has died or does not take part.
    std::array<bool, FRAME_SEATS> dead{true, true, true, true};
    // The players of the current world. Links: a freed player reads as
    // absent.
    std::array<TParticleLink, FRAME_SEATS> players;
    // Who plays each seat, as the side panel names it: "" for a person
    // (keys and pad), "Computer, Hard" and the like for the computer
    // (TComputerPlayers::Seat). Made when the seats change, so that a frame
    // builds no text.
    std::array<std::string, FRAME_SEATS> played_by;
    // Game time of the last obstacle spawn.
    std::int32_t spawned_at = 0;
    // What the world was built from; the weapons and the waiting events are
    // read when asked (CurrentSetup).
    TGameSetup built_from;
    // Every player's wins since the game object was made.
    TMatch match;
    // What the tick that ran last reported. Keeps its room from tick to
    // tick, so that a tick allocates nothing for it.
    std::vector<TGameEvent> events;

    // Room kept between snapshots, so that saving one allocates nothing
    // once the game has been saved before.
    TWorldPlaces places;
    std::vector<std::uint8_t> frame;
};
