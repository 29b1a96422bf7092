#pragma once
// A datagram to send: where to, from which of the sender's ports (the
// rendezvous service answers from the port it was reached on, its own or a
// relay's; a game's machine has one socket, and leaves it 0), and its bytes.

#include "formats/udpaddress.h"

#include <cstdint>
#include <vector>

struct TUdpDatagram {
    TUdpAddress to;
    std::uint16_t local_port = 0;
    std::vector<std::uint8_t> bytes;
};
