/*
 * Queues this machine's inputs by tick and cuts packets from the queue. The entry at index i
 * belongs to tick first_kept + i, so adding, filling and trimming must keep the queue without
 * gaps.
 */
#include "net/clientinputs.h"

#include <algorithm>

void TClientInputs::Add(const TInputs& inputs)
{
    kept.push_back(inputs);
    ++made;
}

void TClientInputs::SkipTo(std::int32_t tick)
{
    while (made < tick)
        Add({});
}

void TClientInputs::HostHas(std::int32_t tick)
{
    host_has = std::max(host_has, tick);
}

std::optional<TInputPacket> TClientInputs::Packet(std::uint8_t seats, std::int32_t received, std::uint8_t game,
                                                  double now_ms, double patience_ms)
{
    // A tick the host has sent whole, it has every input of.
    const std::int32_t had = std::max(received, host_has);
    // Capping at made - 1 repeats the newest input even when nothing is lacking: with 10 made and
    // all 10 confirmed, tick 9 still goes out.
    const std::int32_t from = std::min(resend.From(had, made, now_ms, patience_ms), made - 1);
    if (from < first_kept || made == 0)
        return std::nullopt;
    TInputPacket p{from, seats, {}, received - 1, game};
    for (std::int32_t t = from; t < std::min(made, from + NET_MAX_TICKS); ++t)
        p.ticks.push_back(kept[static_cast<std::size_t>(t - first_kept)]);
    // What the host has confirmed is never sent again.
    while (first_kept < received - NET_MAX_TICKS && !kept.empty()) {
        // Both steps belong together, or later lookups would read the wrong tick.
        kept.pop_front();
        ++first_kept;
    }
    return p;
}
