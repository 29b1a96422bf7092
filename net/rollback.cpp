/*
 * Runs the game ahead of the host's frames and corrects it when a guess was wrong. Own inputs and
 * host frames queue in two deques indexed by tick; PlayNext takes the frame FrameFor picks, saves
 * the state and steps the game, while Mend compares played frames with confirmed ones and replays
 * from the first that differs. The counters keep settled <= verified <= played, and kept_first
 * never passes settled, so a tick that may still be replayed has its saved state. After Confirm,
 * Mend has to come before Play, as in Advance, because Play marks confirmed ticks verified without
 * comparing them.
 */
#include "net/rollback.h"

#include "game/gamesetup.h"
#include "net/protocol.h"
#include "playing/tickstepper.h"

#include <algorithm>
#include <iterator>

TRollback::TRollback(TTickStepper& s, std::uint8_t own_seats) : stepper(s), seats(own_seats) {}

void TRollback::Start(const TGameSetup& setup)
{
    stepper.Start(setup);
    played = settled = verified = 0;
    own.clear();
    own_first = 0;
    confirmed.clear();
    confirmed_first = 0;
    while (!kept.empty()) {
        spare.push_back(std::move(kept.back()));
        kept.pop_back();
    }
    kept_first = 0;
    last_rollback = most_rollback = 0;
}

void TRollback::AddOwn(const TSeatInputs& input)
{
    own.push_back(input);
}

void TRollback::Confirm(const TInputFrame& frame)
{
    confirmed.push_back(frame);
}

bool TRollback::CanPlay() const
{
    // With Confirmed() at 10 and most_ahead at 20, tick 29 may be played and tick 30 has to wait.
    // A machine with no seats has no input to wait for, so the limit alone holds it.
    return (seats == 0 || played < OwnMade() || played < Confirmed()) && played < Confirmed() + most_ahead;
}

void TRollback::LimitAhead(std::int32_t ticks)
{
    most_ahead = std::clamp(ticks, 1, MOST_AHEAD);
}

void TRollback::SkipOwnTo(std::int32_t tick)
{
    // Empty inputs fill the gap, so that own can still be indexed by tick - own_first.
    while (OwnMade() < tick)
        own.emplace_back();
}

const TInputFrame* TRollback::ConfirmedFrame(std::int32_t tick) const
{
    if (tick < confirmed_first || tick >= Confirmed())
        return nullptr;
    return &confirmed[static_cast<std::size_t>(tick - confirmed_first)];
}

TInputFrame TRollback::FrameFor(std::int32_t tick) const
{
    if (const TInputFrame* host = ConfirmedFrame(tick))
        return *host;
    // The others go on holding what they held at the last tick confirmed,
    // and press nothing anew; the host's commands come with its frames.
    const TInputFrame* last = ConfirmedFrame(Confirmed() - 1);
    TInputFrame guess;
    for (std::int32_t s = 0; s < FRAME_SEATS; ++s) {
        TPlayerInput& in = guess.players[static_cast<std::size_t>(s)];
        if ((seats >> s) & 1U) {
            if (tick >= own_first && tick < OwnMade())
                in = own[static_cast<std::size_t>(tick - own_first)][static_cast<std::size_t>(s)];
        } else if (last) {
            in.held = last->players[static_cast<std::size_t>(s)].held;
        }
    }
    return guess;
}

TTickPlayed TRollback::PlayNext(bool again)
{
    const std::int32_t tick = played;
    // A replayed tick finds its slot already here and overwrites it; a tick played for the first
    // time needs one more.
    if (tick - kept_first == static_cast<std::int32_t>(kept.size())) {
        if (spare.empty()) {
            kept.emplace_back();
        } else {
            kept.push_back(std::move(spare.back()));
            spare.pop_back();
        }
    }
    TKept& k = KeptAt(tick);
    k.frame = FrameFor(tick);
    // Saved before the step, since Mend restores the state the tick started from.
    stepper.Save(k.before);
    k.events = stepper.Step(k.frame);
    ++played;
    // The host compares the state after every NET_HASH_EVERY-th tick.
    if (played % NET_HASH_EVERY == 0) {
        k.hash = stepper.Hash();
        k.parts = stepper.HashParts();
    }
    return {tick, again, k.events};
}

std::vector<TTickPlayed> TRollback::Advance(std::int32_t more)
{
    std::vector<TTickPlayed> out = Mend();
    std::vector<TTickPlayed> next = Play(more);
    out.insert(out.end(), std::make_move_iterator(next.begin()), std::make_move_iterator(next.end()));
    return out;
}

std::vector<TTickPlayed> TRollback::Mend()
{
    std::vector<TTickPlayed> out;
    // The first tick whose guess the host's frame proves wrong.
    const std::int32_t known = std::min(played, Confirmed());
    std::int32_t wrong = -1;
    for (std::int32_t t = verified; t < known; ++t)
        if (!(KeptAt(t).frame == *ConfirmedFrame(t))) {
            wrong = t;
            break;
        }
    if (wrong >= 0) {
        // If 15 ticks were played and tick 12 was wrong, the state before 12 comes back, ticks 12
        // to 14 are played again and last_rollback is 3.
        const std::int32_t stood = played;
        stepper.Restore(KeptAt(wrong).before);
        played = wrong;
        while (played < stood)
            out.push_back(PlayNext(true));
        last_rollback = stood - wrong;
        most_rollback = std::max(most_rollback, last_rollback);
    }
    // Every tick played now with the host's frame is right.
    verified = std::min(played, Confirmed());
    return out;
}

std::vector<TTickPlayed> TRollback::Play(std::int32_t more)
{
    std::vector<TTickPlayed> out;
    for (std::int32_t n = 0; n < more && CanPlay(); ++n)
        out.push_back(PlayNext(false));
    verified = std::min(played, Confirmed());
    return out;
}

std::vector<TSettledTick> TRollback::TakeSettled()
{
    std::vector<TSettledTick> out;
    for (; settled < verified; ++settled) {
        const TKept& k = KeptAt(settled);
        out.push_back({settled, k.frame, k.events, k.hash, k.parts});
    }
    // What no going back can reach again goes, its room kept.
    while (kept_first < settled && !kept.empty()) {
        spare.push_back(std::move(kept.front()));
        kept.pop_front();
        ++kept_first;
    }
    // own can run out first, since a confirmed frame lets a tick be played without it; own_first
    // then stays at the tick the next input is for.
    while (own_first < settled && !own.empty()) {
        own.pop_front();
        ++own_first;
    }
    // The last frame confirmed stays: the guesses follow it.
    while (confirmed_first < std::min(settled, Confirmed() - 1)) {
        // With settled and Confirmed() both 10, frames up to 8 go and frame 9 stays.
        confirmed.pop_front();
        ++confirmed_first;
    }
    return out;
}
