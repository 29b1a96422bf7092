/*
 * Builds the text lines by joining the host's last figures with this machine's own. Machines are
 * matched by their seat masks, which also supply the names, and this machine's line comes first
 * whether or not the host has told anything yet.
 */
#include "net/figureslines.h"

namespace {

// Bit s of the mask stands for players[s]: a mask of 5 names players 0 and 2, and a mask of 0
// gives "Watching".
std::string Names(std::uint8_t seats, const std::array<TPlayerData, 4>& players)
{
    std::string names;
    for (std::size_t s = 0; s < players.size(); ++s)
        if (seats >> s & 1U)
            names += (names.empty() ? "" : ", ") + players[s].name;
    return names.empty() ? "Watching" : names;
}

std::string Numbers(const TPlayFigures& f)
{
    std::string line = "delay " + std::to_string(f.input_delay);
    if (f.lockstep)
        line += " (lockstep)";
    else
        line += ", rollback " + std::to_string(f.last_rollback) + " (most " + std::to_string(f.most_rollback) + ")";
    return line + ", waited " + std::to_string(f.ticks_waited);
}

} // namespace

std::vector<std::string> FiguresLines(const std::optional<TFiguresPacket>& figures, const TPlayFigures& own,
                                      std::uint8_t own_seats, const std::array<TPlayerData, 4>& players)
{
    std::vector<std::string> lines;
    // The round trip is the one number of its own line that this machine takes from the host's
    // figures; until they hold its seats, that part is left out.
    std::optional<std::uint16_t> own_round_trip;
    if (figures)
        for (const TMachineFigures& m : figures->machines)
            if (own_seats != 0 && m.seats == own_seats)
                own_round_trip = m.round_trip_ms;
    // This machine's own numbers are its latest, not those it last told.
    lines.push_back(Names(own_seats, players) + " (this machine): " +
                    (own_round_trip ? "round trip " + std::to_string(*own_round_trip) + " ms, " : std::string()) +
                    Numbers(own));
    if (!figures) {
        lines.push_back("The other machines' numbers come from the host every second.");
        return lines;
    }
    // A machine without seats cannot tell its own entry from another watcher's, so nothing is
    // skipped for it; otherwise its own entry is left out, as it already heads the list.
    for (const TMachineFigures& m : figures->machines)
        if (own_seats == 0 || m.seats != own_seats)
            lines.push_back(Names(m.seats, players) + ": round trip " + std::to_string(m.round_trip_ms) + " ms, " +
                            Numbers(m.figures));
    return lines;
}
