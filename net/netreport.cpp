#include "net/netreport.h"

#include "game/statehash.h"
#include "formats/replay.h"

#include <cstdio>

std::string TNetReport::Json() const
{
    std::string hash_list = "[";
    for (std::size_t i = 0; i < hashes.size(); ++i)
        hash_list += (i ? ", \"" : "\"") + HashText(hashes[i]) + "\"";
    hash_list += "]";
    char numbers[256];
    std::snprintf(numbers, sizeof numbers,
                  "\"desyncs\": %d, \"stalls_over_50ms\": %d, \"bytes_sent\": %llu, \"play_s\": %.1f, \"dropped\": %d",
                  desyncs, stalls_over_50ms, static_cast<unsigned long long>(bytes_sent), play_s, dropped);
    std::string escaped;
    for (char c : error)
        escaped += c == '"' || c == '\\' ? std::string("\\") + c : std::string(1, c);
    return "{\"games\": " + std::to_string(games) + ", \"hashes\": " + hash_list + ", " + numbers +
           ", \"error\": \"" + escaped + "\"}";
}

std::int32_t WinnerOf(const std::vector<TGameEvent>& events)
{
    for (const TGameEvent& e : events)
        if (e.kind == TGameEventKind::GAME_OVER)
            return e.player >= 0 ? e.player : WINNER_NOBODY;
    return WINNER_STOPPED;
}
