#pragma once
// Where a machine of a network game is, and what it reads from the host in
// each state:
//
//   CONNECTING --welcomed--> LOBBY --a game starts--> PLAYING
//                              ^                         |
//                              +---- the game ends ------+
//
// CONNECTING until the host welcomes it; LOBBY before a game and after each
// (the last game's world stays for its last picture until the next starts);
// PLAYING; CLOSED when the host has said goodbye outside a game (it ended
// its games, or left the lobby), a normal end; FAILED for anything else.

#include "net/packet.h"

enum class TNetClientState { CONNECTING, LOBBY, PLAYING, CLOSED, FAILED };

// What a machine does with a packet of this kind from the host, in this
// state: the welcome (or refusal), the lobby, a game's start and the news of
// the seats come at any time; the ticks, a change of the input delay and a
// desync matter only to the game being played. What only a machine sends is
// dropped; once CLOSED or FAILED nothing more is read.
TPacketVerdict VerdictFor(TNetClientState state, const TPacket& packet);
