#pragma once
// What a machine of a network game reports when it ends: the games it
// played, each game's last state hash in order, the desyncs found, the
// stalls (more than 50 ms without a tick while a game ran), the bytes it
// sent. One JSON line, the same for the server and the simulator.

#include "game/gameevents.h"
#include "net/netpath.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What a machine measures of its play: how long each own input took to its
// first tick played here, how far each going back went and how long its
// frame spent playing again, and each game's length in ticks.
struct TPlayMeasures {
    // How it reached the host, and how long it took from its start to its
    // seats in the lobby.
    TNetPath path = TNetPath::DIRECT;
    double join_ms = 0.0;
    double round_trip_ms = 0.0;  // to the host, as last measured
    bool lockstep = false;
    std::vector<double> input_to_screen_ms;
    std::vector<double> rollback_ticks;
    std::vector<double> resimulate_ms;
    std::vector<std::int32_t> game_ticks;
};

struct TNetReport {
    std::int32_t games = 0;
    std::vector<std::uint64_t> hashes;
    std::int32_t desyncs = 0;
    std::int32_t stalls_over_50ms = 0;
    std::uint64_t bytes_sent = 0;
    double play_s = 0.0;          // real time spent in games
    std::int32_t dropped = 0;     // packets that did not read
    std::string error;            // why it ended early ("" when it did not)
    std::optional<TPlayMeasures> measures;  // a machine's, not the host's

    std::string Json() const;
    bool Ok() const { return error.empty() && desyncs == 0; }
};

// Who won, as a replay's end says it, if the tick's events end the game:
// a seat, WINNER_NOBODY; WINNER_STOPPED while it goes on.
std::int32_t WinnerOf(const std::vector<TGameEvent>& events);
