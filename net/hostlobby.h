#pragma once
// The host's lobby: the seats of the next game and the machine that brought
// each seat's player. Machines take seats as their hello is welcomed; one
// that leaves the lobby frees its seats at once, one that leaves a game
// once the game has ended (they wait for its return meanwhile). Every
// machine hears of the lobby when it changes, and every second for the
// round trips.

#include "net/hostmachines.h"
#include "net/packet.h"
#include "net/seats.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class TNetTransport;

class THostLobby {
public:
    using Clock = std::chrono::steady_clock;

    // Seats the players a machine brings, each at the first free seat and
    // told apart from the others (net/seats); the seats given (bit s),
    // fewer than the players when too few are free.
    std::uint8_t Seat(std::int32_t peer, const std::vector<TPlayerData>& players);
    // A machine that came back to a game has its seats again.
    void GiveBack(std::int32_t peer, std::uint8_t seats);
    // The seats of a machine that left the lobby are free.
    void Free(std::int32_t peer);
    // At a game's end, the seats of the machines that left it are free.
    void FreeGone(const THostMachines& machines);
    // At a game's start the host's computer players take the seats no
    // machine took, each with a shipped player's name and colour that no
    // other seat has; those seats.
    std::uint8_t SeatComputers();

    // A machine asks for the game to start now.
    void Ask() { asked = true; }
    // Whether a game is to start: every seat taken, or one asked for with
    // a seat taken.
    bool Ready() const { return taken == 0b1111 || (asked && taken != 0); }
    void Started() { asked = false; }

    void Changed() { changed = true; }
    // The lobby to each machine (but those gone), by peer, as it sees it:
    // the machines in the order they came, with their round trips.
    std::vector<std::pair<std::int32_t, TLobbyPacket>> Views(
        const THostMachines& machines, const std::function<TLobbyMachine(std::int32_t)>& line) const;
    // Sends the views when the lobby has changed, or a second after the
    // last.
    void SendWhenDue(TNetTransport& net, const THostMachines& machines, Clock::time_point now);

    const TSeatPlayers& Players() const { return players; }
    // The peer whose player each seat is, -1 for none.
    const std::array<std::int32_t, 4>& MachineOfSeat() const { return machine_of_seat; }
    std::uint8_t Taken() const { return taken; }

private:
    TSeatPlayers players{};
    std::array<std::int32_t, 4> machine_of_seat{-1, -1, -1, -1};
    std::uint8_t taken = 0;  // seats a machine plays, or played in the game now
    bool asked = false;
    bool changed = true;
    Clock::time_point sent;
};
