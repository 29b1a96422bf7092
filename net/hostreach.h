#pragma once
// How friends reach a host beyond its home: through the invite code a
// rendezvous gives it (registered, kept alive and left from the game's own
// socket, with the punches and relays of each friend it introduces), and
// through the port its router opened when asked. It tells the path each
// machine's packets came by.

#include "formats/udpaddress.h"
#include "net/netaddress.h"
#include "net/netpath.h"
#include "net/rendezvoushost.h"

#include <atomic>
#include <memory>
#include <optional>
#include <string>

class TNetTransport;

class THostReach {
public:
    // via: the rendezvous to register with, if any; port_opened: set while
    // the router forwards the host's port (by whoever asked it), if any.
    // Throws TNetError when the rendezvous cannot be found.
    THostReach(TNetTransport& net, const std::optional<THostAndPort>& via, const std::atomic<bool>* port_opened);
    ~THostReach();
    THostReach(const THostReach&) = delete;
    THostReach& operator=(const THostReach&) = delete;

    // What came from the rendezvous and the friends' punches, and what is
    // due to them now.
    void Pump();
    // Leaves the rendezvous: the code is no more.
    void Leave();

    // The invite code, once the rendezvous gave one ("K7QF-MXRD").
    std::optional<std::string> Invite() const;
    // Why the rendezvous gave none, when it will not ("" otherwise).
    std::string Failure() const;
    TNetPath PathOf(const TUdpAddress& from) const;

private:
    TNetTransport& net;
    std::unique_ptr<TRendezvousHost> rendezvous;
    const std::atomic<bool>* port_opened;
};
