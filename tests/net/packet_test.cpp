// The network's packets: each kind comes back as it went, and what a peer
// may send that does not read is dropped with the reason, never believed.

#include "net/packet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Takes ints so that letters, constants and plain numbers can stand in one list without narrowing
// errors. The cast keeps the low eight bits, so a value must be from 0 to 255 to arrive as
// written.
std::vector<std::uint8_t> Bytes(std::initializer_list<int> values)
{
    std::vector<std::uint8_t> b;
    for (int v : values)
        b.push_back(static_cast<std::uint8_t>(v));
    return b;
}

// Expects the packet to be refused as well as fetching the reason, so a packet that reads after
// all fails the test here, whatever the caller then does with the text.
std::string WhyDropped(const std::vector<std::uint8_t>& bytes)
{
    std::string why;
    EXPECT_FALSE(ReadPacket(bytes, &why).has_value());
    return why;
}

} // namespace

// Each packet goes through the writer and the reader at once. std::get throws if the kind changed
// on the way, so the kind is checked even where only fields are compared.
TEST(PacketTest, EveryKindComesBackAsItWent)
{
    // The first name has a letter outside ASCII, which must come back unchanged.
    THelloPacket hello{"0.1.0 abc", {{"Zoë", 500, 5, 0x3040ff}, {"Bo", 1, 2, 3}}, "secret"};
    const auto h = std::get<THelloPacket>(*ReadPacket(WritePacket(hello)));
    EXPECT_EQ(h.build, "0.1.0 abc");
    ASSERT_EQ(h.players.size(), 2u);
    EXPECT_EQ(h.players[0].name, "Zoë");
    EXPECT_EQ(h.players[0].color, 0x3040ff);
    EXPECT_EQ(h.password, "secret");

    const auto w = std::get<TWelcomePacket>(*ReadPacket(WritePacket(TWelcomePacket{0b0110, ""})));
    EXPECT_EQ(w.seats, 0b0110);

    // Seats 1 and 3 are in the mask, so only tick[1] and tick[3] are filled. Their values change
    // from tick to tick, so ticks that came back swapped or merged into one run would show in the
    // last one.
    TInputPacket input{700, 0b1010, {}, 690, 7};
    for (int t = 0; t < 3; ++t) {
        std::array<TPlayerInput, 4> tick{};
        tick[1] = {static_cast<std::uint8_t>(t + 1), 1, 0};
        // 0x1f holds all five actions there are; the next bit, 0x20, is refused in the test of bad
        // packets.
        tick[3] = {0x1f, 0, static_cast<std::uint8_t>(t)};
        input.ticks.push_back(tick);
    }
    const auto in = std::get<TInputPacket>(*ReadPacket(WritePacket(input)));
    EXPECT_EQ(in.first, 700);
    EXPECT_EQ(in.seats, 0b1010);
    EXPECT_EQ(in.confirmed, 690);
    EXPECT_EQ(in.game, 7);
    ASSERT_EQ(in.ticks.size(), 3u);
    EXPECT_EQ(in.ticks[2][1], input.ticks[2][1]);
    EXPECT_EQ(in.ticks[2][3], input.ticks[2][3]);
    EXPECT_EQ(in.ticks[2][0], TPlayerInput{});  // not its seat: nothing travels

    TTicksPacket ticks{41, {}, 45, 255};
    TInputFrame f;
    f.players[2].held = 3;
    f.commands = COMMAND_PAUSE;
    // An empty frame before a filled one shows that the held action and the command stay with the
    // second tick.
    ticks.frames = {TInputFrame{}, f};
    const auto t = std::get<TTicksPacket>(*ReadPacket(WritePacket(ticks)));
    EXPECT_EQ(t.first, 41);
    EXPECT_EQ(t.yours, 45);
    EXPECT_EQ(t.game, 255);
    EXPECT_EQ(t.frames, ticks.frames);

    const auto hash = std::get<THashPacket>(*ReadPacket(WritePacket(THashPacket{990, 0xfeedbeef12345678ULL, 3})));
    EXPECT_EQ(hash.tick, 990);
    EXPECT_EQ(hash.game, 3);
    EXPECT_EQ(hash.hash, 0xfeedbeef12345678ULL);

    // The two masks differ, so fields written in one order and read in the other would show.
    const auto status = std::get<TStatusPacket>(*ReadPacket(WritePacket(TStatusPacket{0b0100, 0b1001})));
    EXPECT_EQ(status.waiting, 0b0100);
    EXPECT_EQ(status.computer, 0b1001);

    const auto desync = std::get<TDesyncPacket>(*ReadPacket(WritePacket(TDesyncPacket{120, {1, 2, 0xffffffffffffffffULL}})));
    EXPECT_EQ(desync.tick, 120);
    EXPECT_EQ(desync.parts, (std::vector<std::uint64_t>{1, 2, 0xffffffffffffffffULL}));

    TLobbyPacket lobby;
    lobby.taken = 0b0101;
    lobby.players[0] = {"Ann", 1, 2, 0xff0000};
    lobby.players[2] = {"Bo", 3, 4, 0x00ff00};
    // Each entry is an index into the machines below: seat 0 is played by the first, seat 2 by the
    // second. A taken seat must point inside that list or the reader drops the packet.
    lobby.machine_of_seat = {0, 0, 1, 0};
    lobby.machines = {{0, TNetPath::DIRECT}, {148, TNetPath::PUNCHED}};
    lobby.you = 1;
    const auto l = std::get<TLobbyPacket>(*ReadPacket(WritePacket(lobby)));
    EXPECT_EQ(l.taken, 0b0101);
    EXPECT_EQ(l.players[2].name, "Bo");
    EXPECT_EQ(l.players[2].color, 0x00ff00);
    EXPECT_EQ(l.machine_of_seat[2], 1);
    EXPECT_EQ(l.machines, lobby.machines);
    EXPECT_EQ(l.you, 1);

    EXPECT_TRUE(std::holds_alternative<TGoPacket>(*ReadPacket(WritePacket(TGoPacket{}))));
    const auto delay = std::get<TDelayPacket>(*ReadPacket(WritePacket(TDelayPacket{3000, 12, 4})));
    EXPECT_EQ(delay.tick, 3000);
    EXPECT_EQ(delay.input_delay, 12);
    EXPECT_EQ(delay.game, 4);
    // The third figure is the last rollback and the fourth the deepest, so the third may not be
    // larger: 7 against 18 reads, while 5 against 4 is dropped.
    const TPlayFigures ahead{false, 2, 7, 18, 40};
    const auto own = std::get<TOwnFiguresPacket>(*ReadPacket(WritePacket(TOwnFiguresPacket{ahead, 5})));
    EXPECT_EQ(own.figures, ahead);
    EXPECT_EQ(own.game, 5);
    // The machine in lockstep has zeros for both rollbacks, as the reader demands, and the seat
    // masks share no bit, since two machines may not play one seat. A mask of 0 is allowed.
    const TFiguresPacket all{{{0b0011, 152, ahead}, {0, 3, {true, 9, 0, 0, 1200}}}, 6};
    const auto told = std::get<TFiguresPacket>(*ReadPacket(WritePacket(all)));
    EXPECT_EQ(told.machines, all.machines);
    EXPECT_EQ(told.game, 6);
    // A machine that watches confirms what it has, with no seats.
    const auto confirm = std::get<TInputPacket>(*ReadPacket(WritePacket(TInputPacket{0, 0, {}, 55})));
    EXPECT_EQ(confirm.confirmed, 55);
    // An empty mask reads because no ticks come with it; with one tick the same mask is refused.
    EXPECT_TRUE(confirm.ticks.empty());

    TStartPacket start;
    start.input_delay = 9;
    start.game = 12;
    start.header.game_version = "0.1.0";
    start.header.setup.seed = 77;
    start.header.setup.weapons = {{"Gun", 1, 5, 300.0, 10.0, 0.7, 255, 0.06}};
    // People and two different computer players alternate, so a change in the order of the seats
    // would show.
    start.header.seats = {TSeatPlayer::PERSON, TSeatPlayer::HARD, TSeatPlayer::PERSON, TSeatPlayer::EASY};
    const auto s = std::get<TStartPacket>(*ReadPacket(WritePacket(start)));
    EXPECT_EQ(s.input_delay, 9);
    EXPECT_EQ(s.game, 12);
    EXPECT_EQ(s.header.setup.seed, 77u);
    EXPECT_EQ(s.header.seats, start.header.seats);
}

// A machine watches when no taken seat names it, so the answer needs both the mask and the seat
// table.
TEST(PacketTest, TheMachinesOfALobbyThatTakeNoSeatWatch)
{
    TLobbyPacket lobby;
    lobby.taken = 0b1011;
    lobby.machine_of_seat = {0, 2, 9, 2};  // seat 2 is not taken: its machine counts for nothing
    lobby.machines.resize(4);
    // Seats 0, 1 and 3 are taken and name machines 0, 2 and 2, which leaves 1 and 3 of the four.
    // The 9 at seat 2 lies outside the list and must be passed over.
    EXPECT_EQ(WatchingMachines(lobby), (std::vector<std::size_t>{1, 3}));
    // The seat table still names machines 0 and 2, but with no seat taken none of its entries
    // count.
    lobby.taken = 0;
    EXPECT_EQ(WatchingMachines(lobby), (std::vector<std::size_t>{0, 1, 2, 3}));
}

// Apart from the first and the last, the packets begin with Z, N, the protocol and the kind, so
// each gets as far as the check it is meant for. The reasons carry the offending number where
// there is one, which shows that the right field was read.
TEST(PacketTest, WhatDoesNotReadIsDroppedWithTheReason)
{
    // One good packet is the base for two bad ones, a byte longer and a byte shorter, so that
    // nothing but the length is wrong with them.
    const std::vector<std::uint8_t> input = WritePacket(TInputPacket{5, 0b0001, {{}}, -1});
    auto trailing = input;
    trailing.push_back(0);
    auto cut = input;
    cut.pop_back();
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        // Part of the message is enough, as the reader may put more words around it.
        std::string why;
    };
    // After the kind, an input packet holds the game, the first tick, the seats, the confirmed
    // tick and the count of ticks, then runs of a length and an input. With 2 ticks, "3, 0" runs
    // past them, and "1, 0, 1, 0" is refused because equal neighbours must be one run, "2, 0". In
    // the hash packet, 0x85 0x00 spells 5 in two bytes where one would do. The oversized packet
    // does not even begin with Z and N, yet its size is the reason expected, so the size must be
    // checked before the header.
    const std::vector<Case> cases = {
        {"empty", {}, "not a packet of the game"},
        {"another protocol", Bytes({'Z', 'N', 9, 4}), "a packet of protocol 9, and this game speaks " + std::to_string(NET_PROTOCOL)},
        {"an unknown kind", Bytes({'Z', 'N', NET_PROTOCOL, 99}), "a packet of an unknown kind"},
        {"cut short", cut, "it ends too early"},
        {"bytes after its end", trailing, "bytes follow the packet's end"},
        {"too many ticks", Bytes({'Z', 'N', NET_PROTOCOL, 4, 0, 0, 1, 0, 33}), "the ticks of a packet 33 is not from 1 to 32"},
        {"no seat", Bytes({'Z', 'N', NET_PROTOCOL, 4, 0, 0, 0, 0, 1}), "inputs for seats the game does not have"},
        {"a run past the ticks", Bytes({'Z', 'N', NET_PROTOCOL, 4, 0, 0, 1, 0, 2, 3, 0}), "a run of ticks 3 is not from 1 to 2"},
        {"a run split in two", Bytes({'Z', 'N', NET_PROTOCOL, 4, 0, 0, 1, 0, 2, 1, 0, 1, 0}),
         "a run of ticks goes on from the one before"},
        {"a run of none", Bytes({'Z', 'N', NET_PROTOCOL, 4, 0, 0, 1, 0, 2, 0, 0}), "a run of ticks 0 is not from 1 to 2"},
        {"a fifth seat", Bytes({'Z', 'N', NET_PROTOCOL, 4, 0, 0, 16, 0, 1}), "inputs for seats the game does not have"},
        {"actions nobody has", Bytes({'Z', 'N', NET_PROTOCOL, 4, 0, 0, 1, 0, 1, 1, 0x20}), "an input holds actions a player does not have"},
        {"a count of no presses", Bytes({'Z', 'N', NET_PROTOCOL, 4, 0, 0, 1, 0, 1, 1, 0x40, 0}), "an input counts no presses of fire"},
        {"an unknown command", Bytes({'Z', 'N', NET_PROTOCOL, 5, 0, 0, 0, 1, 1, 0, 1, 0, 1, 0, 1, 0, 1, 8}),
         "a frame holds commands the game does not know"},
        {"a number written longer than it is", Bytes({'Z', 'N', NET_PROTOCOL, 6, 0, 0x85, 0x00, 1, 2, 3, 4, 5, 6, 7, 8}),
         "a number is written longer than it is"},
        {"a delay of 40 ticks", Bytes({'Z', 'N', NET_PROTOCOL, 3, 0, 40}), "the input delay 40 is not from 1 to 15"},
        {"a new delay of none", Bytes({'Z', 'N', NET_PROTOCOL, 11, 0, 100, 0}), "the input delay 0 is not from 1 to 15"},
        {"a lobby seat of a machine not there", Bytes({'Z', 'N', NET_PROTOCOL, 9, 1, 1, 'A', 0, 0, 0, 3, 2, 0, 0, 0, 0, 0}),
         "a seat's machine is not in the lobby"},
        {"a machine's path nobody knows", Bytes({'Z', 'N', NET_PROTOCOL, 9, 0, 1, 0, 4, 0}),
         "a machine's path 4 is not from 0 to 3"},
        {"a lobby of nobody", Bytes({'Z', 'N', NET_PROTOCOL, 9, 0, 0, 0}), "the machines in the lobby 0 is not from 1 to 16"},
        {"a status of a fifth seat", Bytes({'Z', 'N', NET_PROTOCOL, 7, 0x10, 0}), "the seats waited for names seats the game does not have"},
        {"a desync without parts", Bytes({'Z', 'N', NET_PROTOCOL, 8, 10, 0}), "the state's parts 0 is not from 1 to 16"},
        {"figures of an unknown way of playing", Bytes({'Z', 'N', NET_PROTOCOL, 12, 0, 2, 0, 0, 0, 0}),
         "the way a machine plays 2 is not from 0 to 1"},
        {"a last rollback past the most", Bytes({'Z', 'N', NET_PROTOCOL, 12, 0, 0, 2, 5, 4, 0}),
         "a machine's last rollback is deeper than its deepest"},
        {"a rollback in lockstep", Bytes({'Z', 'N', NET_PROTOCOL, 12, 0, 1, 2, 0, 3, 0}),
         "a machine in lockstep rolls nothing back"},
        {"two machines of one seat", Bytes({'Z', 'N', NET_PROTOCOL, 13, 0, 2, 1, 50, 0, 2, 0, 0, 0, 3, 60, 0, 2, 0, 0, 0}),
         "two machines play one seat"},
        {"larger than any", std::vector<std::uint8_t>(NET_MAX_PACKET + 1, 'Z'), "larger than any the game sends"},
    };
    // The second call, for the message, runs only when the check fails.
    for (const Case& c : cases)
        EXPECT_NE(WhyDropped(c.bytes).find(c.why), std::string::npos) << c.what << ": " << WhyDropped(c.bytes);
}
