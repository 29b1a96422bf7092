/*
 * Compares this machine's state hashes with the host's and puts the outcome into a message and a
 * text report that opens with that message. Hashes are matched by position, so STATE_PARTS, mine
 * and host must share one order.
 */
#include "net/desyncreport.h"

#include <ctime>
#include <fstream>
#include <system_error>

std::string FirstDifferingPart(const TStateParts& mine, const std::vector<std::uint64_t>& host)
{
    // Lists of different lengths cannot be paired by index; this also covers the empty list on the
    // host.
    if (host.size() != mine.size())
        return "";
    for (std::size_t i = 0; i < mine.size(); ++i)
        if (mine[i] != host[i])
            return STATE_PARTS[i];
    return "";
}

std::string DesyncMessage(const TDesync& d)
{
    std::string m = "The game went out of step at tick " + std::to_string(d.tick);
    // For a tick not played, mine holds no real hashes, and comparing them would blame the wrong
    // part.
    const std::string part = d.played ? FirstDifferingPart(d.mine, d.host) : "";
    if (!part.empty())
        m += ", first in " + part;
    if (!d.machine.empty())
        m += " on " + d.machine;
    return m + ": it has stopped for everyone.";
}

std::filesystem::path WriteDesyncReport(const std::filesystem::path& folder, const TDesync& d)
{
    std::error_code error;
    // A failure here is not checked: the file then fails to open, and the empty path at the end
    // reports it.
    std::filesystem::create_directories(folder, error);
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char date[32];
    std::strftime(date, sizeof date, "%Y-%m-%d-%H%M%S", &local);
    const std::filesystem::path path = folder / ("desync-" + std::string(date) + "-tick" + std::to_string(d.tick) + ".txt");
    std::ofstream out(path);
    out << DesyncMessage(d) << "\n\n";
    out << "replay: " << (d.replay.empty() ? std::string("(none recorded)") : d.replay.string()) << "\n\n";
    if (!d.played)
        out << "This machine had not played tick " << d.tick << " when the game stopped.\n\n";
    out << "part of the state                  this machine        the host\n";
    for (std::size_t i = 0; i < d.mine.size(); ++i) {
        std::string name = STATE_PARTS[i];
        name.resize(34, ' ');
        std::string mine = d.played ? HashText(d.mine[i]) : "-";
        // Pads a lone "-" to the width of a hash, so that the host's column stays aligned.
        mine.resize(HashText(0).size(), ' ');
        out << name << " " << mine << "  "
            << (i < d.host.size() ? HashText(d.host[i]) : std::string("-")) << "\n";
    }
    out << "\nthis machine's state hash after every tenth tick:\n";
    for (const auto& [tick, hash] : d.hashes)
        out << tick << " " << HashText(hash) << "\n";
    // Closing flushes the buffer, so a write that fails late, as on a full disk, still shows in
    // the test below.
    out.close();
    if (!out)
        return {};
    return path;
}
