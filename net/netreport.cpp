/*
 * Turns the figures gathered in a TNetReport into one line of JSON, and reads the winner out of a
 * tick's events. The line is put together from pieces: fixed figures go through bounded buffers,
 * while lists that grow with the games played are built as strings.
 */
#include "net/netreport.h"

#include "core/percentile.h"
#include "game/statehash.h"
#include "formats/replay.h"
#include "net/jsontext.h"

#include <cstdio>

std::string TNetReport::Json() const
{
    std::string hash_list = "[";
    // The first hash gets no comma before it, so no hashes give "[]". Quotes keep all 64 bits for
    // JSON readers that hold numbers as doubles.
    for (std::size_t i = 0; i < hashes.size(); ++i)
        hash_list += (i ? ", \"" : "\"") + HashText(hashes[i]) + "\"";
    hash_list += "]";
    char numbers[256];
    std::snprintf(numbers, sizeof numbers,
                  "\"desyncs\": %d, \"stalls_over_50ms\": %d, \"bytes_sent\": %llu, \"play_s\": %.1f, \"dropped\": %d",
                  desyncs, stalls_over_50ms, static_cast<unsigned long long>(bytes_sent), play_s, dropped);
    std::string machine;
    // Without measures this piece stays empty, and its keys are left out of the line rather than
    // written as null.
    if (measures) {
        const TPlayMeasures& f = *measures;
        std::string lengths;
        for (std::size_t i = 0; i < f.game_ticks.size(); ++i)
            lengths += (i ? ", " : "") + std::to_string(f.game_ticks[i]);
        char more[640];
        std::snprintf(more, sizeof more,
                      ", \"path\": \"%s\", \"join_ms\": %.0f, \"round_trip_ms\": %.0f, \"mode\": \"%s\", \"input_to_screen_ms_p50\": %.1f, \"input_to_screen_ms_p99\": %.1f, "
                      "\"rollbacks\": %zu, \"rollback_ticks_p50\": %.0f, \"rollback_ticks_p99\": %.0f, "
                      "\"rollback_ticks_max\": %.0f, \"resimulate_ms_p99\": %.2f",
                      std::string(NetPathName(f.path)).c_str(), f.join_ms, f.round_trip_ms, f.lockstep ? "lockstep" : "rollback",
                      Percentile(f.input_to_screen_ms, 50),
                      Percentile(f.input_to_screen_ms, 99), f.rollback_ticks.size(), Percentile(f.rollback_ticks, 50),
                      Percentile(f.rollback_ticks, 99), Percentile(f.rollback_ticks, 100),
                      Percentile(f.resimulate_ms, 99));
        machine = more + std::string(", \"game_ticks\": [") + lengths + "]";
    }
    return "{\"games\": " + std::to_string(games) + ", \"hashes\": " + hash_list + ", " + numbers + machine +
           ", \"error\": " + JsonQuoted(error) + "}";
}

std::int32_t WinnerOf(const std::vector<TGameEvent>& events)
{
    // The first GAME_OVER event decides; a negative player in it means the game ended with no
    // winner.
    for (const TGameEvent& e : events)
        if (e.kind == TGameEventKind::GAME_OVER)
            return e.player >= 0 ? e.player : WINNER_NOBODY;
    return WINNER_STOPPED;
}
