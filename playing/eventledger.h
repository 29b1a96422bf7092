#pragma once
// What a driver that plays ticks again (a network machine that guessed
// another's input wrong) has told its host of each tick: an event told once
// is not told again when its tick is played again, and one that no longer
// happens there is taken back, so that no sound plays twice and none is
// left playing for an event that did not happen.

#include "game/gameevents.h"

class TSoundSink;

#include <cstdint>
#include <map>
#include <vector>

class TEventLedger {
public:
    // The tick was played, or played again, with events: the sounds of
    // those new to it are posted, keyed, and those of the events it no
    // longer has are cut.
    void Tell(std::int32_t tick, const std::vector<TGameEvent>& events, TSoundSink& sounds);

    // The tick was played, or played again, with events: keys[i] is given
    // each event's key, and told whether it is new to tell; the keys of what
    // was told of the tick before and no longer happens go to taken_back.
    void Played(std::int32_t tick, const std::vector<TGameEvent>& events, std::vector<std::uint64_t>& keys,
                std::vector<bool>& new_to_tell, std::vector<std::uint64_t>& taken_back);
    // No tick before tick is played again: what was told of them is kept
    // no longer.
    void Settled(std::int32_t tick);
    // A new game: its keys are not the last game's.
    void NewGame();

    // An event's key: its tick, its kind, its player, what it stands for and
    // its place among the tick's events alike; never 0.
    std::uint64_t KeyOf(std::int32_t tick, const TGameEvent& e, std::uint32_t alike) const;

private:
    std::vector<std::uint64_t> keys, taken_back;
    std::vector<bool> fresh;
    std::vector<TGameEvent> to_tell;
    std::vector<std::uint64_t> told_keys;
    std::map<std::int32_t, std::vector<std::uint64_t>> told;  // by tick
    std::uint8_t game = 0;
};
