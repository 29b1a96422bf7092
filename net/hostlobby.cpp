/*
 * Keeps who owns each seat in two places, the bit mask taken and the table machine_of_seat, and
 * turns them into the lobby each machine is sent. Seating and freeing write both together, while
 * GiveBack writes the table alone. Views translates peers into positions in the list it sends, and
 * SendWhenDue decides when those views go out.
 */
#include "net/hostlobby.h"

#include "net/transport.h"

#include <algorithm>

std::uint8_t THostLobby::Seat(std::int32_t peer, const std::vector<TPlayerData>& brought)
{
    std::uint8_t given = 0;
    // With taken at 0b0101, two players get seats 1 and 3 and given ends as 0b1010; a third finds
    // no clear bit and is passed over.
    for (const TPlayerData& p : brought)
        for (std::int32_t s = 0; s < FRAME_SEATS; ++s)
            if (!(taken >> s & 1U)) {
                const auto i = static_cast<std::size_t>(s);
                taken |= static_cast<std::uint8_t>(1U << s);
                given |= static_cast<std::uint8_t>(1U << s);
                players[i] = DistinctPlayer(p, s, players, taken);
                machine_of_seat[i] = peer;
                break;
            }
    return given;
}

// Leaves taken alone: the seats of a machine that left a game keep their bits until FreeGone
// clears them.
void THostLobby::GiveBack(std::int32_t peer, std::uint8_t seats)
{
    for (std::int32_t s = 0; s < FRAME_SEATS; ++s)
        if (seats >> s & 1U)
            machine_of_seat[static_cast<std::size_t>(s)] = peer;
}

void THostLobby::Free(std::int32_t peer)
{
    for (std::int32_t s = 0; s < FRAME_SEATS; ++s)
        if (machine_of_seat[static_cast<std::size_t>(s)] == peer) {
            machine_of_seat[static_cast<std::size_t>(s)] = -1;
            taken &= static_cast<std::uint8_t>(~(1U << s));
        }
}

void THostLobby::FreeGone(const THostMachines& machines)
{
    for (std::int32_t s = 0; s < FRAME_SEATS; ++s) {
        const std::int32_t owner = machine_of_seat[static_cast<std::size_t>(s)];
        // The owner is tested first, as -1 would index outside the machines.
        if (owner >= 0 && !machines[owner].Here()) {
            machine_of_seat[static_cast<std::size_t>(s)] = -1;
            taken &= static_cast<std::uint8_t>(~(1U << s));
        }
    }
}

std::uint8_t THostLobby::SeatComputers()
{
    // The complement is masked to the four seats. With taken at 0b0100 this is 0b1011, and seat 1
    // is then told apart under the mask 0b0101, seats 0 and 2. taken itself does not change.
    const auto computer = static_cast<std::uint8_t>(~taken & 0b1111);
    // Each seat is told apart from the machines' and from the computer's
    // before it.
    for (std::int32_t s = 0; s < FRAME_SEATS; ++s)
        if (computer >> s & 1U)
            players[static_cast<std::size_t>(s)] =
                ComputerSeatPlayer(s, players, static_cast<std::uint8_t>(taken | ((1U << s) - 1)));
    return computer;
}

std::vector<std::pair<std::int32_t, TLobbyPacket>> THostLobby::Views(
    const THostMachines& machines, const std::function<TLobbyMachine(std::int32_t)>& line) const
{
    TLobbyPacket lobby;
    lobby.taken = taken;
    lobby.players = players;
    // Maps a peer to its place in the sent list: with peer 1 of three gone it holds 0, -1, 1. A
    // peer beyond NET_MAX_MACHINES also keeps -1 and gets no view.
    std::vector<std::int32_t> number(static_cast<std::size_t>(machines.Count()), -1);
    for (std::int32_t p = 0; p < machines.Count() && lobby.machines.size() < NET_MAX_MACHINES; ++p)
        if (machines[p].Here()) {
            number[static_cast<std::size_t>(p)] = static_cast<std::int32_t>(lobby.machines.size());
            lobby.machines.push_back(line(p));
        }
    for (std::int32_t s = 0; s < FRAME_SEATS; ++s) {
        const std::int32_t owner = machine_of_seat[static_cast<std::size_t>(s)];
        const std::int32_t n = owner >= 0 ? number[static_cast<std::size_t>(owner)] : -1;
        // A seat whose owner is not listed shows as free in the sent copy only.
        if (n >= 0)
            lobby.machine_of_seat[static_cast<std::size_t>(s)] = static_cast<std::uint8_t>(n);
        else
            lobby.taken &= static_cast<std::uint8_t>(~(1U << s));
    }
    std::vector<std::pair<std::int32_t, TLobbyPacket>> views;
    for (std::int32_t p = 0; p < machines.Count(); ++p)
        if (number[static_cast<std::size_t>(p)] >= 0) {
            // One packet serves every view, since emplace_back copies it and only this field
            // differs.
            lobby.you = static_cast<std::uint8_t>(number[static_cast<std::size_t>(p)]);
            views.emplace_back(p, lobby);
        }
    return views;
}

void THostLobby::SendWhenDue(TNetTransport& net, const THostMachines& machines, Clock::time_point now)
{
    if (!changed && now - sent < std::chrono::seconds(1))
        return;
    const auto line = [&net, &machines](std::int32_t p) {
        // Capped before the cast, because a double too large for 16 bits has no defined
        // conversion.
        return TLobbyMachine{static_cast<std::uint16_t>(std::min(net.RoundTripMs(p), 65535.0)), machines[p].path};
    };
    for (const auto& [peer, view] : Views(machines, line))
        net.Send(peer, WritePacket(view), true);
    changed = false;
    sent = now;
}
