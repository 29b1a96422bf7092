#pragma once
// The rendezvous service on UDP sockets: its port and every relay's port on
// every IPv4 address of the machine, until stop is set (the server's
// SIGTERM or SIGINT). Throws TNetError when a port cannot be taken.

#include "net/rendezvousconfig.h"
#include "net/rendezvouscounters.h"

#include <array>
#include <atomic>
#include <cstdint>

TRendezvousCounters RunRendezvous(const TRendezvousConfig& config, const std::atomic<bool>& stop);

// A key from the system's random source, for a service's tokens and codes.
std::array<std::uint64_t, 2> SystemRendezvousKey();
