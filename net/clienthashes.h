#pragma once
// The state hashes a machine sends the host in a game, one every tenth
// tick, kept for a desync's report: every hash, and the parts of the state
// of the last few (the host finds a desync within a few round trips).

#include "net/desyncreport.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

class TClientHashes {
public:
    void Clear();
    void Add(std::int32_t tick, std::uint64_t hash, const TStateParts& parts);
    // The desync the host found at tick (host: its parts there), as this
    // machine tells it.
    TDesync Desync(std::int32_t tick, const std::vector<std::uint64_t>& host) const;

private:
    std::vector<std::pair<std::int32_t, std::uint64_t>> hashes;  // tick, hash
    std::map<std::int32_t, TStateParts> recent_parts;            // by tick
};
