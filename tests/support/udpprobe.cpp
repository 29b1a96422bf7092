// zozo_udp_probe: one UDP socket that sends to several destinations and
// tells what comes back, for the self-test of the test internet
// (tests/net/internet.sh): which outside address and port a router gave
// the socket for each destination, and whether a peer gets in.
//
//   zozo_udp_probe --port P [--send HOST:PORT]... [--reply] [--count N] --seconds S
//
// It binds port P, sends "hello" to each destination in turn, then for S
// seconds prints a line "from HOST:PORT: TEXT" for every datagram; with
// --reply it answers each with "seen HOST:PORT", the source it saw (never
// a "seen" itself, so that two probes do not answer each other forever).
// Exit status 0, or 1 when --count N datagrams did not come in time.
// It runs only inside the test internet, whose namespaces nothing leaves.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

[[noreturn]] void Usage(const std::string& why)
{
    std::fprintf(stderr,
                 "zozo_udp_probe: %s\n"
                 "usage: zozo_udp_probe --port P [--send HOST:PORT]... [--reply] [--count N] --seconds S\n",
                 why.c_str());
    std::exit(2);
}

std::optional<long> Whole(const std::string& text, long low, long high)
{
    char* end = nullptr;
    const long n = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end || n < low || n > high)
        return std::nullopt;
    return n;
}

sockaddr_in Destination(const std::string& text)
{
    const std::size_t colon = text.rfind(':');
    sockaddr_in a{};
    a.sin_family = AF_INET;
    const std::optional<long> port = colon == std::string::npos ? std::nullopt : Whole(text.substr(colon + 1), 1, 65535);
    if (!port || inet_pton(AF_INET, text.substr(0, colon).c_str(), &a.sin_addr) != 1)
        Usage("not an IPv4 address and port: " + text);
    a.sin_port = htons(static_cast<std::uint16_t>(*port));
    return a;
}

std::string Name(const sockaddr_in& a)
{
    char text[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &a.sin_addr, text, sizeof text);
    return std::string(text) + ":" + std::to_string(ntohs(a.sin_port));
}

// What a datagram says, printable: whatever else came is shown as '?'.
std::string Printable(const char* bytes, std::size_t n)
{
    std::string text;
    for (std::size_t i = 0; i < n && i < 200; ++i)
        text += bytes[i] >= 0x20 && bytes[i] < 0x7f ? bytes[i] : '?';
    return text;
}

} // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("ZOZO_INTERNET_OUTER"))
        Usage("runs only inside the test internet (tests/net/internet.sh)");
    std::optional<long> port, count, seconds;
    std::vector<sockaddr_in> destinations;
    bool reply = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--reply") {
            reply = true;
            continue;
        }
        if (i + 1 >= argc)
            Usage("unknown or incomplete option: " + arg);
        const std::string value = argv[++i];
        if (arg == "--port") {
            if (!(port = Whole(value, 1, 65535)))
                Usage("bad port: " + value);
        } else if (arg == "--count") {
            if (!(count = Whole(value, 1, 1000)))
                Usage("bad count: " + value);
        } else if (arg == "--seconds") {
            if (!(seconds = Whole(value, 1, 60)))
                Usage("bad seconds (1 to 60): " + value);
        } else if (arg == "--send") {
            destinations.push_back(Destination(value));
        } else {
            Usage("unknown option: " + arg);
        }
    }
    if (!port || !seconds)
        Usage("--port and --seconds are needed");

    const int s = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in own{};
    own.sin_family = AF_INET;
    own.sin_addr.s_addr = htonl(INADDR_ANY);
    own.sin_port = htons(static_cast<std::uint16_t>(*port));
    if (s < 0 || bind(s, reinterpret_cast<const sockaddr*>(&own), sizeof own) != 0) {
        std::perror("zozo_udp_probe: bind");
        return 2;
    }
    const char hello[] = "hello";
    for (const sockaddr_in& to : destinations)
        sendto(s, hello, sizeof hello - 1, 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);

    long received = 0;
    const Clock::time_point end = Clock::now() + std::chrono::seconds(*seconds);
    char buffer[2048];
    while (!(count && received >= *count)) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
        if (left <= 0)
            break;
        pollfd f{s, POLLIN, 0};
        if (poll(&f, 1, static_cast<int>(left)) <= 0)
            continue;
        sockaddr_in from{};
        socklen_t length = sizeof from;
        const ssize_t n = recvfrom(s, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &length);
        if (n < 0 || length != sizeof from)
            continue;  // an ICMP error's trace, or no address: nothing to tell
        const std::string text = Printable(buffer, static_cast<std::size_t>(n));
        std::printf("from %s: %s\n", Name(from).c_str(), text.c_str());
        std::fflush(stdout);
        ++received;
        if (reply && text.rfind("seen ", 0) != 0) {
            const std::string seen = "seen " + Name(from);
            sendto(s, seen.data(), seen.size(), 0, reinterpret_cast<const sockaddr*>(&from), sizeof from);
        }
    }
    close(s);
    return count && received < *count ? 1 : 0;
}
