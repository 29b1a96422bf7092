#pragma once
// A running game's whole state between two ticks, saved and brought back:
// a replay watched seeks to any tick with the states it keeps, and any
// game can be brought back to a tick it has played and go on from there.
//
// The state is saved by what it means, never as memory: the clock and the
// flags of the game, the world's random stream, the match's wins, the
// players' table (who is dead, which particle each is), the weapon table,
// the pending bullet events from the oldest, and the world: the particle
// system and its five groups with their clocks and rules, and every
// particle in the system's list order (the order the rules run in) with
// its class, group, kinematic slot, numbers, shape, links, clock and rules.
// Links are saved as places in the list. What every tick derives afresh
// before using it is not saved: the plans the groups make of their rules
// (core/ruleplan), the partners a selector gathers at each update and the
// events a tick reports. Who plays each seat (played_by, which the driver
// writes) and the computer players are not saved: a restore leaves them as
// they are.
//
// After RestoreSnapshot(s), stepping with the same input frames gives the
// very bits of the game from where s was saved, whatever the game did in
// between.

#include "core/statewriter.h"

#include <cstdint>
#include <vector>

struct TGameState;

class TSnapshot {
public:
    // The state as bytes that mean the same in any process of this build:
    // a frame (a tag, the format's version, the length and a checksum of
    // what follows), then the state.
    std::vector<std::uint8_t> bytes;

    bool operator==(const TSnapshot&) const = default;
};

// Saves the game into into, reusing its buffer: once the buffer has held a
// world as large, saving allocates nothing. Throws std::logic_error for a
// world holding what a game never holds (a part of a class that has no
// saved form, a link out of the world).
void SaveSnapshot(TGameState& game, TSnapshot& into);
// Replaces the current game with the one saved in from; needs a game
// (TGame) and no particle outside the world.
//
// Throws TSnapshotError on bytes it cannot read. Bytes whose frame is
// wrong (cut short, too long, of another format or damaged anywhere: the
// checksum covers every byte) are refused before anything changes, so the
// game goes on as it was. Bytes that pass the frame and still describe no
// game (made to pass it) are read with every bound checked, and the
// failure leaves the game idle as after Stop: no world, no pending events,
// every player dead.
void RestoreSnapshot(TGameState& game, const TSnapshot& from);
