// A machine's ticks of a game being played: in lockstep, the host's whole
// ticks as they come, one each 10 ms from a cushion; ahead of the host, its
// own seats at once and the others guessed, mended when the host's frames
// say otherwise.

#include "net/netclient.h"

#include "game/game.h"

#include <algorithm>
#include <utility>

namespace {

constexpr auto kTick = std::chrono::milliseconds(TICK_MS);
// Ahead of the host, at most this many ticks due by real time are played
// in one call; a longer wait is not made up.
constexpr std::int32_t kMostMadeUp = NET_MADE_UP_MS / TICK_MS;
// Ticks that this machine's inputs may come before the host needs them, for
// a packet lost or late; a machine further ahead plays its ticks a tenth
// slower, so that every machine's inputs come together. Slower ticks rather
// than one held back: an input made waits for its tick at most a
// millisecond or so longer, not a whole tick.
constexpr std::int32_t kEarlyEnough = 3;
constexpr auto kSlowTick = kTick + kTick / 10;

} // namespace

void TNetClient::PlayLockstep(Clock::time_point now, const TProduce& produce, std::vector<TTickPlayed>& played)
{
    if (delay_change && line.NextTick() >= delay_change->tick) {
        delay = delay_change->input_delay;
        delay_change.reset();
    }
    if (seats && !Over()) {
        // Ticks already whole (after a return) need no input of this machine.
        inputs.SkipTo(line.NextTick());
        // One tick of input each 10 ms of real time, at most the lead
        // ahead of the game; a tick late now is made up at the next, a long
        // wait is not.
        if (now >= next_input && inputs.Made() < line.NextTick() + Lead(delay, net->AnswerWithinMs(0))) {
            MakeOwnInputs(inputs.Made() + 1, produce);
            next_input = std::max(next_input + kTick, now - std::chrono::milliseconds(NET_MADE_UP_MS));
        }
    }
    bool stepped = false;
    // The wait for the first tick fills the pipeline; it is no stall.
    const bool begun = line.NextTick() > 0;
    for (std::int32_t n = playout.Take(Ms(now - started), line.Received() - line.NextTick()); n > 0 && !Over();
         --n) {
        Stepped(*line.Next(), played);
        Shown(line.NextTick() - 1);
        stepped = true;
    }
    if (stepped) {
        // Ticks due by real time since the last one played, that waited.
        if (begun)
            ticks_waited += std::max<std::int64_t>((now - last_step) / kTick - 1, 0);
        if (begun && now - last_step > std::chrono::milliseconds(NET_STALL_MS))
            ++report.stalls_over_50ms;
        last_step = now;
    } else if (now - last_step > std::chrono::milliseconds(config.silence_ms)) {
        Fail("the host has sent no tick for " + std::to_string(config.silence_ms / 1000) + " s");
    }
}

void TNetClient::CatchUp(std::vector<TTickPlayed>& played)
{
    while (const std::optional<TInputFrame> f = line.Next())
        rollback->Confirm(*f);
    const std::vector<TTickPlayed> again = rollback->Advance(std::max(rollback->Confirmed() - rollback->Played(), 0));
    played.insert(played.end(), again.begin(), again.end());
    for (const TSettledTick& s : rollback->TakeSettled())
        if (!Over())
            Settle(s.tick + 1, s.frame, s.events, s.hash, s.parts);
}

void TNetClient::PlayRollback(Clock::time_point now, const TProduce& produce, std::vector<TTickPlayed>& played)
{
    while (const std::optional<TInputFrame> f = line.Next())
        rollback->Confirm(*f);
    own_delay = config.input_delay ? std::clamp(*config.input_delay, 0, NET_MOST_OWN_DELAY)
                                   : OwnDelay(net->RoundTripMs(0), net->RoundTripVarianceMs(0));
    // One tick each 10 ms of real time (a little more while this machine's
    // inputs reach the host far earlier than it needs them: it is ahead of
    // the others); after a wait, a few made up, no more.
    const auto tick = inputs_early > kEarlyEnough ? kSlowTick : kTick;
    std::int32_t due = 0;
    for (; now >= next_tick && due < kMostMadeUp; ++due)
        next_tick += tick;
    if (now >= next_tick)
        next_tick = now + tick;
    // The game begins here with the host's first tick, as in lockstep: a
    // machine that played on before would stand still once MOST_AHEAD ticks
    // ahead, for as long as the slowest machine takes to hear of the start.
    // Its first input goes out meanwhile, for the host to make that tick.
    const bool begun = rollback->Confirmed() > 0;
    if (!begun) {
        due = 0;
        next_tick = now + kTick;
    }
    if (Over())
        due = 0;
    if (tick_limit > 0)
        due = std::min(due, tick_limit - rollback->Played());
    if (seats) {
        // Ticks already whole (after a return) need no input of this machine.
        inputs.SkipTo(rollback->Confirmed());
        rollback->SkipOwnTo(inputs.Made());
        MakeOwnInputs(std::max(rollback->Played() + std::max(due, 0) + own_delay, begun ? 0 : 1), produce);
    }
    const std::int32_t before = rollback->Played();
    const TDiscPlaces guessed = DiscPlaces(game.State());
    const Clock::time_point start = Clock::now();
    std::vector<TTickPlayed> now_played = rollback->Mend();
    if (!now_played.empty()) {
        report.measures->rollback_ticks.push_back(rollback->LastRollback());
        report.measures->resimulate_ms.push_back(Ms(Clock::now() - start));
        const TDiscPlaces mended = DiscPlaces(game.State());
        for (std::size_t s = 0; s < guessed.size(); ++s)
            if (!((seats >> s) & 1U) && guessed[s] && mended[s]) {
                corrections[s].x += guessed[s]->x - mended[s]->x;
                corrections[s].y += guessed[s]->y - mended[s]->y;
            }
    }
    for (TTickPlayed& p : rollback->Play(std::max(due, 0)))
        now_played.push_back(std::move(p));
    // What a tick takes here, smoothed, bounds how far ahead it may play.
    if (!now_played.empty()) {
        const double per_tick = Ms(Clock::now() - start) / static_cast<double>(now_played.size());
        tick_ms = tick_ms > 0 ? tick_ms + (per_tick - tick_ms) / 16 : per_tick;
        rollback->LimitAhead(AheadWithin(tick_ms, TRollback::MOST_AHEAD));
    }
    const std::int32_t new_ticks = rollback->Played() - before;
    ticks_waited += std::max(due - new_ticks, 0);
    for (const TTickPlayed& p : now_played)
        if (!p.again)
            Shown(p.tick);
    played.insert(played.end(), now_played.begin(), now_played.end());
    for (const TSettledTick& s : rollback->TakeSettled())
        if (!Over())
            Settle(s.tick + 1, s.frame, s.events, s.hash, s.parts);
    if (new_ticks > 0) {
        if (before > 0 && now - last_step > std::chrono::milliseconds(NET_STALL_MS))
            ++report.stalls_over_50ms;
        last_step = now;
    } else if (now - last_step > std::chrono::milliseconds(config.silence_ms)) {
        Fail("the host has sent no tick for " + std::to_string(config.silence_ms / 1000) + " s");
    }
}
