#pragma once
// The line of numbers a network game shows its players over the arena
// (F3), one line for each machine of the game: its players (or that it
// watches), its round trip to the host, its input delay in ticks (and
// whether it plays in lockstep), how far it last went back and the most
// this game, and the ticks it waited for the host:
//   "Ruby (this machine): round trip 152 ms, delay 2, rollback 4 (most 9), waited 0"
//   "Onyx: round trip 75 ms, delay 9 (lockstep), waited 1"

#include "game/playerdata.h"
#include "net/packet.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// figures: what the host last told of every machine, if it has yet; own:
// this machine's, with its seats, which head the lines; players: the
// game's, for their names.
std::vector<std::string> FiguresLines(const std::optional<TFiguresPacket>& figures, const TPlayFigures& own,
                                      std::uint8_t own_seats, const std::array<TPlayerData, 4>& players);
