#pragma once
// Who sits where in a network game: the players the machines bring and the
// computer's, told apart by name and colour, as at one machine.

#include "formats/options.h"

#include <array>
#include <cstdint>

using TSeatPlayers = std::array<TPlayerData, 4>;

// A machine's player p, seated at seat beside the players of the seats in
// settled (bit s for seat s): one whose colour another has takes the first
// shipped colour, from the seat's own on, that none has, one whose name
// another has a number after it ("Ann (2)"). Players of two machines often bring the same (each
// machine's first player).
TPlayerData DistinctPlayer(TPlayerData p, std::int32_t seat, const TSeatPlayers& players, std::uint8_t settled);

// The player the computer takes a seat with: the first shipped player, from
// the seat's own on, whose name and colour no settled seat has; failing
// that, the seat's own, told apart as above.
TPlayerData ComputerSeatPlayer(std::int32_t seat, const TSeatPlayers& players, std::uint8_t settled);
