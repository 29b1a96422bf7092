#include "app/desktop/commandline.h"

#include "formats/buildinfo.h"
#include "net/netaddress.h"

#include <charconv>

namespace {

// A port: a whole number from 1 to 65535, and nothing after it.
bool ReadPort(const std::string& text, std::uint16_t& port)
{
    unsigned value = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    if (error != std::errc() || end != last || value == 0 || value > 65535)
        return false;
    port = static_cast<std::uint16_t>(value);
    return true;
}

TCommandLine Bad(const std::string& why)
{
    TCommandLine c;
    c.action = TCommandLine::TAction::BAD;
    c.error = why;
    return c;
}

} // namespace

TCommandLine ParseCommandLine(const std::vector<std::string>& args)
{
    TCommandLine c;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Either alone is answered, whatever else is given.
        if (arg == "--help" || arg == "-h" || arg == "--version") {
            TCommandLine answer;
            answer.action = arg == "--version" ? TCommandLine::TAction::VERSION : TCommandLine::TAction::HELP;
            return answer;
        }
        if (arg != "--host" && arg != "--join")
            continue;  // Qt's
        if (c.host_port != 0 || !c.join_host.empty())
            return Bad("--host and --join open one network game: give one of them, once");
        const std::string value = i + 1 < args.size() ? args[++i] : std::string();
        if (arg == "--host") {
            if (!ReadPort(value, c.host_port))
                return Bad("--host needs a port, such as --host 40123");
        } else {
            const std::optional<THostAndPort> where = ParseHostAndPort(value);
            if (!where)
                return Bad("--join needs an address and a port, such as --join 192.168.1.5:40123");
            c.join_host = where->host;
            c.join_port = where->port;
        }
    }
    return c;
}

std::string CommandLineUsage()
{
    return "usage: zozoviriroduva [--host PORT | --join HOST:PORT] [Qt options]\n"
           "       zozoviriroduva --help | --version\n"
           "An arena game for four players around one screen.\n"
           "  --host PORT       hosts a network game on the UDP port, with the lobby in view,\n"
           "                    and asks the router to forward the port (UPnP, NAT-PMP)\n"
           "  --join HOST:PORT  joins the network game hosted there\n"
           "  --help            prints this and exits\n"
           "  --version         prints the version and exits\n";
}

std::string VersionText()
{
    return std::string("zozoviriroduva ") + GameVersion() + " (build " + BuildId() + ")\n";
}
