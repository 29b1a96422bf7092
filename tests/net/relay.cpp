// zozo_udp_relay: a seeded UDP relay that impairs what passes, for testing
// network play on one machine (which has no traffic shaper): each datagram
// between a client and the target is delayed, jittered, lost (alone or in
// bursts), reordered, duplicated or swallowed by a blackout, each choice
// drawn from one seeded stream, so that one seed makes the same weather.
// It listens on 127.0.0.1 only and sends only to the target given, which
// must be on 127.0.0.1 too.
//
//   zozo_udp_relay --listen PORT --to PORT [--seed S] [--delay MS]
//                  [--jitter MS] [--loss P] [--burst N] [--reorder P]
//                  [--duplicate P] [--blackout AT_S:FOR_S] --seconds S

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct TWeather {
    double delay_ms = 0, jitter_ms = 0, loss = 0, reorder = 0, duplicate = 0;
    int burst = 1;  // a loss takes this many datagrams in a row
    double blackout_at_s = -1, blackout_for_s = 0;
};

struct TDatagram {
    int socket = -1;       // which socket sends it
    sockaddr_in to;
    std::vector<char> bytes;
};

int UdpSocket(std::uint16_t port)
{
    const int s = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(port);
    if (s < 0 || bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        std::perror("zozo_udp_relay: bind");
        std::exit(2);
    }
    return s;
}

double Number(const char* text)
{
    char* end = nullptr;
    const double x = std::strtod(text, &end);
    if (!end || *end) {
        std::fprintf(stderr, "zozo_udp_relay: not a number: %s\n", text);
        std::exit(2);
    }
    return x;
}

} // namespace

int main(int argc, char** argv)
{
    std::uint16_t listen_port = 0, target_port = 0;
    std::uint64_t seed = 1;
    double seconds = 0;
    TWeather w;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string arg = argv[i];
        const char* v = argv[i + 1];
        if (arg == "--listen") listen_port = static_cast<std::uint16_t>(Number(v));
        else if (arg == "--to") target_port = static_cast<std::uint16_t>(Number(v));
        else if (arg == "--seed") seed = static_cast<std::uint64_t>(Number(v));
        else if (arg == "--delay") w.delay_ms = Number(v);
        else if (arg == "--jitter") w.jitter_ms = Number(v);
        else if (arg == "--loss") w.loss = Number(v);
        else if (arg == "--burst") w.burst = static_cast<int>(Number(v));
        else if (arg == "--reorder") w.reorder = Number(v);
        else if (arg == "--duplicate") w.duplicate = Number(v);
        else if (arg == "--seconds") seconds = Number(v);
        else if (arg == "--blackout") {
            const std::string s = v;
            const auto colon = s.find(':');
            w.blackout_at_s = Number(s.substr(0, colon).c_str());
            w.blackout_for_s = Number(s.substr(colon + 1).c_str());
        } else {
            std::fprintf(stderr, "zozo_udp_relay: unknown option %s\n", arg.c_str());
            return 2;
        }
    }
    if (!listen_port || !target_port || seconds <= 0) {
        std::fprintf(stderr, "zozo_udp_relay: --listen, --to and --seconds are needed\n");
        return 2;
    }
    std::mt19937_64 random(seed);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const int front = UdpSocket(listen_port);
    sockaddr_in target{};
    target.sin_family = AF_INET;
    target.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    target.sin_port = htons(target_port);

    // One socket towards the target per client, so that the answers find
    // their way back: client port -> (socket, client address).
    std::map<std::uint16_t, std::pair<int, sockaddr_in>> clients;
    // Datagrams waiting for their time, in order of time, then of arrival.
    std::map<std::tuple<Clock::time_point, std::uint64_t>, TDatagram> queue;
    std::uint64_t arrivals = 0, passed = 0, lost = 0;
    int burst_left = 0;
    const Clock::time_point start = Clock::now(), end = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));

    const auto admit = [&](TDatagram d) {
        const double since = std::chrono::duration<double>(Clock::now() - start).count();
        if (since >= w.blackout_at_s && since < w.blackout_at_s + w.blackout_for_s) {
            ++lost;
            return;
        }
        if (burst_left > 0 || unit(random) < w.loss) {
            burst_left = burst_left > 0 ? burst_left - 1 : w.burst - 1;
            ++lost;
            return;
        }
        double ms = w.delay_ms + (unit(random) * 2 - 1) * w.jitter_ms;
        if (unit(random) < w.reorder)
            ms += w.delay_ms + w.jitter_ms + 5;  // overtaken by those behind it
        const int copies = unit(random) < w.duplicate ? 2 : 1;
        for (int c = 0; c < copies; ++c) {
            const Clock::time_point at = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                             std::chrono::duration<double, std::milli>(std::max(0.0, ms + c)));
            queue.emplace(std::make_tuple(at, arrivals++), d);
        }
    };

    std::vector<char> buffer(65536);
    while (Clock::now() < end) {
        std::vector<pollfd> fds{{front, POLLIN, 0}};
        for (const auto& [port, c] : clients)
            fds.push_back({c.first, POLLIN, 0});
        poll(fds.data(), fds.size(), 1);
        for (const pollfd& f : fds) {
            if (!(f.revents & POLLIN))
                continue;
            sockaddr_in from{};
            socklen_t length = sizeof from;
            const ssize_t n = recvfrom(f.fd, buffer.data(), buffer.size(), 0, reinterpret_cast<sockaddr*>(&from), &length);
            if (n < 0)
                continue;
            TDatagram d;
            d.bytes.assign(buffer.begin(), buffer.begin() + n);
            if (f.fd == front) {
                // A client's datagram, towards the target.
                if (from.sin_addr.s_addr != htonl(INADDR_LOOPBACK))
                    continue;
                auto it = clients.find(ntohs(from.sin_port));
                if (it == clients.end())
                    it = clients.emplace(ntohs(from.sin_port), std::make_pair(UdpSocket(0), from)).first;
                d.socket = it->second.first;
                d.to = target;
            } else {
                // The target's answer, back to its client.
                for (const auto& [port, c] : clients)
                    if (c.first == f.fd) {
                        d.socket = front;
                        d.to = c.second;
                    }
            }
            if (d.socket >= 0)
                admit(std::move(d));
        }
        const Clock::time_point now = Clock::now();
        while (!queue.empty() && std::get<0>(queue.begin()->first) <= now) {
            const TDatagram& d = queue.begin()->second;
            sendto(d.socket, d.bytes.data(), d.bytes.size(), 0, reinterpret_cast<const sockaddr*>(&d.to), sizeof d.to);
            ++passed;
            queue.erase(queue.begin());
        }
    }
    std::printf("{\"relay_passed\": %llu, \"relay_lost\": %llu}\n", static_cast<unsigned long long>(passed),
                static_cast<unsigned long long>(lost));
    return 0;
}
