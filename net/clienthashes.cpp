#include "net/clienthashes.h"

namespace {
constexpr std::size_t kRecentParts = 64;
} // namespace

void TClientHashes::Clear()
{
    hashes.clear();
    recent_parts.clear();
}

void TClientHashes::Add(std::int32_t tick, std::uint64_t hash, const TStateParts& parts)
{
    hashes.emplace_back(tick, hash);
    recent_parts[tick] = parts;
    if (recent_parts.size() > kRecentParts)
        recent_parts.erase(recent_parts.begin());
}

TDesync TClientHashes::Desync(std::int32_t tick, const std::vector<std::uint64_t>& host) const
{
    TDesync d;
    d.tick = tick;
    // A machine that had not played so far has no state there to tell.
    const auto it = recent_parts.find(tick);
    d.played = it != recent_parts.end();
    if (d.played)
        d.mine = it->second;
    d.host = host;
    d.hashes = hashes;
    return d;
}
