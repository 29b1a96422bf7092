#include "net/lockstep.h"

#include "net/protocol.h"

#include <algorithm>
#include <cmath>

TTickGatherer::TTickGatherer(std::uint8_t s, std::int32_t first_tick) : seats(s), next(first_tick) {}

bool TTickGatherer::Add(std::int32_t tick, std::int32_t seat, const TPlayerInput& input)
{
    if (seat < 0 || seat >= FRAME_SEATS || !(seats >> seat & 1U) || !InWindow(tick))
        return false;
    TSlot& slot = At(tick);
    const auto bit = static_cast<std::uint8_t>(1U << seat);
    if (!(slot.have & bit)) {
        slot.frame.players[static_cast<std::size_t>(seat)] = input;
        slot.have |= bit;
    }
    return true;
}

bool TTickGatherer::Command(std::int32_t tick, std::uint8_t commands)
{
    if (!InWindow(tick))
        return false;
    At(tick).frame.commands |= commands;
    return true;
}

std::uint8_t TTickGatherer::Missing() const
{
    return static_cast<std::uint8_t>(seats & ~At(next).have);
}

std::optional<TInputFrame> TTickGatherer::TakeWhole()
{
    if (Missing())
        return std::nullopt;
    TSlot& slot = At(next);
    const TInputFrame frame = slot.frame;
    slot = TSlot{};
    ++next;
    return frame;
}

std::int32_t TFrameLine::Add(std::int32_t first, std::span<const TInputFrame> frames)
{
    std::int32_t added = 0;
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(frames.size()); ++i) {
        const std::int32_t tick = first + i;
        if (tick < next || tick >= next + LOCKSTEP_WINDOW)
            continue;
        TSlot& slot = ring[static_cast<std::size_t>(tick % LOCKSTEP_WINDOW)];
        if (slot.have)
            continue;
        slot = {frames[static_cast<std::size_t>(i)], true};
        ++added;
    }
    while (received < next + LOCKSTEP_WINDOW && ring[static_cast<std::size_t>(received % LOCKSTEP_WINDOW)].have)
        ++received;
    return added;
}

std::optional<TInputFrame> TFrameLine::Next()
{
    TSlot& slot = ring[static_cast<std::size_t>(next % LOCKSTEP_WINDOW)];
    if (!slot.have)
        return std::nullopt;
    const TInputFrame frame = slot.frame;
    slot = TSlot{};
    ++next;
    return frame;
}

std::int32_t TResend::From(std::int32_t had, std::int32_t made, double now_ms, double patience_ms)
{
    if (sent.empty() || made > sent.back().first)
        sent.emplace_back(made, now_ms);
    // The first packet that held the tick the other side lacks is the
    // first that held more than it had.
    while (!sent.empty() && sent.front().first <= had)
        sent.pop_front();
    // The ticks made since the packet COPIES packets ago are in fewer
    // than COPIES packets yet.
    const std::int32_t recent = last_made.size() < COPIES ? had : std::max(had, last_made.front());
    last_made.push_back(made);
    if (last_made.size() > COPIES)
        last_made.pop_front();
    const bool overdue = !sent.empty() && now_ms - sent.front().second >= patience_ms;
    return overdue ? had : recent;
}

std::int32_t TPlayout::Take(double now_ms, std::int32_t ready)
{
    std::int32_t n = 0;
    for (; n < ready; ++n) {
        if (ready - n > cushion)
            continue;  // beyond the cushion: at once, off the clock
        if (playing && now_ms < due)
            break;
        // A tick late is made up at the next; after a wait the pace starts
        // afresh, keeping what came meanwhile as the cushion.
        due = (playing ? std::max(due, now_ms - TICK_MS) : now_ms) + TICK_MS;
        playing = true;
    }
    return n;
}

std::int32_t Lead(std::int32_t delay, double answer_ms)
{
    const double beyond = answer_ms > 0 ? std::ceil(answer_ms / 2 / TICK_MS) : 0.0;
    // Within the host's window of ticks it takes inputs for.
    return static_cast<std::int32_t>(std::min<double>(LOCKSTEP_WINDOW / 2, delay + PLAYOUT_CUSHION + beyond));
}

std::int32_t InputDelay(double round_trip_ms)
{
    if (!(round_trip_ms > 0))
        return 1;
    // An input reaches the host in half a round trip.
    const double ticks = round_trip_ms / 2 / TICK_MS;
    return static_cast<std::int32_t>(std::min<double>(NET_MAX_DELAY - 1, std::ceil(ticks))) + 1;
}

std::int32_t FollowedDelay(std::int32_t delay, double round_trip_ms)
{
    const std::int32_t now = InputDelay(round_trip_ms);
    return now > delay || now < delay - 1 ? now : delay;
}

std::int32_t OwnDelay(double round_trip_ms, double variation_ms)
{
    const double reach_ms = round_trip_ms + 2 * variation_ms;
    return std::clamp(static_cast<std::int32_t>(reach_ms / (6 * TICK_MS)), 0, NET_MOST_OWN_DELAY);
}

std::int32_t AheadWithin(double tick_ms, std::int32_t most_ahead)
{
    if (!(tick_ms * most_ahead > RESIMULATE_BUDGET_MS))
        return most_ahead;
    return std::max(static_cast<std::int32_t>(RESIMULATE_BUDGET_MS / tick_ms), 1);
}
