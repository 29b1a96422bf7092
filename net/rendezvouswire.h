#pragma once
// A side of the rendezvous (TRendezvousHost, TRendezvousJoin) on the game's
// own socket: the rendezvous datagrams the socket took out go to the side,
// and what the side answers goes out from the same socket, so that a path
// punched is the game's port.

#include "formats/rendezvousmessage.h"
#include "net/transport.h"
#include "net/udpdatagram.h"

#include <chrono>
#include <cstdint>
#include <vector>

// The milliseconds the sides count their time in.
inline std::int64_t RendezvousNowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The socket keeps rendezvous datagrams for the sides.
inline void InterceptRendezvous(TNetTransport& net)
{
    net.InterceptDatagrams({RENDEZVOUS_MAGIC.begin(), RENDEZVOUS_MAGIC.end()});
}

inline void SendDatagrams(TNetTransport& net, const std::vector<TUdpDatagram>& out)
{
    for (const TUdpDatagram& d : out)
        net.SendDatagram(d.to, d.bytes);
}

// What came for the side since the last time, and what is due now.
template <class TSide>
void ExchangeRendezvous(TNetTransport& net, TSide& side, std::int64_t now_ms)
{
    for (const TDatagram& d : net.TakeDatagrams())
        SendDatagrams(net, side.Receive(now_ms, d.from, d.bytes));
    SendDatagrams(net, side.Tick(now_ms));
}
