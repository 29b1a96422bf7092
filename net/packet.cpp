/*
 * Turns packets into bytes and back. WritePacket puts down the marks and the protocol, then has
 * TWriter add the type and the fields; ReadPacket checks that same start and hands the rest to
 * Read, which switches on the type. The two sides share no description of the layout, so a field
 * added, moved or resized in TWriter must change in the same way in Read. A failed check in Read
 * ends in ReadPacket as an empty result with a reason, so callers see a whole packet or none.
 */
#include "net/packet.h"

#include "formats/replayheader.h"
#include "net/packetfields.h"

#include <functional>

namespace {

// These numbers travel in the packets, so changing one changes the protocol. They are spelled out
// here and do not depend on the order of TPacket's alternatives.
enum TPacketType : std::uint8_t { HELLO = 1, WELCOME = 2, START = 3, INPUT = 4, TICKS = 5, HASH = 6, STATUS = 7, DESYNC = 8, LOBBY = 9, GO = 10, DELAY = 11,
                                     OWN_FIGURES = 12, FIGURES = 13 };

// std::visit picks the overload for the packet held, so a new alternative in TPacket does not
// compile until it has one here. It writes through a reference, so the bytes land in the caller's
// writer.
struct TWriter {
    TByteWriter& w;
    void operator()(const THelloPacket& p)
    {
        w.Byte(HELLO);
        w.Text(p.build);
        w.Unsigned(p.players.size());
        for (const TPlayerData& player : p.players)
            WritePlayer(w, player);
        w.Text(p.password);
    }
    void operator()(const TWelcomePacket& p)
    {
        w.Byte(WELCOME);
        w.Byte(p.seats);
        w.Text(p.refused);
    }
    void operator()(const TStartPacket& p)
    {
        w.Byte(START);
        w.Byte(p.game);
        w.Unsigned(static_cast<std::uint64_t>(p.input_delay));
        w.Unsigned(static_cast<std::uint64_t>(p.tick_limit));
        WriteHeader(p.header, w);
    }
    void operator()(const TInputPacket& p)
    {
        w.Byte(INPUT);
        w.Byte(p.game);
        w.Unsigned(static_cast<std::uint64_t>(p.first));
        w.Byte(p.seats);
        // Signed, because -1 stands for a machine that has no whole tick yet.
        w.Signed(p.confirmed);
        w.Unsigned(p.ticks.size());
        // Goes seat by seat, so that each run covers one player's successive ticks. With seats
        // 0b0101 and three ticks, seat 0's three inputs go first, then seat 2's three; seats 1 and
        // 3 take no bytes.
        for (std::size_t s = 0; s < FRAME_SEATS; ++s)
            if (p.seats >> s & 1U)
                WriteRuns<TPlayerInput>(w, p.ticks.size(), [&](std::size_t t) { return p.ticks[t][s]; },
                                        [&](const TPlayerInput& in) { WriteInput(w, in); });
    }
    void operator()(const TTicksPacket& p)
    {
        w.Byte(TICKS);
        w.Byte(p.game);
        w.Unsigned(static_cast<std::uint64_t>(p.first));
        w.Unsigned(static_cast<std::uint64_t>(p.yours));
        w.Unsigned(p.frames.size());
        // Frames carry every seat, so no seat mask is sent; the commands follow the seats' inputs
        // as a sequence of their own.
        for (std::size_t s = 0; s < FRAME_SEATS; ++s)
            WriteRuns<TPlayerInput>(w, p.frames.size(), [&](std::size_t t) { return p.frames[t].players[s]; },
                                    [&](const TPlayerInput& in) { WriteInput(w, in); });
        WriteRuns<std::uint8_t>(w, p.frames.size(), [&](std::size_t t) { return p.frames[t].commands; },
                                [&](std::uint8_t c) { w.Byte(c); });
    }
    void operator()(const THashPacket& p)
    {
        w.Byte(HASH);
        w.Byte(p.game);
        w.Unsigned(static_cast<std::uint64_t>(p.tick));
        w.Fixed64(p.hash);
    }
    void operator()(const TStatusPacket& p)
    {
        w.Byte(STATUS);
        w.Byte(p.waiting);
        w.Byte(p.computer);
    }
    void operator()(const TDesyncPacket& p)
    {
        w.Byte(DESYNC);
        w.Unsigned(static_cast<std::uint64_t>(p.tick));
        w.Unsigned(p.parts.size());
        for (std::uint64_t part : p.parts)
            w.Fixed64(part);
    }
    void operator()(const TLobbyPacket& p)
    {
        w.Byte(LOBBY);
        // The mask must go before the seats: the reader learns from it which seats have a player
        // and a machine following.
        w.Byte(p.taken);
        for (std::int32_t s = 0; s < FRAME_SEATS; ++s)
            if (p.taken >> s & 1U) {
                WritePlayer(w, p.players[static_cast<std::size_t>(s)]);
                w.Byte(p.machine_of_seat[static_cast<std::size_t>(s)]);
            }
        w.Unsigned(p.machines.size());
        for (const TLobbyMachine& m : p.machines) {
            w.Unsigned(m.round_trip_ms);
            w.Byte(static_cast<std::uint8_t>(m.path));
        }
        w.Byte(p.you);
    }
    void operator()(const TGoPacket&) { w.Byte(GO); }
    void operator()(const TOwnFiguresPacket& p)
    {
        w.Byte(OWN_FIGURES);
        w.Byte(p.game);
        WriteFigures(w, p.figures);
    }
    void operator()(const TFiguresPacket& p)
    {
        w.Byte(FIGURES);
        w.Byte(p.game);
        w.Unsigned(p.machines.size());
        for (const TMachineFigures& m : p.machines) {
            w.Byte(m.seats);
            w.Unsigned(m.round_trip_ms);
            WriteFigures(w, m.figures);
        }
    }
    void operator()(const TDelayPacket& p)
    {
        w.Byte(DELAY);
        w.Byte(p.game);
        w.Unsigned(static_cast<std::uint64_t>(p.tick));
        w.Unsigned(static_cast<std::uint64_t>(p.input_delay));
    }
};

// Reads a seat mask and refuses bits past the last seat: with four seats 0x0F passes and 0x10 does
// not. Later loops look only at the seats that exist, so a stray bit would otherwise go unnoticed.
std::uint8_t Seats(TByteReader& r, const char* what)
{
    const std::uint8_t seats = r.Byte();
    if (seats >> FRAME_SEATS)
        r.Fail(std::string(what) + " names seats the game does not have");
    return seats;
}

// Takes the type byte, then the fields in the order TWriter wrote them. Counts are checked against
// their limits before anything is resized or looped over, so a few bytes cannot ask for a huge
// packet.
TPacket Read(TByteReader& r)
{
    switch (r.Byte()) {
    case HELLO: {
        THelloPacket p;
        p.build = r.Text(NET_MAX_NAME * 4, "the build");
        const std::int64_t players = r.Within(0, FRAME_SEATS, "the players a machine brings");
        for (std::int64_t i = 0; i < players; ++i)
            p.players.push_back(ReadPlayer(r));
        p.password = r.Text(NET_MAX_NAME, "the password");
        return p;
    }
    case WELCOME: {
        TWelcomePacket p;
        p.seats = Seats(r, "a welcome");
        p.refused = r.Text(NET_MAX_NAME * 4, "the reason");
        return p;
    }
    case DELAY: {
        TDelayPacket p;
        p.game = r.Byte();
        p.tick = static_cast<std::int32_t>(r.Within(0, PACKET_MAX_TICK, "the tick of the new delay"));
        p.input_delay = static_cast<std::int32_t>(r.Within(1, NET_MAX_DELAY, "the input delay"));
        return p;
    }
    case START: {
        TStartPacket p;
        p.game = r.Byte();
        // A delay of 0, which is TStartPacket's default, does not read: the sender has to set one.
        p.input_delay = static_cast<std::int32_t>(r.Within(1, NET_MAX_DELAY, "the input delay"));
        p.tick_limit = static_cast<std::int32_t>(r.Within(0, PACKET_MAX_TICK, "the tick limit"));
        p.header = ReadHeader(r);
        return p;
    }
    case INPUT: {
        TInputPacket p;
        p.game = r.Byte();
        p.first = static_cast<std::int32_t>(r.Within(0, PACKET_MAX_TICK, "the first tick"));
        p.seats = r.Byte();
        if (p.seats >> FRAME_SEATS)
            r.Fail("inputs for seats the game does not have");
        const std::int64_t confirmed = r.Signed();
        // Compared while still 64 bits wide, so that the cast below cannot wrap a large number
        // into a valid tick.
        if (confirmed < -1 || confirmed > PACKET_MAX_TICK)
            r.Fail("the confirmed tick is out of the game");
        p.confirmed = static_cast<std::int32_t>(confirmed);
        // A machine that watches only confirms: no seats, no ticks.
        const std::int64_t count = r.Within(p.seats ? 1 : 0, NET_MAX_TICKS, "the ticks of a packet");
        // Together with the lower bound above, this makes ticks empty exactly when no seat is
        // named.
        if (p.seats == 0 && count != 0)
            r.Fail("inputs for seats the game does not have");
        // Entries of seats outside the mask keep their default input, as nothing below fills them.
        p.ticks.resize(static_cast<std::size_t>(count));
        for (std::size_t s = 0; s < FRAME_SEATS; ++s)
            if (p.seats >> s & 1U)
                ReadRuns<TPlayerInput>(r, p.ticks.size(), [&](std::size_t t) -> TPlayerInput& { return p.ticks[t][s]; },
                                       [&] { return ReadInput(r); });
        return p;
    }
    case TICKS: {
        TTicksPacket p;
        p.game = r.Byte();
        p.first = static_cast<std::int32_t>(r.Within(0, PACKET_MAX_TICK, "the first tick"));
        p.yours = static_cast<std::int32_t>(r.Within(0, PACKET_MAX_TICK, "the tick the host lacks"));
        // Zero frames are allowed: such a packet still tells the receiver, in yours, which inputs
        // the host lacks.
        const std::int64_t count = r.Within(0, NET_MAX_TICKS, "the ticks of a packet");
        p.frames.resize(static_cast<std::size_t>(count));
        for (std::size_t s = 0; s < FRAME_SEATS; ++s)
            ReadRuns<TPlayerInput>(r, p.frames.size(), [&](std::size_t t) -> TPlayerInput& { return p.frames[t].players[s]; },
                                   [&] { return ReadInput(r); });
        ReadRuns<std::uint8_t>(r, p.frames.size(), [&](std::size_t t) -> std::uint8_t& { return p.frames[t].commands; },
                               [&] {
                                   const std::uint8_t c = r.Byte();
                                   // A bit other than pause and resume is refused; both together
                                   // pass.
                                   if (c & ~(COMMAND_PAUSE | COMMAND_RESUME))
                                       r.Fail("a frame holds commands the game does not know");
                                   return c;
                               });
        return p;
    }
    case HASH: {
        THashPacket p;
        p.game = r.Byte();
        p.tick = static_cast<std::int32_t>(r.Within(0, PACKET_MAX_TICK, "the hash's tick"));
        p.hash = r.Fixed64();
        return p;
    }
    case STATUS: {
        TStatusPacket p;
        p.waiting = Seats(r, "the seats waited for");
        p.computer = Seats(r, "the seats the computer plays");
        return p;
    }
    case DESYNC: {
        TDesyncPacket p;
        p.tick = static_cast<std::int32_t>(r.Within(0, PACKET_MAX_TICK, "the tick out of step"));
        // At least one part is required, so a desync packet with none is dropped.
        const std::int64_t parts = r.Within(1, NET_MAX_PARTS, "the state's parts");
        for (std::int64_t i = 0; i < parts; ++i)
            p.parts.push_back(r.Fixed64());
        return p;
    }
    case LOBBY: {
        TLobbyPacket p;
        p.taken = Seats(r, "the lobby");
        // The seats come before the number of machines, so here a seat's machine can only be held
        // to the highest index any lobby allows; the loop at the end holds it to this lobby's
        // count. With three machines, a seat naming machine 5 passes here and fails there.
        const std::int64_t machines_most = NET_MAX_MACHINES - 1;
        for (std::int32_t s = 0; s < FRAME_SEATS; ++s)
            if (p.taken >> s & 1U) {
                p.players[static_cast<std::size_t>(s)] = ReadPlayer(r);
                p.machine_of_seat[static_cast<std::size_t>(s)] =
                    static_cast<std::uint8_t>(r.Within(0, machines_most, "a seat's machine"));
            }
        const std::int64_t machines = r.Within(1, NET_MAX_MACHINES, "the machines in the lobby");
        for (std::int64_t i = 0; i < machines; ++i) {
            TLobbyMachine m;
            m.round_trip_ms = static_cast<std::uint16_t>(r.Within(0, 65535, "a round trip"));
            // The range check keeps the cast to a named path, so NET_PATH_LAST must move when a
            // path is added at the end.
            m.path = static_cast<TNetPath>(r.Within(0, static_cast<std::int64_t>(NET_PATH_LAST), "a machine's path"));
            p.machines.push_back(m);
        }
        // The lobby has at least one machine by now, so this range is not empty.
        p.you = static_cast<std::uint8_t>(r.Within(0, machines - 1, "the receiving machine"));
        for (std::int32_t s = 0; s < FRAME_SEATS; ++s)
            if ((p.taken >> s & 1U) && p.machine_of_seat[static_cast<std::size_t>(s)] >= machines)
                r.Fail("a seat's machine is not in the lobby");
        return p;
    }
    case GO:
        return TGoPacket{};
    case OWN_FIGURES: {
        TOwnFiguresPacket p;
        p.game = r.Byte();
        p.figures = ReadFigures(r);
        return p;
    }
    case FIGURES: {
        TFiguresPacket p;
        p.game = r.Byte();
        const std::int64_t machines = r.Within(0, NET_MAX_MACHINES, "the machines of a game");
        // Gathers the seats of the machines read so far. A machine with 0b0011 followed by one
        // with 0b0110 fails, as both claim seat 1; machines that watch have 0 and never clash.
        std::uint8_t seats_taken = 0;
        for (std::int64_t i = 0; i < machines; ++i) {
            TMachineFigures m;
            m.seats = Seats(r, "a machine's seats");
            if (m.seats & seats_taken)
                r.Fail("two machines play one seat");
            seats_taken |= m.seats;
            m.round_trip_ms = static_cast<std::uint16_t>(r.Within(0, 65535, "a round trip"));
            m.figures = ReadFigures(r);
            p.machines.push_back(m);
        }
        return p;
    }
    default:
        // No return follows, so this relies on Fail leaving by an exception.
        r.Fail("a packet of an unknown kind");
    }
}

} // namespace

// Gives indices into lobby.machines, in ascending order.
std::vector<std::size_t> WatchingMachines(const TLobbyPacket& lobby)
{
    std::vector<std::size_t> watching;
    for (std::size_t m = 0; m < lobby.machines.size(); ++m) {
        bool plays = false;
        // The test of taken matters: an empty seat's machine_of_seat is 0 by default and would
        // make machine 0 look like a player. With two machines and only seat 0 taken, by machine
        // 1, the result is machine 0.
        for (std::size_t s = 0; s < lobby.machine_of_seat.size(); ++s)
            plays |= (lobby.taken >> s & 1U) && lobby.machine_of_seat[s] == m;
        if (!plays)
            watching.push_back(m);
    }
    return watching;
}

std::vector<std::uint8_t> WritePacket(const TPacket& packet)
{
    TByteWriter w;
    w.Byte('Z');
    w.Byte('N');
    w.Byte(NET_PROTOCOL);
    std::visit(TWriter{w}, packet);
    return w.Bytes();
}

// why_not may be null, and is written only when the packet is dropped; after a success it still
// holds what it held before.
std::optional<TPacket> ReadPacket(std::span<const std::uint8_t> bytes, std::string* why_not)
{
    const auto drop = [why_not](const std::string& why) -> std::optional<TPacket> {
        if (why_not)
            *why_not = why;
        return std::nullopt;
    };
    if (bytes.size() > NET_MAX_PACKET)
        return drop("a packet of " + std::to_string(bytes.size()) + " bytes is larger than any the game sends");
    // Four bytes are the two marks, the protocol and the type. The length is tested first, so the
    // indexing here and below stays inside the span.
    if (bytes.size() < 4 || bytes[0] != 'Z' || bytes[1] != 'N')
        return drop("not a packet of the game");
    // Checked before any field is read, since another protocol may lay its fields out differently.
    if (bytes[2] != NET_PROTOCOL)
        return drop("a packet of protocol " + std::to_string(bytes[2]) + ", and this game speaks " +
                    std::to_string(NET_PROTOCOL));
    // Skips the marks and the protocol, so that Read starts at the type byte.
    TByteReader r(bytes.subspan(3), "a packet");
    try {
        TPacket p = Read(r);
        // Bytes left over mean that the sender's layout differs from Read's, even if every field
        // passed its check.
        if (!r.AtEnd())
            r.Fail("bytes follow the packet's end");
        return p;
    } catch (const TByteError& e) {
        return drop(e.what());
    }
}
