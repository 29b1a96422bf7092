#include "net/transport.h"

#include "net/protocol.h"

#include <enet/enet.h>

#include <algorithm>
#include <utility>

namespace {

constexpr std::size_t kChannels = 2;
// A peer silent this long is gone (ENet's own limits, in milliseconds): the
// game, not the transport, decides what a silence of seconds means, and a
// player may come back within a minute.
constexpr enet_uint32 kTimeoutMinimum = 20000, kTimeoutMaximum = 60000;
constexpr std::uint8_t kReliable = 0, kUnreliable = 1;
// What a peer may make this machine hold: no packet of the game is near
// 64 KB (the packet reader refuses more than 16 KB), and a peer sending
// fragments of larger ones, or many at once, is refused by ENet itself
// rather than believed up to its default of 32 MB.
constexpr std::size_t kMaxPacket = 64 * 1024, kMaxWaiting = 1024 * 1024;

void Limit(ENetHost* host)
{
    host->maximumPacketSize = kMaxPacket;
    host->maximumWaitingData = kMaxWaiting;
}

// A peer's limits: ENet's timeouts as above, and no throttle. ENet would
// drop unreliable packets on its own when the round trip grows; the game
// resends what is lost and needs every packet it sends to be tried.
void SetUp(ENetPeer* peer)
{
    enet_peer_timeout(peer, 0, kTimeoutMinimum, kTimeoutMaximum);
    enet_peer_throttle_configure(peer, ENET_PEER_PACKET_THROTTLE_INTERVAL, 0, 0);
    peer->packetThrottle = ENET_PEER_PACKET_THROTTLE_SCALE;
}

TUdpAddress FromEnet(const ENetAddress& a)
{
    return {ENET_NET_TO_HOST_32(a.host), a.port};
}

ENetAddress ToEnet(const TUdpAddress& a)
{
    ENetAddress out{};
    out.host = ENET_HOST_TO_NET_32(a.ip);
    out.port = a.port;
    return out;
}

} // namespace

struct TNetTransport::TImpl {
    // ENet's set-up and its end go with each transport, each the other's
    // pair, so that the library keeps no state of the program's.
    TImpl()
    {
        if (enet_initialize() != 0)
            throw TNetError("the network could not be started");
    }
    ~TImpl()
    {
        if (host)
            enet_host_destroy(host);
        enet_deinitialize();
    }
    TImpl(const TImpl&) = delete;
    TImpl& operator=(const TImpl&) = delete;

    ENetHost* host = nullptr;
    std::vector<ENetPeer*> peers;  // by number; absent once gone
    std::vector<std::uint8_t> prefix;
    std::vector<TDatagram> kept;
    std::uint64_t dropped = 0;

    // ENet hands its intercept only the host and the event it services:
    // the event is the first member of this, so that the intercept finds
    // its transport without any state outside it.
    struct TServiced {
        ENetEvent event;
        TImpl* impl;
    };
    static int ENET_CALLBACK Intercept(ENetHost* host, ENetEvent* event)
    {
        if (!event)
            return 0;
        TImpl& self = *reinterpret_cast<TServiced*>(event)->impl;
        const std::span<const std::uint8_t> data(host->receivedData, host->receivedDataLength);
        if (self.prefix.empty() || data.size() < self.prefix.size() ||
            !std::equal(self.prefix.begin(), self.prefix.end(), data.begin()))
            return 0;
        if (self.kept.size() < MOST_KEPT)
            self.kept.push_back({FromEnet(host->receivedAddress), {data.begin(), data.end()}});
        else
            ++self.dropped;
        return 1;
    }
    // Every servicing of the host goes through here.
    int Service(ENetEvent& out, enet_uint32 timeout_ms)
    {
        TServiced serviced{{}, this};
        const int r = enet_host_service(host, &serviced.event, timeout_ms);
        out = serviced.event;
        return r;
    }
    std::int32_t Number(ENetPeer* peer)
    {
        if (peer->data)
            return static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(peer->data)) - 1;
        peers.push_back(peer);
        peer->data = reinterpret_cast<void*>(static_cast<std::intptr_t>(peers.size()));
        return static_cast<std::int32_t>(peers.size()) - 1;
    }
    ENetPeer* Peer(std::int32_t n) const
    {
        return n >= 0 && n < static_cast<std::int32_t>(peers.size()) ? peers[static_cast<std::size_t>(n)] : nullptr;
    }
};

TNetTransport::TNetTransport(std::unique_ptr<TImpl> i) : impl(std::move(i)) {}

TNetTransport::~TNetTransport()
{
    for (ENetPeer* p : impl->peers)
        if (p)
            enet_peer_disconnect_now(p, 0);
}

std::unique_ptr<TNetTransport> TNetTransport::Listen(std::uint16_t port, std::int32_t peers)
{
    ENetAddress address{};
    address.host = ENET_HOST_ANY;
    address.port = port;
    auto impl = std::make_unique<TImpl>();
    impl->host = enet_host_create(&address, static_cast<std::size_t>(peers), kChannels, 0, 0);
    if (!impl->host)
        throw TNetError("port " + std::to_string(port) + " cannot be taken (is another program using it?)");
    Limit(impl->host);
    return std::unique_ptr<TNetTransport>(new TNetTransport(std::move(impl)));
}

std::unique_ptr<TNetTransport> TNetTransport::Connect(const std::string& host, std::uint16_t port)
{
    std::unique_ptr<TNetTransport> transport = Open();
    transport->ConnectTo(Find(host, port));
    return transport;
}

TUdpAddress TNetTransport::Find(const std::string& host, std::uint16_t port)
{
    ENetAddress address{};
    if (enet_address_set_host(&address, host.c_str()) != 0)
        throw TNetError("the address " + host + " cannot be found");
    address.port = port;
    return FromEnet(address);
}

std::unique_ptr<TNetTransport> TNetTransport::Open()
{
    auto impl = std::make_unique<TImpl>();
    impl->host = enet_host_create(nullptr, 1, kChannels, 0, 0);
    if (!impl->host)
        throw TNetError("the network could not be opened");
    Limit(impl->host);
    return std::unique_ptr<TNetTransport>(new TNetTransport(std::move(impl)));
}

void TNetTransport::ConnectTo(const TUdpAddress& to)
{
    const ENetAddress address = ToEnet(to);
    ENetPeer* peer = enet_host_connect(impl->host, &address, kChannels, 0);
    if (!peer)
        throw TNetError("no connection could be made to " + to.ToString());
    // The rest of its set-up follows once it is connected.
    enet_peer_timeout(peer, 0, kTimeoutMinimum, kTimeoutMaximum);
    impl->Number(peer);
}

std::optional<TNetEvent> TNetTransport::Poll(std::uint32_t timeout_ms)
{
    ENetEvent e;
    if (impl->Service(e, timeout_ms) <= 0)
        return std::nullopt;
    TNetEvent out;
    out.peer = impl->Number(e.peer);
    switch (e.type) {
    case ENET_EVENT_TYPE_CONNECT:
        out.kind = TNetEvent::TKind::CONNECTED;
        SetUp(e.peer);
        break;
    case ENET_EVENT_TYPE_RECEIVE:
        out.kind = TNetEvent::TKind::RECEIVED;
        out.bytes.assign(e.packet->data, e.packet->data + e.packet->dataLength);
        enet_packet_destroy(e.packet);
        break;
    case ENET_EVENT_TYPE_DISCONNECT:
        out.kind = TNetEvent::TKind::GONE;
        out.goodbye = e.data;
        impl->peers[static_cast<std::size_t>(out.peer)] = nullptr;
        e.peer->data = nullptr;  // a new connection in its place is another peer
        break;
    case ENET_EVENT_TYPE_NONE:
        return std::nullopt;
    }
    return out;
}

void TNetTransport::Send(std::int32_t peer, std::span<const std::uint8_t> bytes, bool reliable)
{
    ENetPeer* p = impl->Peer(peer);
    if (!p)
        return;
    // Unreliable packets come unsequenced: ENet would drop one that a
    // later one overtook, and the game orders its ticks itself.
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(),
                                            reliable ? ENET_PACKET_FLAG_RELIABLE : ENET_PACKET_FLAG_UNSEQUENCED);
    if (packet && enet_peer_send(p, reliable ? kReliable : kUnreliable, packet) != 0)
        enet_packet_destroy(packet);
}

void TNetTransport::Flush()
{
    enet_host_flush(impl->host);
}

void TNetTransport::Disconnect(std::int32_t peer, std::uint32_t goodbye)
{
    if (ENetPeer* p = impl->Peer(peer))
        enet_peer_disconnect_later(p, goodbye);
}

bool TNetTransport::Close(std::uint32_t timeout_ms, std::uint32_t goodbye)
{
    std::int32_t left = 0;
    for (ENetPeer* p : impl->peers)
        if (p) {
            enet_peer_disconnect_later(p, goodbye);
            ++left;
        }
    const enet_uint32 until = enet_time_get() + timeout_ms;
    ENetEvent e;
    while (left > 0 && static_cast<std::int32_t>(until - enet_time_get()) > 0)
        if (impl->Service(e, 10) > 0) {
            if (e.type == ENET_EVENT_TYPE_RECEIVE)
                enet_packet_destroy(e.packet);
            else if (e.type == ENET_EVENT_TYPE_DISCONNECT) {
                impl->peers[static_cast<std::size_t>(impl->Number(e.peer))] = nullptr;
                e.peer->data = nullptr;
                --left;
            }
        }
    return left == 0;
}

double TNetTransport::RoundTripMs(std::int32_t peer) const
{
    const ENetPeer* p = impl->Peer(peer);
    return p ? static_cast<double>(p->roundTripTime) : 0.0;
}

double TNetTransport::RoundTripVarianceMs(std::int32_t peer) const
{
    const ENetPeer* p = impl->Peer(peer);
    return p ? static_cast<double>(p->roundTripTimeVariance) : 0.0;
}

double TNetTransport::AnswerWithinMs(std::int32_t peer) const
{
    return RoundTripMs(peer) + 2 * RoundTripVarianceMs(peer) + 2.0 * NET_SEND_EVERY_MS;
}

std::optional<TUdpAddress> TNetTransport::PeerAddress(std::int32_t peer) const
{
    const ENetPeer* p = impl->Peer(peer);
    return p ? std::optional(FromEnet(p->address)) : std::nullopt;
}

std::uint16_t TNetTransport::LocalPort() const
{
    ENetAddress bound{};
    return enet_socket_get_address(impl->host->socket, &bound) == 0 ? bound.port : impl->host->address.port;
}

void TNetTransport::InterceptDatagrams(std::vector<std::uint8_t> prefix)
{
    impl->prefix = std::move(prefix);
    impl->host->intercept = impl->prefix.empty() ? nullptr : &TImpl::Intercept;
}

std::vector<TDatagram> TNetTransport::TakeDatagrams()
{
    return std::exchange(impl->kept, {});
}

std::uint64_t TNetTransport::DatagramsDropped() const
{
    return impl->dropped;
}

void TNetTransport::SendDatagram(const TUdpAddress& to, std::span<const std::uint8_t> bytes)
{
    const ENetAddress address = ToEnet(to);
    ENetBuffer buffer;
    buffer.data = const_cast<std::uint8_t*>(bytes.data());
    buffer.dataLength = bytes.size();
    enet_socket_send(impl->host->socket, &address, &buffer, 1);
}

std::uint64_t TNetTransport::BytesSent() const
{
    return impl->host->totalSentData;
}
