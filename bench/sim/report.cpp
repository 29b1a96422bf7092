/*
 * Turns the figures of one simulator run into a single-line JSON object, keys in a fixed order. A
 * local helper appends each key and its value to one string, while the Number overloads turn
 * fractional figures into text first.
 */
#include "sim/report.h"

#include "sim/statehash.h"

#include <cstdio>

namespace {

std::string Number(double x, int decimals)
{
    char text[64];
    // Fixed-point with trailing zeros kept, so 2.0 with 2 decimals gives "2.00"; text beyond 63
    // characters is cut.
    std::snprintf(text, sizeof text, "%.*f", decimals, x);
    return text;
}

std::string Number(const std::optional<double>& x, int decimals)
{
    // A figure that was not measured keeps its key and reads null, distinct from a measured 0.
    return x ? Number(*x, decimals) : "null";
}

} // namespace

std::string ReportJson(const TSimReport& r)
{
    std::string s = "{";
    const auto field = [&s](const char* name, const std::string& value) {
        // The opening brace alone has size 1, so only the first field goes without a comma.
        if (s.size() > 1)
            s += ", ";
        s += '"';
        s += name;
        s += "\": ";
        // The value goes in as it stands, so callers passing text add the quotes themselves.
        s += value;
    };
    field("scenario", '"' + r.scenario + '"');
    field("seed", std::to_string(r.seed));
    field("ticks", std::to_string(r.ticks));
    field("game_ms", std::to_string(r.game_ms));
    field("games", std::to_string(r.games));
    field("particles_max", std::to_string(r.particles_max));
    field("particles_mean", Number(r.particles_mean, 1));
    field("blasts_max", std::to_string(r.blasts_max));
    field("blasts_mean", Number(r.blasts_mean, 2));
    field("tick_us_p50", Number(r.tick_us_p50, 1));
    field("tick_us_p99", Number(r.tick_us_p99, 1));
    field("tick_us_max", Number(r.tick_us_max, 1));
    field("frames", std::to_string(r.frames));
    field("draw_us_p50", Number(r.draw_us_p50, 1));
    field("draw_us_p99", Number(r.draw_us_p99, 1));
    field("allocations_per_tick", Number(r.allocations_per_tick, 2));
    field("allocations_per_idle_tick", Number(r.allocations_per_idle_tick, 2));
    field("idle_ticks", std::to_string(r.idle_ticks));
    field("allocations_per_frame", Number(r.allocations_per_frame, 2));
    field("peak_rss_kb", std::to_string(r.peak_rss_kb));
    field("wall_s", Number(r.wall_s, 2));
    field("state_hash", '"' + HashText(r.state_hash) + '"');
    return s + "}";
}
