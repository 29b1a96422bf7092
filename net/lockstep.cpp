#include "net/lockstep.h"

#include "game/gametick.h"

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

std::int32_t LeadBeyondDelay(double round_trip_ms, std::int32_t delay)
{
    if (!(round_trip_ms > 0))
        return 0;
    // Within the host's window of ticks it takes inputs for.
    const double most = LOCKSTEP_WINDOW / 2 - delay;
    return static_cast<std::int32_t>(std::min(most, std::ceil(round_trip_ms / 2 / TICK_MS)));
}

std::int32_t InputDelay(double round_trip_ms)
{
    if (!(round_trip_ms > 0))
        return 1;
    // An input reaches the host in half a round trip.
    const double ticks = round_trip_ms / 2 / TICK_MS;
    return static_cast<std::int32_t>(std::min(14.0, std::ceil(ticks))) + 1;
}
