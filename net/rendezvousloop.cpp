/*
 * Runs the rendezvous service on UDP sockets, one for its own port and one for each relay.
 * RunRendezvous waits in poll, reads the ready sockets in bursts, hands each datagram to the
 * service with the port it came to, and sends the answers before reading on. Between rounds it
 * ticks the service by the clock. Failures of setup or poll throw TNetError, while a failed send
 * is ignored.
 */
#include "net/rendezvousloop.h"

#include "net/rendezvous.h"
#include "net/transport.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/random.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <vector>

namespace {

// The largest datagram UDP carries: the relays forward whatever ENet sends.
constexpr std::size_t kMaxDatagram = 65536;
// Datagrams read from one socket before the others get their turn.
constexpr int kBurst = 64;
// Also the longest wait in poll, so an idle server sees stop within about this time.
constexpr std::int64_t kTickMs = 100;

// Owns its descriptor, hence no copies. It is non-blocking because the reading loop goes on until
// recvfrom finds nothing.
class TUdpSocket {
public:
    explicit TUdpSocket(std::uint16_t port) : port(port), fd(socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, 0))
    {
        if (fd < 0)
            throw TNetError(std::string("no UDP socket: ") + std::strerror(errno));
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_ANY);
        a.sin_port = htons(port);
        if (bind(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0) {
            // Kept because close may change errno. The destructor does not run when a constructor
            // throws, so the descriptor is closed here.
            const int error = errno;
            close(fd);
            throw TNetError("UDP port " + std::to_string(port) + " cannot be taken: " + std::strerror(error));
        }
    }
    ~TUdpSocket() { close(fd); }
    TUdpSocket(const TUdpSocket&) = delete;
    TUdpSocket& operator=(const TUdpSocket&) = delete;

    const std::uint16_t port;
    const int fd;
};

void Send(const TUdpSocket& socket, const TUdpDatagram& d)
{
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(d.to.ip);
    a.sin_port = htons(d.to.port);
    // A datagram the kernel will not take now is lost, as on the wire.
    (void)sendto(socket.fd, d.bytes.data(), d.bytes.size(), 0, reinterpret_cast<const sockaddr*>(&a), sizeof a);
}

} // namespace

std::array<std::uint64_t, 2> SystemRendezvousKey()
{
    std::array<std::uint64_t, 2> key{};
    auto* bytes = reinterpret_cast<std::uint8_t*>(key.data());
    std::size_t got = 0;
    // getrandom may give less than asked: after 10 of the 16 bytes, the next call asks for 6 at
    // offset 10. An interrupted call is tried again.
    while (got < sizeof key) {
        const ssize_t n = getrandom(bytes + got, sizeof key - got, 0);
        if (n < 0 && errno != EINTR)
            throw TNetError(std::string("no random key: ") + std::strerror(errno));
        if (n > 0)
            got += static_cast<std::size_t>(n);
    }
    return key;
}

TRendezvousCounters RunRendezvous(const TRendezvousConfig& config, const std::atomic<bool>& stop)
{
    TRendezvousService service(config);
    // Every relay's port is taken at the start, so that a relay offered is
    // one the service can serve.
    std::vector<std::unique_ptr<TUdpSocket>> sockets;
    // The service's socket has index 0 and relay i's has i + 1; polled keeps the same order, so
    // one index serves both.
    sockets.push_back(std::make_unique<TUdpSocket>(config.port));
    for (std::size_t i = 0; i < config.relays; ++i)
        sockets.push_back(std::make_unique<TUdpSocket>(static_cast<std::uint16_t>(config.first_relay_port + i)));
    std::vector<pollfd> polled;
    for (const auto& s : sockets)
        polled.push_back(pollfd{s->fd, POLLIN, 0});

    const auto start = std::chrono::steady_clock::now();
    const auto now_ms = [&] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    };
    // An answer leaves by the port it names, because a peer compares the sender with the address
    // it wrote to.
    const auto send_all = [&](const std::vector<TUdpDatagram>& out) {
        for (const TUdpDatagram& d : out)
            for (const auto& s : sockets)
                if (s->port == d.local_port)
                    Send(*s, d);
    };
    std::vector<std::uint8_t> buffer(kMaxDatagram);
    std::int64_t ticked = 0;
    while (!stop) {
        const int ready = poll(polled.data(), polled.size(), static_cast<int>(kTickMs));
        // A signal ends poll with EINTR; the reads are then skipped and stop is looked at again.
        if (ready < 0 && errno != EINTR)
            throw TNetError(std::string("poll: ") + std::strerror(errno));
        for (std::size_t i = 0; ready > 0 && i < polled.size(); ++i) {
            if (!(polled[i].revents & POLLIN))
                continue;
            // Datagrams beyond the burst stay queued and make the next poll return at once.
            for (int k = 0; k < kBurst; ++k) {
                sockaddr_in from{};
                socklen_t from_size = sizeof from;
                const ssize_t n = recvfrom(sockets[i]->fd, buffer.data(), buffer.size(), 0,
                                           reinterpret_cast<sockaddr*>(&from), &from_size);
                if (n < 0)
                    break;
                const TUdpAddress sender{ntohl(from.sin_addr.s_addr), ntohs(from.sin_port)};
                send_all(service.Receive(now_ms(), sockets[i]->port, sender,
                                         std::span(buffer.data(), static_cast<std::size_t>(n))));
            }
        }
        // Goes by the clock, as steady traffic could keep poll from ever timing out.
        if (now_ms() - ticked >= kTickMs) {
            ticked = now_ms();
            service.Tick(ticked);
        }
    }
    return service.Counters();
}
