// The rendezvous's datagrams and invite codes: each kind comes back as it
// went, and bytes that are not exactly one message are refused with what is
// wrong; codes are read as players type them and nothing else.

#include "formats/rendezvousmessage.h"
#include "net/keyedhash.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

namespace {

// Parsed while the program starts, before any test runs: were Parse to throw here, the whole test
// program would end rather than one test fail.
const TInviteCode kCode = TInviteCode::Parse("K7QF-MXRD");

// One message of each kind at least, with nonzero values wherever the reader refuses zero. The
// lookup comes twice, since its second field may be 0 or not, so sixteen messages cover fifteen
// kinds. A new kind must be added here, or the count of kinds at the end of the round-trip test
// fails.
std::vector<TRendezvousMessage> EveryKind()
{
    return {TRegisterMessage{},
            TChallengeMessage{0x1122334455667788},
            TProveMessage{42},
            TCodeMessage{kCode, 5000},
            TKeepaliveMessage{kCode},
            TLeaveMessage{kCode},
            TLookupMessage{kCode, 0},
            TLookupMessage{kCode, 7},
            TIntroduceMessage{TUdpAddress{0xC0A80102, 40123}, 99, 98},
            TPunchMessage{5},
            TPunchAnswerMessage{6},
            TRelayRequestMessage{7},
            TRelayOfferMessage{8, 40125, 9},
            TRelayHelloMessage{10, 11},
            TRelayReadyMessage{12, true},
            TRefusalMessage{TRefusal::RELAYS_FULL}};
}

// Gives the reader's error text, so that a case can check the reason and not just the refusal.
// Bytes that are read after all fail the test without stopping it, and the empty text returned
// then matches no expected reason. An exception outside the TRendezvousError family escapes to the
// test.
std::string WhyRefused(const std::vector<std::uint8_t>& bytes)
{
    try {
        ReadRendezvous(bytes);
    } catch (const TRendezvousError& e) {
        return e.what();
    }
    ADD_FAILURE() << "read";
    return "";
}

} // namespace

TEST(RendezvousMessageTest, EveryKindComesBackAsItWentAndEveryShorterPrefixIsRefused)
{
    std::set<std::size_t> kinds;
    for (const TRendezvousMessage& m : EveryKind()) {
        const std::vector<std::uint8_t> bytes = WriteRendezvous(m);
        kinds.insert(m.index());
        EXPECT_TRUE(IsRendezvousDatagram(bytes));
        EXPECT_LE(bytes.size(), RENDEZVOUS_MAX_DATAGRAM);
        EXPECT_EQ(ReadRendezvous(bytes), m) << m.index();
        // Cuts run from no bytes at all up to one byte short of the whole.
        for (std::size_t n = 0; n < bytes.size(); ++n)
            EXPECT_THROW(ReadRendezvous(std::span(bytes).first(n)), TRendezvousError) << m.index() << " cut at " << n;
        // Even a zero is refused after the end, so a message has exactly one length.
        std::vector<std::uint8_t> longer = bytes;
        longer.push_back(0);
        EXPECT_NE(WhyRefused(longer).find("follow the message's end"), std::string::npos);
    }
    // The set drops the repeated lookup, so this compares distinct kinds with the variant's
    // alternatives.
    EXPECT_EQ(kinds.size(), std::variant_size_v<TRendezvousMessage>);
}

TEST(RendezvousMessageTest, ARegisterIsAsLongAsTheChallengeItGets)
{
    // The register is padded up to the challenge's size, so the answer to a sender that has proved
    // nothing yet is no larger than what it sent. The challenge has all bits set to take its
    // largest value.
    EXPECT_EQ(WriteRendezvous(TRegisterMessage{}).size(), WriteRendezvous(TChallengeMessage{~0ULL}).size());
}

TEST(RendezvousMessageTest, BadBytesAreRefusedWithWhatIsWrong)
{
    const std::vector<std::uint8_t> good = WriteRendezvous(TRelayOfferMessage{8, 40125, 9});
    // Changes one byte in a copy, so each case built with it has a single thing wrong.
    const auto with = [&](std::size_t at, std::uint8_t value) {
        std::vector<std::uint8_t> b = good;
        b[at] = value;
        return b;
    };
    // The offer after its header: session (8 bytes), port (a varint of 3), ticket.
    struct TCase {
        // Either a patched offer or a message written with a forbidden value: the writer lets
        // zeros through, and it is the reader that refuses them.
        std::vector<std::uint8_t> bytes;
        const char* says;
    } cases[] = {
        {with(0, 0x3E), "not the magic"},
        {with(2, 0xF1), "not the magic"},
        {with(4, 2), "version 2, and this program speaks 1"},
        {with(5, 0), "a message's kind 0"},
        {with(5, 16), "a message's kind 16"},
        {WriteRendezvous(TRelayOfferMessage{0, 40125, 9}), "a session of 0"},
        {WriteRendezvous(TRelayOfferMessage{8, 40125, 0}), "a ticket of 0"},
        {WriteRendezvous(TIntroduceMessage{TUdpAddress{0, 5}, 1, 1}), "an address 0.0.0.0:5"},
        {WriteRendezvous(TIntroduceMessage{TUdpAddress{1, 0}, 1, 1}), "an address 0.0.0.1:0"},
        {WriteRendezvous(TIntroduceMessage{TUdpAddress{1, 1}, 1, 0}), "a token of 0"},
        {std::vector<std::uint8_t>(RENDEZVOUS_MAX_DATAGRAM + 1, 0x3D), "larger than any message"},
    };
    for (const TCase& c : cases)
        EXPECT_NE(WhyRefused(c.bytes).find(c.says), std::string::npos) << c.says << ": " << WhyRefused(c.bytes);
    // A version mismatch has its own exception type that carries the number read, which the text
    // check above does not show.
    try {
        ReadRendezvous(with(4, 2));
        FAIL();
    } catch (const TRendezvousVersionError& e) {
        EXPECT_EQ(e.version, 2);
    }
}

TEST(RendezvousMessageTest, FieldsOutOfRangeAreRefused)
{
    // Builds a keepalive by hand, since TInviteCode could not hold these texts: it keeps the six
    // header bytes (magic, version, kind), then adds a length byte and the characters.
    const auto code_bytes = [](const std::string& text) {
        std::vector<std::uint8_t> b = WriteRendezvous(TKeepaliveMessage{kCode});
        b.resize(6);
        b.push_back(static_cast<std::uint8_t>(text.size()));
        b.insert(b.end(), text.begin(), text.end());
        return b;
    };
    // The good code goes first, to show that the hand-built layout is right and the refusals below
    // come from the text alone.
    EXPECT_NO_THROW(ReadRendezvous(code_bytes("K7QFMXRD")));
    EXPECT_NE(WhyRefused(code_bytes("K7QFMXR")).find("of 7 characters"), std::string::npos);
    EXPECT_NE(WhyRefused(code_bytes("K7QFMXRDA")).find("longer than 8"), std::string::npos);
    // Lower case is accepted from a player's typing but not on the wire, where a code has one
    // spelling.
    EXPECT_NE(WhyRefused(code_bytes("k7QFMXRD")).find("with 'k'"), std::string::npos);
    EXPECT_NE(WhyRefused(code_bytes("K0QFMXRD")).find("with '0'"), std::string::npos);

    std::vector<std::uint8_t> ready = WriteRendezvous(TRelayReadyMessage{1, false});
    ready.back() = 2;
    EXPECT_NE(WhyRefused(ready).find("whether the relay knows both sides 2"), std::string::npos);
    std::vector<std::uint8_t> code = WriteRendezvous(TCodeMessage{kCode, 100});
    code.back() = 99;
    EXPECT_NE(WhyRefused(code).find("interval in ms 99"), std::string::npos);
    // Byte 6 is the first after the header and holds the reason; one past REFUSAL_COUNT gives the
    // 6 in the expected text.
    std::vector<std::uint8_t> refusal = WriteRendezvous(TRefusalMessage{TRefusal::TOO_MANY});
    refusal[6] = REFUSAL_COUNT + 1;
    EXPECT_NE(WhyRefused(refusal).find("a refusal 6"), std::string::npos);
    std::vector<std::uint8_t> padded = WriteRendezvous(TRegisterMessage{});
    padded.back() = 1;
    EXPECT_NE(WhyRefused(padded).find("padding is not zero"), std::string::npos);
}

// ENet begins a datagram with its peer field and, with no flag set there,
// its first command, numbered 1 to 12 in the low four bits.
TEST(RendezvousMessageTest, NoENetDatagramBeginsWithTheMagic)
{
    for (unsigned peer_field = 0; peer_field < 0x10000; ++peer_field) {
        // The game's hosts never compress.
        if (peer_field & 0x4000)
            continue;
        // A sent time, when flagged, moves the first command two bytes on.
        const std::size_t at = peer_field & 0x8000 ? 4 : 2;
        for (unsigned command = 1; command <= 12; ++command) {
            for (unsigned flags : {0x00U, 0x40U, 0x80U, 0xC0U}) {
                // Bytes 2 and 3 start as the magic's own, the worst case: when the peer field
                // equals the magic's first two bytes, only the command byte written below can tell
                // the datagrams apart. With a sent time that byte lands at 4 and leaves them
                // matching, so the magic must not begin with the 0x8000 flag set.
                std::array<std::uint8_t, 8> enet{static_cast<std::uint8_t>(peer_field >> 8),
                                                 static_cast<std::uint8_t>(peer_field), RENDEZVOUS_MAGIC[2],
                                                 RENDEZVOUS_MAGIC[3]};
                // The flags take the top two bits, so command 1 with both is 0xC1. The magic's
                // third byte must therefore not have 1 to 12 in its low four bits.
                enet[at] = static_cast<std::uint8_t>(command | flags);
                ASSERT_FALSE(IsRendezvousDatagram(enet)) << peer_field << " " << command;
            }
        }
    }
}

TEST(InviteCodeTest, ParsesWhatPlayersTypeAndNothingElse)
{
    // Case and spaces do not matter, and the dash may be left out.
    for (const char* typed : {"K7QF-MXRD", "k7qf-mxrd", "K7QFMXRD", " k7q f mxrd ", "K7QF - MXRD"})
        EXPECT_EQ(TInviteCode::Parse(typed).Shown(), "K7QF-MXRD") << typed;
    struct TCase {
        const char* typed;
        const char* says;
    } cases[] = {
        {"K7QF-MXR", "8 characters, not 7"},
        {"K7QF-MXRDD", "8 characters, not 9"},
        {"K7Q-FMXRD", "one dash, between its halves"},
        {"K7QF--MXRD", "one dash"},
        {"K7QF-MXR0", "no '0'"},
        {"K7QF-MXRO", "no 'O'"},
        {"K7QF-MXR1", "no '1'"},
        {"K7QF_MXRD", "no '_'"},
        {"", "8 characters, not 0"},
    };
    // The counts in the expected texts leave out the dash: K7QF-MXR has 7 characters.
    for (const TCase& c : cases) {
        try {
            TInviteCode::Parse(c.typed);
            ADD_FAILURE() << c.typed;
        } catch (const TInviteCodeError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << c.typed << ": " << e.what();
        }
    }
}

TEST(InviteCodeTest, TheAlphabetHasNoLookAlikesAndEveryCharacterIsDrawn)
{
    for (const char c : std::string("0O1IL5S2Z8B6GUV"))
        EXPECT_EQ(INVITE_ALPHABET.find(c), std::string_view::npos) << c;
    std::set<char> seen;
    std::set<std::string> codes;
    // The key is fixed, so each run draws the same 2000 codes and the check that none repeats
    // cannot fail by chance.
    const TKeyedHash hash({1, 2});
    for (std::uint64_t i = 0; i < 2000; ++i) {
        const TInviteCode code = TInviteCode::Draw(hash({i}));
        codes.insert(code.Wire());
        seen.insert(code.Wire().begin(), code.Wire().end());
        EXPECT_EQ(TInviteCode::Parse(code.Shown()), code);
    }
    EXPECT_EQ(seen.size(), INVITE_ALPHABET.size());
    EXPECT_EQ(codes.size(), 2000U);
}

// The reference vectors of SipHash-2-4 under the key 00 01 .. 0f.
TEST(KeyedHashTest, GivesSipHashsReferenceValues)
{
    // The key's bytes are taken as two little-endian words, so 00 to 07 become 0x0706050403020100.
    const TKeyedHash hash({0x0706050403020100ULL, 0x0f0e0d0c0b0a0908ULL});
    EXPECT_EQ(hash({}), 0x726fdb47dd0e0e31ULL);
    // One word hashes as its eight bytes, the reference message 00 to 07; the line above is the
    // empty message.
    EXPECT_EQ(hash({0x0706050403020100ULL}), 0x93f5f5799a932462ULL);
}
