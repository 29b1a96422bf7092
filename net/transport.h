#pragma once
// The wire: ENet over UDP, with a reliable channel (the lobby, the start,
// the hashes) and an unreliable one (inputs and ticks, which are resent
// until confirmed, so a lost packet costs nothing). Peers are small numbers
// in the order they connected; the transport hands out bytes, and what they
// mean is for the packet reader to check.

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
    // Every byte sent so far, the transport's own included.
    std::uint64_t BytesSent() const;

private:
    struct TImpl;
    explicit TNetTransport(std::unique_ptr<TImpl> impl);
    std::unique_ptr<TImpl> impl;
};
