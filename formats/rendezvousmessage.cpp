/*
 * Converts rendezvous messages to datagrams and back. A datagram is the magic, a version byte, a
 * kind byte and the body. WriteRendezvous takes the kind from the variant's index and lets TWriter
 * write the body; ReadRendezvous checks the header in the same order, then has ReadBody pick the
 * fields by kind. TWriter and ReadBody must agree field for field, and reading failures leave as
 * TRendezvousError.
 */
#include "formats/rendezvousmessage.h"

#include <algorithm>

namespace {

// A message's kind on the wire is its place in TRendezvousMessage, from 1.
constexpr std::size_t kKinds = std::variant_size_v<TRendezvousMessage>;
// The register's padding: as long as a challenge's token.
constexpr std::size_t kRegisterPadding = 8;

void WriteCode(TByteWriter& w, const TInviteCode& code)
{
    w.Text(code.Wire());
}

TInviteCode ReadCode(TByteReader& r)
{
    const std::string text = r.Text(INVITE_CODE_LENGTH, "an invite code");
    try {
        return TInviteCode::FromWire(text);
    } catch (const TInviteCodeError& e) {
        // TInviteCodeError is no TByteError, so ReadRendezvous would not catch it; failing through
        // the reader turns it into an error that it does.
        r.Fail(e.what());
    }
}

// High byte first: port 5000, 0x1388, goes out as 13 88. ReadAddress shifts the bytes back in the
// same order.
void WriteAddress(TByteWriter& w, const TUdpAddress& a)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        w.Byte(static_cast<std::uint8_t>(a.ip >> shift));
    w.Byte(static_cast<std::uint8_t>(a.port >> 8));
    w.Byte(static_cast<std::uint8_t>(a.port));
}

TUdpAddress ReadAddress(TByteReader& r)
{
    TUdpAddress a;
    for (int i = 0; i < 4; ++i)
        a.ip = a.ip << 8 | r.Byte();
    a.port = static_cast<std::uint16_t>(r.Byte() << 8);
    a.port = static_cast<std::uint16_t>(a.port | r.Byte());
    // Tested once both parts are read, so that the message can show the whole address.
    if (a.ip == 0 || a.port == 0)
        r.Fail("an address " + a.ToString() + " no machine has");
    return a;
}

// Sessions, tokens and tickets are keyed hashes the service makes nonzero;
// 0 stands for none (a lookup's token before its challenge).
std::uint64_t ReadNumber(TByteReader& r, const char* name)
{
    const std::uint64_t x = r.Fixed64();
    if (x == 0)
        r.Fail(std::string(name) + " of 0");
    return x;
}

// std::visit picks the overload by the message's type, so an alternative without one does not
// compile. The order of the writes in each overload is the wire format.
struct TWriter {
    TByteWriter& w;
    void operator()(const TRegisterMessage&)
    {
        for (std::size_t i = 0; i < kRegisterPadding; ++i)
            w.Byte(0);
    }
    void operator()(const TChallengeMessage& m) { w.Fixed64(m.token); }
    void operator()(const TProveMessage& m) { w.Fixed64(m.token); }
    void operator()(const TCodeMessage& m)
    {
        WriteCode(w, m.code);
        // ReadBody accepts 100 to 600000 only, so the sender must set the interval: the default of
        // 0 would be refused.
        w.Unsigned(m.keepalive_ms);
    }
    void operator()(const TKeepaliveMessage& m) { WriteCode(w, m.code); }
    void operator()(const TLeaveMessage& m) { WriteCode(w, m.code); }
    void operator()(const TLookupMessage& m)
    {
        WriteCode(w, m.code);
        w.Fixed64(m.token);
    }
    void operator()(const TIntroduceMessage& m)
    {
        WriteAddress(w, m.peer);
        w.Fixed64(m.session);
        w.Fixed64(m.proof);
    }
    void operator()(const TPunchMessage& m) { w.Fixed64(m.session); }
    void operator()(const TPunchAnswerMessage& m) { w.Fixed64(m.session); }
    void operator()(const TRelayRequestMessage& m) { w.Fixed64(m.session); }
    void operator()(const TRelayOfferMessage& m)
    {
        w.Fixed64(m.session);
        w.Unsigned(m.port);
        w.Fixed64(m.ticket);
    }
    void operator()(const TRelayHelloMessage& m)
    {
        w.Fixed64(m.session);
        w.Fixed64(m.ticket);
    }
    void operator()(const TRelayReadyMessage& m)
    {
        w.Fixed64(m.session);
        // ReadBody takes no other values than these two.
        w.Byte(m.both ? 1 : 0);
    }
    void operator()(const TRefusalMessage& m)
    {
        w.Byte(static_cast<std::uint8_t>(m.refusal));
        // A refusal of the version says which one the service speaks: the
        // header's own version byte is the same for all.
        w.Byte(RENDEZVOUS_VERSION);
    }
};

// kind counts from 0 here and follows the order of TRendezvousMessage's alternatives. Inserting an
// alternative in the middle renumbers those after it, both in these cases and on the wire; the
// compiler does not check that they still match.
TRendezvousMessage ReadBody(TByteReader& r, std::size_t kind)
{
    switch (kind) {
    case 0:
        for (std::size_t i = 0; i < kRegisterPadding; ++i)
            if (r.Byte() != 0)
                r.Fail("a register's padding is not zero");
        return TRegisterMessage{};
    case 1:
        return TChallengeMessage{ReadNumber(r, "a token")};
    case 2:
        return TProveMessage{ReadNumber(r, "a token")};
    case 3: {
        TCodeMessage m;
        m.code = ReadCode(r);
        m.keepalive_ms = static_cast<std::uint32_t>(r.Within(100, 600000, "a keepalive's interval in ms"));
        return m;
    }
    case 4:
        return TKeepaliveMessage{ReadCode(r)};
    case 5:
        return TLeaveMessage{ReadCode(r)};
    case 6: {
        TLookupMessage m;
        m.code = ReadCode(r);
        // Not ReadNumber, because a first lookup carries the token 0.
        m.token = r.Fixed64();
        return m;
    }
    case 7: {
        TIntroduceMessage m;
        m.peer = ReadAddress(r);
        m.session = ReadNumber(r, "a session");
        m.proof = ReadNumber(r, "a token");
        return m;
    }
    case 8:
        return TPunchMessage{ReadNumber(r, "a session")};
    case 9:
        return TPunchAnswerMessage{ReadNumber(r, "a session")};
    case 10:
        return TRelayRequestMessage{ReadNumber(r, "a session")};
    case 11: {
        TRelayOfferMessage m;
        m.session = ReadNumber(r, "a session");
        // The range is checked before the cast, which would otherwise cut 65537 down to 1.
        m.port = static_cast<std::uint16_t>(r.Within(1, 65535, "a relay's port"));
        m.ticket = ReadNumber(r, "a ticket");
        return m;
    }
    case 12: {
        TRelayHelloMessage m;
        m.session = ReadNumber(r, "a session");
        m.ticket = ReadNumber(r, "a ticket");
        return m;
    }
    case 13: {
        TRelayReadyMessage m;
        m.session = ReadNumber(r, "a session");
        m.both = r.Within(0, 1, "whether the relay knows both sides") == 1;
        return m;
    }
    // Kind 14, the refusal, is what arrives here, since ReadRendezvous bounds the kind by kKinds.
    // An alternative added at the end needs its own case, or it would be read as a refusal.
    default: {
        TRefusalMessage m;
        // Bounded before the cast so that the result is a named refusal; REFUSAL_COUNT must grow
        // with the enum.
        m.refusal = static_cast<TRefusal>(r.Within(1, REFUSAL_COUNT, "a refusal"));
        // ReadRendezvous has already matched the header's version, so this byte has to repeat it.
        if (r.Byte() != RENDEZVOUS_VERSION)
            r.Fail("a refusal names another version than its own");
        return m;
    }
    }
}

} // namespace

const char* RefusalText(TRefusal refusal)
{
    switch (refusal) {
    case TRefusal::UNKNOWN_CODE:
        return "no host has that invite code (it may have left)";
    case TRefusal::TOO_MANY:
        return "the rendezvous lists as many hosts as it may";
    case TRefusal::BAD_VERSION:
        return "the rendezvous speaks another version";
    case TRefusal::RELAYS_FULL:
        return "every relay of the rendezvous is taken";
    case TRefusal::UNKNOWN_SESSION:
        return "the rendezvous knows no such meeting";
    }
    // Reached only by a value that is none of the enumerators.
    return "a refusal";
}

bool IsRendezvousDatagram(std::span<const std::uint8_t> bytes)
{
    // The length is tested first because std::equal would read past the end of a shorter datagram.
    return bytes.size() >= RENDEZVOUS_MAGIC.size() &&
           std::equal(RENDEZVOUS_MAGIC.begin(), RENDEZVOUS_MAGIC.end(), bytes.begin());
}

std::vector<std::uint8_t> WriteRendezvous(const TRendezvousMessage& message)
{
    TByteWriter w;
    for (const std::uint8_t b : RENDEZVOUS_MAGIC)
        w.Byte(b);
    w.Byte(RENDEZVOUS_VERSION);
    // A register goes out as 1 and a refusal as 15; the reader subtracts the 1 again.
    w.Byte(static_cast<std::uint8_t>(message.index() + 1));
    std::visit(TWriter{w}, message);
    return w.Bytes();
}

TRendezvousMessage ReadRendezvous(std::span<const std::uint8_t> bytes)
{
    try {
        if (bytes.size() > RENDEZVOUS_MAX_DATAGRAM)
            throw TRendezvousError("a rendezvous datagram of " + std::to_string(bytes.size()) +
                                   " bytes, larger than any message");
        if (!IsRendezvousDatagram(bytes))
            throw TRendezvousError("not a rendezvous datagram (its first bytes are not the magic)");
        TByteReader r(bytes.subspan(RENDEZVOUS_MAGIC.size()), "a rendezvous datagram");
        const std::uint8_t version = r.Byte();
        // Tested before the kind and body, whose meaning holds for this version only.
        if (version != RENDEZVOUS_VERSION)
            throw TRendezvousVersionError("a rendezvous datagram of version " + std::to_string(version) +
                                              ", and this program speaks " + std::to_string(RENDEZVOUS_VERSION),
                                          version);
        const auto kind = static_cast<std::size_t>(r.Within(1, kKinds, "a message's kind"));
        TRendezvousMessage m = ReadBody(r, kind - 1);
        // A body that reads well but leaves bytes over is refused too, so a datagram holds exactly
        // one message.
        if (!r.AtEnd())
            r.Fail("bytes follow the message's end");
        return m;
    } catch (const TRendezvousError&) {
        // Must stand before the TByteError handler, which would also match these errors and
        // rebuild them as plain TRendezvousError, losing the version that TRendezvousVersionError
        // carries.
        throw;
    } catch (const TByteError& e) {
        throw TRendezvousError(e.what());
    }
}
