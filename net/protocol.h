#pragma once
// The pace both sides of a network game keep: the host and every machine
// count on the same numbers, so each is said here once. The bytes of the
// packets and their limits are net/packet.h's.

#include "core/constants.h"

#include <cstdint>

// The input delay, in ticks: at least one, at most this.
inline constexpr std::int32_t NET_MAX_DELAY = 15;
// A machine ahead of the host plays its own input this many ticks after it
// is made at the most: a longer wait would be felt, a shorter one only
// means longer goings back.
inline constexpr std::int32_t NET_MOST_OWN_DELAY = 3;

// Every machine sends the state hash after every tick whose number is a
// multiple of this, and the host compares it with its own there.
inline constexpr std::int32_t NET_HASH_EVERY = 10;

// Inputs go to the host, and ticks from it, once a tick of the game: every
// other tick would halve the packets, but a packet lost would then cost two
// ticks, and two lost in a row a stall.
inline constexpr std::int32_t NET_SEND_EVERY_MS = TICK_MS;

// After a wait, at most this many ticks' worth of late input (a machine's
// own, or the host's computer players') is made up at once: a tick late is
// made up at the next, a long wait is not.
inline constexpr std::int32_t NET_MADE_UP_MS = 5 * TICK_MS;

// A gap between two ticks played longer than this is a stall (the report's
// stalls_over_50ms).
inline constexpr std::int32_t NET_STALL_MS = 50;

// A side silent this long is waited for, and the waiting said ("Waiting
// for Ann", "Waiting for the host").
inline constexpr std::int32_t NET_WAIT_AFTER_MS = 1000;

// How long a side that leaves lets what it sent arrive before its goodbye.
inline constexpr std::uint32_t NET_GOODBYE_WAIT_MS = 1000;
