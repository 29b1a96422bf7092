#include "net/packet.h"

#include "replays/replayheader.h"

namespace {

enum TPacketType : std::uint8_t { HELLO = 1, WELCOME = 2, START = 3, INPUT = 4, TICKS = 5, HASH = 6 };

// Ticks a game may reach: four hours, as a replay.
constexpr std::int64_t kMaxTick = REPLAY_MAX_TICKS;

void WriteInput(TByteWriter& w, const TPlayerInput& in)
{
    w.Byte(in.held);
    w.Byte(in.fire_presses);
    w.Byte(in.weapon_presses);
}

TPlayerInput ReadInput(TByteReader& r)
{
    TPlayerInput in;
    in.held = r.Byte();
    if (in.held >> ACTION_COUNT)
        r.Fail("an input holds actions a player does not have");
    in.fire_presses = r.Byte();
    in.weapon_presses = r.Byte();
    return in;
}

void WritePlayer(TByteWriter& w, const TPlayerData& p)
{
    w.Text(p.name);
    w.Signed(p.strength);
    w.Signed(p.agility);
    w.Signed(p.color);
}

std::int32_t Int32(TByteReader& r, const char* name)
{
    const std::int64_t x = r.Signed();
    if (x < INT32_MIN || x > INT32_MAX)
        r.Fail(std::string(name) + " is beyond 32 bits");
    return static_cast<std::int32_t>(x);
}

TPlayerData ReadPlayer(TByteReader& r)
{
    TPlayerData p;
    p.name = r.Text(NET_MAX_NAME, "a name");
    p.strength = Int32(r, "a speed up");
    p.agility = Int32(r, "a handling");
    p.color = Int32(r, "a colour");
    return p;
}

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
        w.Unsigned(static_cast<std::uint64_t>(p.input_delay));
        WriteHeader(p.header, w);
    }
    void operator()(const TInputPacket& p)
    {
        w.Byte(INPUT);
        w.Unsigned(static_cast<std::uint64_t>(p.first));
        w.Byte(p.seats);
        w.Signed(p.confirmed);
        w.Unsigned(p.ticks.size());
        for (const auto& tick : p.ticks)
            for (std::int32_t s = 0; s < FRAME_SEATS; ++s)
                if (p.seats >> s & 1U)
                    WriteInput(w, tick[s]);
    }
    void operator()(const TTicksPacket& p)
    {
        w.Byte(TICKS);
        w.Unsigned(static_cast<std::uint64_t>(p.first));
        w.Unsigned(p.frames.size());
        for (const TInputFrame& f : p.frames) {
            for (const TPlayerInput& in : f.players)
                WriteInput(w, in);
            w.Byte(f.commands);
        }
    }
    void operator()(const THashPacket& p)
    {
        w.Byte(HASH);
        w.Unsigned(static_cast<std::uint64_t>(p.tick));
        w.Fixed64(p.hash);
    }
};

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
        p.seats = r.Byte();
        if (p.seats >> FRAME_SEATS)
            r.Fail("a welcome gives seats the game does not have");
        p.refused = r.Text(NET_MAX_NAME * 4, "the reason");
        return p;
    }
    case START: {
        TStartPacket p;
        p.input_delay = static_cast<std::int32_t>(r.Within(1, NET_MAX_DELAY, "the input delay"));
        p.header = ReadHeader(r);
        return p;
    }
    case INPUT: {
        TInputPacket p;
        p.first = static_cast<std::int32_t>(r.Within(0, kMaxTick, "the first tick"));
        p.seats = r.Byte();
        if (p.seats == 0 || p.seats >> FRAME_SEATS)
            r.Fail("inputs for seats the game does not have");
        const std::int64_t confirmed = r.Signed();
        if (confirmed < -1 || confirmed > kMaxTick)
            r.Fail("the confirmed tick is out of the game");
        p.confirmed = static_cast<std::int32_t>(confirmed);
        const std::int64_t count = r.Within(1, NET_MAX_TICKS, "the ticks of a packet");
        for (std::int64_t t = 0; t < count; ++t) {
            std::array<TPlayerInput, 4> tick{};
            for (std::int32_t s = 0; s < FRAME_SEATS; ++s)
                if (p.seats >> s & 1U)
                    tick[s] = ReadInput(r);
            p.ticks.push_back(tick);
        }
        return p;
    }
    case TICKS: {
        TTicksPacket p;
        p.first = static_cast<std::int32_t>(r.Within(0, kMaxTick, "the first tick"));
        const std::int64_t count = r.Within(1, NET_MAX_TICKS, "the ticks of a packet");
        for (std::int64_t t = 0; t < count; ++t) {
            TInputFrame f;
            for (TPlayerInput& in : f.players)
                in = ReadInput(r);
            f.commands = r.Byte();
            if (f.commands & ~(COMMAND_PAUSE | COMMAND_RESUME))
                r.Fail("a frame holds commands the game does not know");
            p.frames.push_back(f);
        }
        return p;
    }
    case HASH: {
        THashPacket p;
        p.tick = static_cast<std::int32_t>(r.Within(0, kMaxTick, "the hash's tick"));
        p.hash = r.Fixed64();
        return p;
    }
    default:
        r.Fail("a packet of an unknown kind");
    }
}

} // namespace

std::vector<std::uint8_t> WritePacket(const TPacket& packet)
{
    TByteWriter w;
    w.Byte('Z');
    w.Byte('N');
    w.Byte(NET_PROTOCOL);
    std::visit(TWriter{w}, packet);
    return w.Bytes();
}

std::optional<TPacket> ReadPacket(std::span<const std::uint8_t> bytes, std::string* why_not)
{
    const auto drop = [why_not](const std::string& why) -> std::optional<TPacket> {
        if (why_not)
            *why_not = why;
        return std::nullopt;
    };
    if (bytes.size() > NET_MAX_PACKET)
        return drop("a packet of " + std::to_string(bytes.size()) + " bytes is larger than any the game sends");
    if (bytes.size() < 4 || bytes[0] != 'Z' || bytes[1] != 'N')
        return drop("not a packet of the game");
    if (bytes[2] != NET_PROTOCOL)
        return drop("a packet of protocol " + std::to_string(bytes[2]) + ", and this game speaks " +
                    std::to_string(NET_PROTOCOL));
    TByteReader r(bytes.subspan(3), "a packet");
    try {
        TPacket p = Read(r);
        if (!r.AtEnd())
            r.Fail("bytes follow the packet's end");
        return p;
    } catch (const TByteError& e) {
        return drop(e.what());
    }
}
