#pragma once
// The rendezvous service's datagrams: how a host behind a router gets an
// invite code and how a friend who has the code reaches it, by punching a
// path through both routers or, when that fails, through a relay.
//
// They travel on the game's own socket beside ENet's datagrams, so they are
// told apart by their first four bytes. ENet begins a datagram with its
// header: a 16-bit peer field whose top two bits flag a sent time and
// compression, then (with neither flag, and without a checksum, as the
// game's hosts are made) its first command, whose low four bits are a
// command from 1 to 12 and two flags in its top bits, the two bits between
// always clear. The magic's first byte has both flags clear and its third
// byte's low four bits are 0, the command none that ENet never sends (and
// the two bits above them set), so no ENet datagram of the game begins
// with it.
//
// Every field is checked on reading; bytes that do not read as one message,
// all of it and nothing after, throw TRendezvousError naming what is wrong.

#include "formats/bytestream.h"
#include "formats/invitecode.h"
#include "formats/udpaddress.h"

#include <array>
#include <cstdint>
#include <span>
#include <variant>
#include <vector>

inline constexpr std::array<std::uint8_t, 4> RENDEZVOUS_MAGIC = {0x3D, 0x5A, 0xF0, 0x52};
inline constexpr std::uint8_t RENDEZVOUS_VERSION = 1;
// Larger than any message: a larger datagram is refused before it is read.
inline constexpr std::size_t RENDEZVOUS_MAX_DATAGRAM = 64;

class TRendezvousError : public TByteError {
public:
    using TByteError::TByteError;
};

// A datagram with the magic and another version: the service answers it
// with a refusal that names its own version.
class TRendezvousVersionError : public TRendezvousError {
public:
    TRendezvousVersionError(const std::string& what, std::uint8_t version) : TRendezvousError(what), version(version) {}
    std::uint8_t version;
};

// A host asks to be listed. It is as long as the challenge it asks for, so
// that the service never answers an address it has not proved with more
// bytes than it got (it is no amplifier).
struct TRegisterMessage {
    auto operator<=>(const TRegisterMessage&) const = default;
};

// The service's answer to a register or a lookup from an address it has
// not proved: a token that only that address gets (a keyed hash of the
// address and the time), to be sent back.
struct TChallengeMessage {
    std::uint64_t token = 0;
    auto operator<=>(const TChallengeMessage&) const = default;
};

// The host sends the token back: its address is its own, and it is listed.
struct TProveMessage {
    std::uint64_t token = 0;
    auto operator<=>(const TProveMessage&) const = default;
};

// The listed host's code, and how often the host must say it is still
// there; also the answer to every keepalive.
struct TCodeMessage {
    TInviteCode code = TInviteCode::Draw(0);
    std::uint32_t keepalive_ms = 0;
    auto operator<=>(const TCodeMessage&) const = default;
};

struct TKeepaliveMessage {
    TInviteCode code = TInviteCode::Draw(0);
    auto operator<=>(const TKeepaliveMessage&) const = default;
};

// The host leaves: its code is forgotten at once.
struct TLeaveMessage {
    TInviteCode code = TInviteCode::Draw(0);
    auto operator<=>(const TLeaveMessage&) const = default;
};

// A friend asks for the host of a code: first with token 0, then with the
// challenge's token, as a host proves its address.
struct TLookupMessage {
    TInviteCode code = TInviteCode::Draw(0);
    std::uint64_t token = 0;
    auto operator<=>(const TLookupMessage&) const = default;
};

// Sent to both sides: the other side's address as the service sees it, the
// number of their meeting, which their punches and the relay carry, and the
// token the receiver proved its address with, so that no one who sends in
// the service's name can have it punch at an address of their choosing.
struct TIntroduceMessage {
    TUdpAddress peer;
    std::uint64_t session = 0;
    std::uint64_t proof = 0;
    auto operator<=>(const TIntroduceMessage&) const = default;
};

// Each side sends punches to the other's address from its game socket for
// a while; each answers every punch it hears. A side that hears an answer
// knows that the path is open both ways.
struct TPunchMessage {
    std::uint64_t session = 0;
    auto operator<=>(const TPunchMessage&) const = default;
};

struct TPunchAnswerMessage {
    std::uint64_t session = 0;
    auto operator<=>(const TPunchAnswerMessage&) const = default;
};

// The friend found no path: it asks for a relay.
struct TRelayRequestMessage {
    std::uint64_t session = 0;
    auto operator<=>(const TRelayRequestMessage&) const = default;
};

// Sent to both sides: the relay's port on the service's address, and the
// ticket the receiver shows there.
struct TRelayOfferMessage {
    std::uint64_t session = 0;
    std::uint16_t port = 0;
    std::uint64_t ticket = 0;
    auto operator<=>(const TRelayOfferMessage&) const = default;
};

// A side shows its ticket at the relay's port from its game socket, so that
// the relay learns the address that socket has towards it.
struct TRelayHelloMessage {
    std::uint64_t session = 0;
    std::uint64_t ticket = 0;
    auto operator<=>(const TRelayHelloMessage&) const = default;
};

// The relay's answer to a hello: it knows the sender, and whether it knows
// the other side too (from then on it forwards between them).
struct TRelayReadyMessage {
    std::uint64_t session = 0;
    bool both = false;
    auto operator<=>(const TRelayReadyMessage&) const = default;
};

enum class TRefusal : std::uint8_t {
    UNKNOWN_CODE = 1,      // no host is listed with the code
    TOO_MANY = 2,          // the service lists as many hosts, or this address as many, as it may
    BAD_VERSION = 3,       // the service speaks the version the refusal carries
    RELAYS_FULL = 4,       // every relay is taken
    UNKNOWN_SESSION = 5,   // no meeting of that number, or not of the sender
};
inline constexpr std::uint8_t REFUSAL_COUNT = 5;
const char* RefusalText(TRefusal refusal);

struct TRefusalMessage {
    TRefusal refusal = TRefusal::UNKNOWN_CODE;
    auto operator<=>(const TRefusalMessage&) const = default;
};

using TRendezvousMessage =
    std::variant<TRegisterMessage, TChallengeMessage, TProveMessage, TCodeMessage, TKeepaliveMessage, TLeaveMessage,
                 TLookupMessage, TIntroduceMessage, TPunchMessage, TPunchAnswerMessage, TRelayRequestMessage,
                 TRelayOfferMessage, TRelayHelloMessage, TRelayReadyMessage, TRefusalMessage>;

// Whether a datagram on a game socket is the rendezvous's (it begins with
// the magic) rather than ENet's.
bool IsRendezvousDatagram(std::span<const std::uint8_t> bytes);
std::vector<std::uint8_t> WriteRendezvous(const TRendezvousMessage& message);
// Throws TRendezvousError (TRendezvousVersionError for another version).
TRendezvousMessage ReadRendezvous(std::span<const std::uint8_t> bytes);
