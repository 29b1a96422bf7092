/*
 * Gives a player a name and colour that the settled seats do not have. Others counts the clashes,
 * leaving out the player's own seat; DistinctPlayer alters only what clashes, and
 * ComputerSeatPlayer looks for a shipped player that fits whole before it falls back on that.
 * Neither keeps its result, so the caller must store it and set the seat's bit before seating the
 * next.
 */
#include "net/seats.h"

#include "net/packet.h"

#include <algorithm>
#include <string>

namespace {

constexpr std::int32_t kSeats = 4;

// How many settled seats other than seat have a player that same says is
// like p.
template <class Same>
std::int32_t Others(const TPlayerData& p, std::int32_t seat, const TSeatPlayers& players, std::uint8_t settled,
                    Same same)
{
    std::int32_t n = 0;
    for (std::int32_t s = 0; s < kSeats; ++s)
        if (s != seat && (settled >> s & 1U) && same(players[static_cast<std::size_t>(s)], p))
            ++n;
    return n;
}

bool SameName(const TPlayerData& a, const TPlayerData& b)
{
    return a.name == b.name;
}

bool SameColour(const TPlayerData& a, const TPlayerData& b)
{
    return a.color == b.color;
}

} // namespace

TPlayerData DistinctPlayer(TPlayerData p, std::int32_t seat, const TSeatPlayers& players, std::uint8_t settled)
{
    // Seat 2 tries the shipped colours of 2, 3, 0 and 1 in turn; if all clash, the player's own
    // stays.
    if (Others(p, seat, players, settled, SameColour) > 0)
        for (std::int32_t k = 0; k < kSeats; ++k) {
            const TPlayerData shipped = DefaultPlayerData((seat + k) % kSeats);
            if (Others(shipped, seat, players, settled, SameColour) == 0) {
                p.color = shipped.color;
                break;
            }
        }
    if (Others(p, seat, players, settled, SameName) > 0) {
        // Room for the number within a packet's name, cut between two
        // characters of UTF-8.
        std::size_t cut = std::min(p.name.size(), NET_MAX_NAME - 4);
        // A byte of the form 10xxxxxx continues a character, so the cut moves back to where that
        // character starts. A short name is not cut.
        while (cut > 0 && cut < p.name.size() && (static_cast<unsigned char>(p.name[cut]) & 0xC0) == 0x80)
            --cut;
        const std::string base = p.name.substr(0, cut);
        // With "Ann" and "Ann (2)" settled, a third Ann becomes "Ann (3)".
        for (std::int32_t n = 2; n <= kSeats; ++n) {
            p.name = base + " (" + std::to_string(n) + ")";
            if (Others(p, seat, players, settled, SameName) == 0)
                break;
        }
    }
    return p;
}

TPlayerData ComputerSeatPlayer(std::int32_t seat, const TSeatPlayers& players, std::uint8_t settled)
{
    // Name and colour must both be free in the same shipped player.
    for (std::int32_t k = 0; k < kSeats; ++k) {
        const TPlayerData shipped = DefaultPlayerData((seat + k) % kSeats);
        if (Others(shipped, seat, players, settled, SameName) == 0 &&
            Others(shipped, seat, players, settled, SameColour) == 0)
            return shipped;
    }
    return DistinctPlayer(DefaultPlayerData(seat), seat, players, settled);
}
