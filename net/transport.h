#pragma once
// The wire: ENet over UDP, with a reliable channel (the lobby, the start,
// the hashes) and an unreliable one (inputs and ticks, which are resent
// until confirmed, so a lost packet costs nothing). Peers are small numbers
// in the order they connected; the transport hands out bytes, and what they
// mean is for the packet reader to check.
//
// The same socket carries datagrams of other kinds beside ENet's (the
// rendezvous' messages and the punches that open a path through a home
// router): those that begin with a prefix the caller names are taken out
// before ENet reads them, and the caller may send its own from the socket,
// so that a path opened by them is the game's own port.

#include "formats/udpaddress.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

class TNetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct TDatagram {
    TUdpAddress from;
    std::vector<std::uint8_t> bytes;
};

struct TNetEvent {
    enum class TKind { CONNECTED, RECEIVED, GONE };
    TKind kind = TKind::RECEIVED;
    std::int32_t peer = -1;
    std::vector<std::uint8_t> bytes;
    // GONE: what the peer said as it left (Disconnect, Close); 0 when it
    // said nothing (it fell silent, or never answered).
    std::uint32_t goodbye = 0;
};

class TNetTransport {
public:
    // A host on port of every address of this machine, for at most peers.
    // Throws TNetError when the port cannot be taken.
    static std::unique_ptr<TNetTransport> Listen(std::uint16_t port, std::int32_t peers);
    // A machine joining host:port; the connection comes as a CONNECTED
    // event (peer 0), or GONE when it fails.
    static std::unique_ptr<TNetTransport> Connect(const std::string& host, std::uint16_t port);
    // A joining machine's socket that connects to no one yet: it may first
    // learn from a rendezvous where the host is and open a path there.
    static std::unique_ptr<TNetTransport> Open();
    // Connects to the host at to; as Connect, peer 0.
    void ConnectTo(const TUdpAddress& to);
    // The address of a host named by its address or its name; throws
    // TNetError when it cannot be found.
    static TUdpAddress Find(const std::string& host, std::uint16_t port);
    ~TNetTransport();
    TNetTransport(const TNetTransport&) = delete;
    TNetTransport& operator=(const TNetTransport&) = delete;

    // The next event, waiting at most timeout_ms for one.
    std::optional<TNetEvent> Poll(std::uint32_t timeout_ms);
    void Send(std::int32_t peer, std::span<const std::uint8_t> bytes, bool reliable);
    // Sends what is queued now rather than at the next Poll.
    void Flush();
    void Disconnect(std::int32_t peer, std::uint32_t goodbye = 0);
    // Says goodbye to every peer once what was sent has arrived, waiting
    // at most timeout_ms; true when every peer said goodbye back.
    bool Close(std::uint32_t timeout_ms, std::uint32_t goodbye = 0);
    // The measured round trip to a peer, in milliseconds, and how much it
    // varies (its mean deviation).
    double RoundTripMs(std::int32_t peer) const;
    double RoundTripVarianceMs(std::int32_t peer) const;
    // How long an answer from a peer may take: the round trip, twice its
    // variation, and the 10 ms each side may hold a packet before sending.
    double AnswerWithinMs(std::int32_t peer) const;
    // Where a peer's datagrams come from; absent for a peer gone.
    std::optional<TUdpAddress> PeerAddress(std::int32_t peer) const;
    // The socket's own port.
    std::uint16_t LocalPort() const;

    // From now on datagrams beginning with prefix are kept for
    // TakeDatagrams, never read by ENet; at most MOST_KEPT wait, and
    // those beyond are dropped (and counted) until they are taken.
    void InterceptDatagrams(std::vector<std::uint8_t> prefix);
    std::vector<TDatagram> TakeDatagrams();
    std::uint64_t DatagramsDropped() const;
    // Sends bytes as one datagram from the socket, outside ENet.
    void SendDatagram(const TUdpAddress& to, std::span<const std::uint8_t> bytes);
    static constexpr std::size_t MOST_KEPT = 256;

    // Every byte sent so far, the transport's own included.
    std::uint64_t BytesSent() const;

private:
    struct TImpl;
    explicit TNetTransport(std::unique_ptr<TImpl> impl);
    std::unique_ptr<TImpl> impl;
};
