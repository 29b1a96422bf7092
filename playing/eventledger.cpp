/*
 * Compares the events of a tick played again with those told before, by key. Tell has Played sort
 * out the new and the vanished, then posts sounds for the first and cuts those of the second. told
 * keeps each tick's latest keys until Settled or NewGame drops them.
 */
#include "playing/eventledger.h"

#include "audio/sound.h"
#include "playing/tickevents.h"

#include <algorithm>

// The fields start at bits 56, 32, 24, 16, 8 and 0; adding 1 lets player -1 fit as 0.
std::uint64_t TEventLedger::KeyOf(std::int32_t tick, const TGameEvent& e, std::uint32_t alike) const
{
    // Where an event happens may move a little when its tick is played
    // again; what it is and who made it do not, and its sound plays on.
    return std::uint64_t{game} << 56 | (static_cast<std::uint64_t>(tick + 1) & 0xFFFFFF) << 32 |
           static_cast<std::uint64_t>(e.kind) << 24 | (static_cast<std::uint64_t>(e.player + 1) & 0xFF) << 16 |
           (static_cast<std::uint64_t>(e.what) & 0xFF) << 8 | (alike & 0xFF);
}

void TEventLedger::Played(std::int32_t tick, const std::vector<TGameEvent>& events, std::vector<std::uint64_t>& keys,
                          std::vector<bool>& new_to_tell, std::vector<std::uint64_t>& taken_back)
{
    keys.clear();
    new_to_tell.clear();
    for (std::size_t i = 0; i < events.size(); ++i) {
        std::uint32_t alike = 0;
        // Counts earlier twins, so two identical events in a tick get 0 and 1 and keep separate
        // keys.
        for (std::size_t j = 0; j < i; ++j)
            alike += events[j].kind == events[i].kind && events[j].player == events[i].player &&
                     events[j].what == events[i].what;
        keys.push_back(KeyOf(tick, events[i], alike));
    }
    std::vector<std::uint64_t>& before = told[tick];
    for (const std::uint64_t key : keys)
        new_to_tell.push_back(std::find(before.begin(), before.end(), key) == before.end());
    // Needs the old keys, so before is overwritten only afterwards; taken_back is appended to, and
    // Tell empties it first.
    for (const std::uint64_t key : before)
        if (std::find(keys.begin(), keys.end(), key) == keys.end())
            taken_back.push_back(key);
    before = keys;
}

void TEventLedger::Settled(std::int32_t tick)
{
    // Keeps the entry of tick itself.
    told.erase(told.begin(), told.lower_bound(tick));
}

void TEventLedger::NewGame()
{
    told.clear();
    ++game;
}

void TEventLedger::Tell(std::int32_t tick, const std::vector<TGameEvent>& events, TSoundSink& sounds)
{
    taken_back.clear();
    Played(tick, events, keys, fresh, taken_back);
    to_tell.clear();
    told_keys.clear();
    for (std::size_t i = 0; i < events.size(); ++i)
        if (fresh[i]) {
            to_tell.push_back(events[i]);
            told_keys.push_back(keys[i]);
        }
    // The two lists run in parallel, one key per event.
    PostSounds(to_tell, sounds, told_keys);
    for (const std::uint64_t key : taken_back)
        sounds.Cut(key);
}
