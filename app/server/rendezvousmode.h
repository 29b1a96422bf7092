#pragma once
// zozoviriroduva-server --rendezvous: the rendezvous service instead of a
// game's host, with its own options.

#include <atomic>

extern const char* const RENDEZVOUS_USAGE;

// The options after the program's name, --rendezvous among them; the exit
// status. It ends when stop is set, printing its counters as a JSON line.
int RunRendezvousMode(int argc, char** argv, const std::atomic<bool>& stop);
