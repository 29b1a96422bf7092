/*
 * Turns the program's arguments into one TCommandLine, and words the usage and version texts. The
 * parser walks the arguments once, left to right, and stops at the first request for help or the
 * version or at the first mistake, so whichever comes first decides the answer. A network option
 * takes the argument after it as its value; other arguments are passed over.
 */
#include "app/desktop/commandline.h"

#include "formats/buildinfo.h"
#include "net/netaddress.h"

#include <optional>

namespace {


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
            // A fresh result, so that a --host or --join already read does not go along with the
            // answer.
            TCommandLine answer;
            answer.action = arg == "--version" ? TCommandLine::TAction::VERSION : TCommandLine::TAction::HELP;
            return answer;
        }
        if (arg != "--host" && arg != "--join")
            continue;  // Qt's
        // These two fields double as the mark that a game was already asked for, so a second
        // option ends here even if it repeats the first.
        if (c.host_port != 0 || !c.join_host.empty())
            return Bad("--host and --join open one network game: give one of them, once");
        // Stepping i keeps the value from being read as an option itself: after --host, even
        // --help is taken as the port.
        const std::string value = i + 1 < args.size() ? args[++i] : std::string();
        if (arg == "--host") {
            const std::optional<std::uint16_t> port = ParsePort(value);
            if (!port)
                return Bad("--host needs a port, such as --host 40123");
            c.host_port = *port;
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
