// The rendezvous server over UDP on loopback, inside a network namespace of
// the test's own (tests/net/in-netns): a host and a friend, each on a UDP
// socket of its own as a game's would be, find each other by the code, by
// a punched path and, when the test drops their punches as a router would,
// through a relay that carries datagrams both ways. The server then prints
// what it counted.

#include "net/rendezvoushost.h"
#include "net/rendezvousjoin.h"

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
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t kLoopback = 0x7F000001;
constexpr std::uint16_t kPort = 40300;
constexpr TUdpAddress kService{kLoopback, kPort};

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
    TServer()
    {
        const char* program = std::getenv("ZOZO_SERVER");
        EXPECT_NE(program, nullptr) << "ZOZO_SERVER names the server";
        int fds[2];
        EXPECT_EQ(pipe(fds), 0);
        pid = fork();
        if (pid == 0) {
            dup2(fds[1], 1);
            close(fds[0]);
            execl(program, program, "--rendezvous", "--port", std::to_string(kPort).c_str(), "--relays", "2",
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
