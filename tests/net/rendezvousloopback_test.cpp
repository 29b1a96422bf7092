// The rendezvous server over UDP on loopback, inside a network namespace of
// the test's own (tests/net/in-netns): a host and a friend, each on a UDP
// socket of its own as a game's would be, find each other by the code, by
// a punched path and, when the test drops their punches as a router would,
// through a relay that carries datagrams both ways. The server then prints
// what it counted. Then the same on two ENet hosts' own sockets, their
// rendezvous datagrams taken out by ENet's intercept, and ENet connecting
// over the path found.

#include "net/rendezvoushost.h"
#include "net/rendezvousjoin.h"

#include <enet/enet.h>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <csignal>
#include <cstdlib>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t kLoopback = 0x7F000001;
constexpr std::uint16_t kPort = 40300;
constexpr TUdpAddress kService{kLoopback, kPort};
constexpr std::uint16_t kEnetPort = 40400;
constexpr TUdpAddress kEnetService{kLoopback, kEnetPort};

class TSocket {
public:
    TSocket() : fd(socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, 0))
    {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(kLoopback);
        EXPECT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
        socklen_t size = sizeof a;
        getsockname(fd, reinterpret_cast<sockaddr*>(&a), &size);
        address = TUdpAddress{kLoopback, ntohs(a.sin_port)};
    }
    ~TSocket() { close(fd); }
    void Send(const std::vector<TUdpDatagram>& out) const
    {
        for (const TUdpDatagram& d : out) {
            sockaddr_in a{};
            a.sin_family = AF_INET;
            a.sin_addr.s_addr = htonl(d.to.ip);
            a.sin_port = htons(d.to.port);
            sendto(fd, d.bytes.data(), d.bytes.size(), 0, reinterpret_cast<sockaddr*>(&a), sizeof a);
        }
    }
    // The datagrams waiting, with their senders.
    std::vector<std::pair<TUdpAddress, std::vector<std::uint8_t>>> Take() const
    {
        std::vector<std::pair<TUdpAddress, std::vector<std::uint8_t>>> got;
        std::vector<std::uint8_t> buffer(2048);
        for (;;) {
            sockaddr_in a{};
            socklen_t size = sizeof a;
            const ssize_t n = recvfrom(fd, buffer.data(), buffer.size(), 0, reinterpret_cast<sockaddr*>(&a), &size);
            if (n < 0)
                return got;
            got.emplace_back(TUdpAddress{ntohl(a.sin_addr.s_addr), ntohs(a.sin_port)},
                             std::vector<std::uint8_t>(buffer.begin(), buffer.begin() + n));
        }
    }

    int fd;
    TUdpAddress address;
};

std::int64_t NowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

bool IsPunch(const std::vector<std::uint8_t>& bytes)
{
    if (!IsRendezvousDatagram(bytes))
        return false;
    const TRendezvousMessage m = ReadRendezvous(bytes);
    return std::holds_alternative<TPunchMessage>(m) || std::holds_alternative<TPunchAnswerMessage>(m);
}

// The server, started for the test and stopped at its end; its standard
// output is kept.
class TServer {
public:
    explicit TServer(std::uint16_t port = kPort)
    {
        const char* program = std::getenv("ZOZO_SERVER");
        EXPECT_NE(program, nullptr) << "ZOZO_SERVER names the server";
        int fds[2];
        EXPECT_EQ(pipe(fds), 0);
        pid = fork();
        if (pid == 0) {
            dup2(fds[1], 1);
            close(fds[0]);
            execl(program, program, "--rendezvous", "--port", std::to_string(port).c_str(), "--relays", "2",
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        out = fds[0];
    }
    // Stops it as systemd would and gives what it printed and its status.
    std::pair<std::string, int> Stop()
    {
        kill(pid, SIGTERM);
        int status = 0;
        waitpid(pid, &status, 0);
        std::string text;
        char buffer[512];
        for (ssize_t n; (n = read(out, buffer, sizeof buffer)) > 0;)
            text.append(buffer, static_cast<std::size_t>(n));
        close(out);
        return {text, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
    }

private:
    pid_t pid = -1;
    int out = -1;
};

// Drives a host and a friend on their sockets until the friend has a path
// or fails, within 10 s. drop_punches: their punches to each other are lost.
void Meet(TRendezvousHost& host, TSocket& host_socket, TRendezvousJoin*& join, TSocket& join_socket,
          const std::function<TRendezvousJoin*()>& make_join, bool drop_punches)
{
    const std::int64_t end = NowMs() + 10000;
    while (NowMs() < end) {
        const std::int64_t now = NowMs();
        host_socket.Send(host.Tick(now));
        if (!join && host.Code())
            join = make_join();
        if (join) {
            join_socket.Send(join->Tick(now));
            if (join->Path() || join->State() == TRendezvousJoin::TState::FAILED)
                return;
        }
        pollfd fds[2] = {{host_socket.fd, POLLIN, 0}, {join_socket.fd, POLLIN, 0}};
        poll(fds, 2, 10);
        for (const auto& [from, bytes] : host_socket.Take())
            if (!(drop_punches && from == join_socket.address && IsPunch(bytes)))
                host_socket.Send(host.Receive(NowMs(), from, bytes));
        for (const auto& [from, bytes] : join_socket.Take())
            if (join && !(drop_punches && from == host_socket.address && IsPunch(bytes)))
                join_socket.Send(join->Receive(NowMs(), from, bytes));
    }
}

} // namespace

TEST(RendezvousLoopbackTest, FriendsMeetByCodePunchedAndRelayedAndTheServerCountsIt)
{
    TServer server;
    for (const bool drop_punches : {false, true}) {
        SCOPED_TRACE(drop_punches ? "relayed" : "punched");
        TSocket host_socket, join_socket;
        TRendezvousHost host(kService);
        std::optional<TRendezvousJoin> join_machine;
        TRendezvousJoin* join = nullptr;
        Meet(host, host_socket, join, join_socket,
             [&] { return &join_machine.emplace(kService, TInviteCode::Parse(host.Code()->Shown())); },
             drop_punches);
        ASSERT_NE(join, nullptr) << host.Failure();
        ASSERT_TRUE(join->Path()) << join->Failure();
        EXPECT_STREQ(join->PathName(), drop_punches ? "relayed" : "punched");
        if (!drop_punches) {
            EXPECT_EQ(*join->Path(), host_socket.address);
        } else {
            EXPECT_EQ(*join->Path(), (TUdpAddress{kLoopback, kPort + 1}));
            // The host meets the relay before the friend hears that both are
            // known; give its last hello a moment, then datagrams of a game
            // both ways.
            const std::vector<std::uint8_t> data(300, 0x11);
            join_socket.Send({TUdpDatagram{*join->Path(), 0, data}});
            std::vector<std::pair<TUdpAddress, std::vector<std::uint8_t>>> got;
            for (int i = 0; i < 100 && got.empty(); ++i) {
                poll(nullptr, 0, 10);
                got = host_socket.Take();
            }
            ASSERT_EQ(got.size(), 1U);
            EXPECT_EQ(got[0].first, *join->Path());
            EXPECT_EQ(got[0].second, data);
            host_socket.Send({TUdpDatagram{got[0].first, 0, std::vector<std::uint8_t>(200, 0x22)}});
            got.clear();
            for (int i = 0; i < 100 && got.empty(); ++i) {
                poll(nullptr, 0, 10);
                got = join_socket.Take();
            }
            ASSERT_EQ(got.size(), 1U);
            EXPECT_EQ(got[0].second, std::vector<std::uint8_t>(200, 0x22));
        }
        host_socket.Send(host.Leave());
    }
    const auto [printed, status] = server.Stop();
    EXPECT_EQ(status, 0);
    EXPECT_NE(printed.find("\"hosts_listed\": 2,"), std::string::npos) << printed;
    EXPECT_NE(printed.find("\"introductions\": 2,"), std::string::npos) << printed;
    EXPECT_NE(printed.find("\"relays_opened\": 1,"), std::string::npos) << printed;
    EXPECT_NE(printed.find("\"relayed_bytes\": 500,"), std::string::npos) << printed;
}

namespace {

// A side of the meeting on an ENet host's socket: its rendezvous datagrams
// are taken out by the intercept and handed to its state machine, all
// others go on to ENet; drop_punches loses the punches from the other side.
struct TEnetSide {
    ENetHost* host = nullptr;
    std::function<std::vector<TUdpDatagram>(std::int64_t, TUdpAddress, std::span<const std::uint8_t>)> receive;
    bool drop_punches = false;
};
// ENet's intercept has no room for its caller's data.
std::map<ENetHost*, TEnetSide*> enet_sides;

TUdpAddress FromEnet(const ENetAddress& a)
{
    return TUdpAddress{ntohl(a.host), a.port};
}

void SendOnEnet(ENetHost* host, const std::vector<TUdpDatagram>& out)
{
    for (const TUdpDatagram& d : out) {
        ENetAddress to{htonl(d.to.ip), d.to.port};
        ENetBuffer buffer{};
        buffer.data = const_cast<std::uint8_t*>(d.bytes.data());
        buffer.dataLength = d.bytes.size();
        enet_socket_send(host->socket, &to, &buffer, 1);
    }
}

int ENET_CALLBACK Intercept(ENetHost* host, ENetEvent*)
{
    const std::span<const std::uint8_t> bytes(host->receivedData, host->receivedDataLength);
    if (!IsRendezvousDatagram(bytes))
        return 0;
    TEnetSide& side = *enet_sides.at(host);
    if (side.drop_punches && IsPunch(std::vector<std::uint8_t>(bytes.begin(), bytes.end())))
        return 1;
    SendOnEnet(host, side.receive(NowMs(), FromEnet(host->receivedAddress), bytes));
    return 1;
}

ENetHost* EnetHost()
{
    ENetAddress any{htonl(kLoopback), 0};
    ENetHost* host = enet_host_create(&any, 4, 2, 0, 0);
    EXPECT_NE(host, nullptr);
    host->intercept = Intercept;
    return host;
}

} // namespace

TEST(RendezvousLoopbackTest, ENetConnectsOverThePathFoundOnItsOwnSockets)
{
    ASSERT_EQ(enet_initialize(), 0);
    TServer server(kEnetPort);
    for (const bool drop_punches : {false, true}) {
        SCOPED_TRACE(drop_punches ? "relayed" : "punched");
        TRendezvousHost host(kEnetService);
        std::optional<TRendezvousJoin> join;
        TEnetSide host_side{EnetHost(), [&](std::int64_t now, TUdpAddress from, std::span<const std::uint8_t> b) {
                                return host.Receive(now, from, b);
                            }, drop_punches};
        TEnetSide join_side{EnetHost(), [&](std::int64_t now, TUdpAddress from, std::span<const std::uint8_t> b) {
                                return join ? join->Receive(now, from, b) : std::vector<TUdpDatagram>{};
                            }, drop_punches};
        enet_sides = {{host_side.host, &host_side}, {join_side.host, &join_side}};

        ENetPeer* to_host = nullptr;
        bool host_connected = false, join_connected = false, delivered = false;
        TUdpAddress host_sees;
        const std::int64_t end = NowMs() + 15000;
        while (NowMs() < end && !delivered) {
            const std::int64_t now = NowMs();
            SendOnEnet(host_side.host, host.Tick(now));
            if (!join && host.Code())
                join.emplace(kEnetService, *host.Code());
            if (join) {
                SendOnEnet(join_side.host, join->Tick(now));
                if (const auto path = join->Path(); path && !to_host) {
                    ENetAddress a{htonl(path->ip), path->port};
                    to_host = enet_host_connect(join_side.host, &a, 2, 0);
                    ASSERT_NE(to_host, nullptr);
                }
                ASSERT_NE(join->State(), TRendezvousJoin::TState::FAILED) << join->Failure();
            }
            ENetEvent event;
            while (enet_host_service(host_side.host, &event, 5) > 0) {
                if (event.type == ENET_EVENT_TYPE_CONNECT) {
                    host_connected = true;
                    host_sees = FromEnet(event.peer->address);
                } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                    delivered = event.packet->dataLength == 5 &&
                                std::string(reinterpret_cast<char*>(event.packet->data), 5) == "hello";
                    enet_packet_destroy(event.packet);
                }
            }
            while (enet_host_service(join_side.host, &event, 5) > 0) {
                if (event.type == ENET_EVENT_TYPE_CONNECT) {
                    join_connected = true;
                    enet_peer_send(to_host, 0, enet_packet_create("hello", 5, ENET_PACKET_FLAG_RELIABLE));
                }
            }
        }
        EXPECT_TRUE(host_connected);
        EXPECT_TRUE(join_connected);
        EXPECT_TRUE(delivered);
        ASSERT_TRUE(join && join->Path());
        EXPECT_STREQ(join->PathName(), drop_punches ? "relayed" : "punched");
        // Relayed, the host's ENet sees its peer at the relay.
        if (drop_punches)
            EXPECT_EQ(host_sees, *join->Path());
        else
            EXPECT_EQ(host_sees.ip, kLoopback);
        SendOnEnet(host_side.host, host.Leave());
        enet_host_destroy(join_side.host);
        enet_host_destroy(host_side.host);
        enet_sides.clear();
    }
    const auto [printed, status] = server.Stop();
    EXPECT_EQ(status, 0);
    EXPECT_NE(printed.find("\"relays_opened\": 1,"), std::string::npos) << printed;
    enet_deinitialize();
}
