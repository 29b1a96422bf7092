/*
 * Step plays a tick, keeps its start state, frame, hash parts and events, and has RollBack play
 * every kept tick again and compare. The first difference is stored in failure, after which ticks
 * are played once, without checks.
 */
#include "playing/synctest.h"

#include "game/game.h"

#include <algorithm>

TSyncTest::TSyncTest(TGame& g, std::int32_t d) : game(g), depth(std::max(d, 1)) {}

void TSyncTest::Start(const TGameSetup& setup)
{
    game.Start(setup);
    tick = 0;
    kept.clear();
}

const std::vector<TGameEvent>& TSyncTest::Step(const TInputFrame& frame)
{
    ++tick;
    if (failure) {
        events = game.Step(frame);
        return events;
    }
    // What changed the game since its last tick was no tick.
    if (!kept.empty() && game.HashParts() != kept.back().after)
        kept.clear();
    // The states kept reuse their room, as a ring of them would.
    TKept next = kept.size() == static_cast<std::size_t>(depth) ? std::move(kept.front()) : TKept{};
    // The oldest entry was moved from above and is now an empty shell, so it has to go before the
    // new one is added.
    if (kept.size() == static_cast<std::size_t>(depth))
        kept.pop_front();
    // The state must be saved before the tick is played, as the rollback starts from it.
    game.Save(next.before);
    next.frame = frame;
    next.events = game.Step(frame);
    next.after = game.HashParts();
    kept.push_back(std::move(next));
    events = kept.back().events;
    RollBack();
    return events;
}

void TSyncTest::RollBack()
{
    // Saved before going back: it is the reference for the last comparison and what Differs
    // returns to.
    game.Save(straight);
    game.Restore(kept.front().before);
    // The tick before the oldest kept: at tick 10 with three kept this is 7, and the loop replays
    // 8, 9 and 10.
    std::int32_t at = tick - static_cast<std::int32_t>(kept.size());
    for (const TKept& k : kept) {
        ++at;
        ++replayed;
        const std::vector<TGameEvent>& played = game.Step(k.frame);
        if (played != k.events)
            return Differs(at, "the tick's events");
        const TStateParts parts = game.HashParts();
        for (std::size_t p = 0; p < parts.size(); ++p)
            if (parts[p] != k.after[p])
                return Differs(at, std::string("the state hash's part ") + STATE_PARTS[p]);
    }
    // Bytes are compared only after the last tick, and can show a difference that the hash parts
    // do not.
    game.Save(again);
    if (again.bytes != straight.bytes)
        Differs(tick, "the saved state");
}

void TSyncTest::Differs(std::int32_t at, std::string what)
{
    failure = TSyncFailure{at, std::move(what)};
    // The game goes on from the state of the first time.
    game.Restore(straight);
}

std::uint64_t TSyncTest::Hash() const
{
    return game.Hash();
}

TStateParts TSyncTest::HashParts() const
{
    return game.HashParts();
}

void TSyncTest::Save(TSnapshot& into) const
{
    game.Save(into);
}

void TSyncTest::Restore(const TSnapshot& from)
{
    game.Restore(from);
    kept.clear();  // what was kept leads to another state
}
