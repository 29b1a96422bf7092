// zozo_rendezvous_flood: what a hostile internet throws at a rendezvous,
// bounded, for the tests: from each of the source addresses given (which
// must be this machine's), registrations, proofs of made-up tokens,
// lookups of made-up codes, datagrams with the magic that do not read, and
// plain garbage, each round once from every address.
//
//   zozo_rendezvous_flood SERVICE_ADDRESS PORT ROUNDS SOURCE...
//
// Prints how many datagrams it sent. Exit status 2 for bad usage.

#include "formats/rendezvousmessage.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

int Usage()
{
    std::fprintf(stderr, "usage: zozo_rendezvous_flood SERVICE_ADDRESS PORT ROUNDS SOURCE...\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 5)
        return Usage();
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(static_cast<std::uint16_t>(std::atoi(argv[2])));
    const int rounds = std::atoi(argv[3]);
    if (inet_pton(AF_INET, argv[1], &to.sin_addr) != 1 || to.sin_port == 0 || rounds < 1)
        return Usage();
    std::vector<int> sockets;
    for (int i = 4; i < argc; ++i) {
        sockaddr_in from{};
        from.sin_family = AF_INET;
        if (inet_pton(AF_INET, argv[i], &from.sin_addr) != 1)
            return Usage();
        const int s = socket(AF_INET, SOCK_DGRAM, 0);
        if (s < 0 || bind(s, reinterpret_cast<const sockaddr*>(&from), sizeof from) != 0) {
            std::perror(argv[i]);
            return 2;
        }
        sockets.push_back(s);
    }
    // A fixed stream of made-up numbers: the flood is the same every run.
    std::uint64_t x = 0x9E3779B97F4A7C15ULL;
    const auto next = [&x] {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        return x;
    };
    std::vector<std::vector<std::uint8_t>> kinds;
    long sent = 0;
    for (int round = 0; round < rounds; ++round)
        for (const int s : sockets) {
            kinds = {WriteRendezvous(TRegisterMessage{}), WriteRendezvous(TProveMessage{next()}),
                     WriteRendezvous(TLookupMessage{TInviteCode::Draw(next()), next()})};
            std::vector<std::uint8_t> broken(RENDEZVOUS_MAGIC.begin(), RENDEZVOUS_MAGIC.end());
            broken.push_back(RENDEZVOUS_VERSION);
            for (int i = 0; i < 12; ++i)
                broken.push_back(static_cast<std::uint8_t>(next()));
            kinds.push_back(broken);
            std::vector<std::uint8_t> garbage(40);
            for (std::uint8_t& b : garbage)
                b = static_cast<std::uint8_t>(next());
            kinds.push_back(garbage);
            for (const std::vector<std::uint8_t>& d : kinds)
                if (sendto(s, d.data(), d.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to) > 0)
                    ++sent;
        }
    for (const int s : sockets)
        close(s);
    std::printf("%ld\n", sent);
    return 0;
}
