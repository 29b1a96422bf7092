#pragma once
// When a network game goes out of step, each machine writes what it knows
// into a report beside its replays: the tick, its state hash and the
// host's, the first part of the state that differs, every state hash it
// checked on the way, and the replay of the game up to there.

#include "game/statehash.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>


struct TDesync {
    std::int32_t tick = 0;
    // Whether this machine had played the tick: one behind the host may
    // not have come so far, and has no state there to tell.
    bool played = true;
    TStateParts mine{};
    std::vector<std::uint64_t> host;      // the host's parts; empty on the host itself
    std::string machine;                  // whose hash differed (on the host)
    std::vector<std::pair<std::int32_t, std::uint64_t>> hashes;  // tick, this machine's hash
    std::filesystem::path replay;
};

// The first part of the state in which the two differ, by name; "" when
// none does (the host's parts are missing or all agree).
std::string FirstDifferingPart(const TStateParts& mine, const std::vector<std::uint64_t>& host);
// The message every machine shows.
std::string DesyncMessage(const TDesync& d);
// Writes desync-<date>-tick<T>.txt into folder; returns its path, or ""
// when it cannot be written (the message then says so in the log).
std::filesystem::path WriteDesyncReport(const std::filesystem::path& folder, const TDesync& d);
