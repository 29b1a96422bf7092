/*
 * Registers the host with a rendezvous when one is given, and names the path a packet came by from
 * its sender's address. Without a rendezvous the pointer stays null: Pump and Leave do nothing,
 * there is no invite or failure text, and PathOf goes by the address and the router's port alone.
 */
#include "net/hostreach.h"

#include "net/rendezvouswire.h"
#include "net/transport.h"

THostReach::THostReach(TNetTransport& n, const std::optional<THostAndPort>& via, const std::atomic<bool>* opened)
    : net(n), port_opened(opened)
{
    if (!via)
        return;
    rendezvous = std::make_unique<TRendezvousHost>(TNetTransport::Find(via->host, via->port));
    InterceptRendezvous(net);
}

THostReach::~THostReach()
{
    // This can still send, so the transport must outlive this object.
    Leave();
}

void THostReach::Pump()
{
    if (rendezvous)
        ExchangeRendezvous(net, *rendezvous, RendezvousNowMs());
}

void THostReach::Leave()
{
    if (rendezvous && rendezvous->State() != TRendezvousHost::TState::LEFT)
        SendDatagrams(net, rendezvous->Leave());
}

std::optional<std::string> THostReach::Invite() const
{
    // A code alone is not enough: it is shown only while the state is LISTED.
    if (!rendezvous || !rendezvous->Code() || rendezvous->State() != TRendezvousHost::TState::LISTED)
        return std::nullopt;
    return rendezvous->Code()->Shown();
}

std::string THostReach::Failure() const
{
    return rendezvous && rendezvous->State() == TRendezvousHost::TState::FAILED ? rendezvous->Failure() : "";
}

TNetPath THostReach::PathOf(const TUdpAddress& from) const
{
    if (rendezvous)
        for (const TRendezvousHost::TGuest& g : rendezvous->Guests()) {
            if (g.relay && *g.relay == from)
                return TNetPath::RELAYED;
            // The friend's own address as the rendezvous saw it, or the
            // one its answer came from (a router may map afresh).
            if ((g.punched && *g.punched == from) || g.introduced == from)
                return TNetPath::PUNCHED;
        }
    // A machine of the host's own home comes straight, whatever the router.
    const bool home = from.ip >> 24 == 10 || from.ip >> 24 == 127 || (from.ip >> 20) == 0xAC1 ||
                      (from.ip >> 16) == 0xC0A8;
    // The first octet is the highest byte of ip, so 0xAC1 covers 172.16 to 172.31. The pointer may
    // be null and is tested before the load.
    return !home && port_opened && port_opened->load() ? TNetPath::ROUTER : TNetPath::DIRECT;
}
