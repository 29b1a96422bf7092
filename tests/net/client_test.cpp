// A machine's parts on their own: what it reads from the host in each
// state, its inputs kept and resent until the host has them, what its
// players are told of the seats, and the hashes it tells a desync with.

#include "net/clienthashes.h"
#include "net/clientinputs.h"
#include "net/clientstate.h"
#include "net/seatnews.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TClientInputs::TInputs Held(std::uint32_t actions)
{
    TClientInputs::TInputs inputs{};
    inputs[1].held = actions;
    return inputs;
}

} // namespace

TEST(ClientStateTest, AMachineReadsOfEachKindOnlyWhatTheHostSendsInItsState)
{
    using V = TPacketVerdict;
    const V R = V::READ, I = V::IGNORED, D = V::DROPPED;
    using S = TNetClientState;
    struct Case {
        const char* kind;
        TPacket packet;
        V connecting, lobby, playing;
    } cases[] = {
        // A refusal ends the machine whenever it comes.
        {"welcome", TWelcomePacket{}, R, R, R},
        {"lobby", TLobbyPacket{}, R, R, R},
        // The next game's start waits for this one's end.
        {"start", TStartPacket{}, R, R, R},
        {"status", TStatusPacket{}, R, R, R},
        {"ticks", TTicksPacket{}, I, I, R},
        {"delay", TDelayPacket{}, I, I, R},
        {"figures", TFiguresPacket{}, I, I, R},
        {"desync", TDesyncPacket{}, I, I, R},
        // What only a machine sends is never believed from the host.
        {"hello", THelloPacket{}, D, D, D},
        {"input", TInputPacket{}, D, D, D},
        {"hash", THashPacket{}, D, D, D},
        {"go", TGoPacket{}, D, D, D},
        {"own figures", TOwnFiguresPacket{}, D, D, D},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VerdictFor(S::CONNECTING, c.packet), c.connecting) << c.kind;
        EXPECT_EQ(VerdictFor(S::LOBBY, c.packet), c.lobby) << c.kind;
        EXPECT_EQ(VerdictFor(S::PLAYING, c.packet), c.playing) << c.kind;
        EXPECT_EQ(VerdictFor(S::CLOSED, c.packet), I) << c.kind;
        EXPECT_EQ(VerdictFor(S::FAILED, c.packet), I) << c.kind;
    }
    EXPECT_EQ(std::size(cases), std::variant_size_v<TPacket>) << "every kind of packet has its row";
}

TEST(ClientInputsTest, InputsGoFromTheOldestTheHostLacksUntilItHasThem)
{
    TClientInputs inputs;
    EXPECT_FALSE(inputs.Packet(0b0010, 0, 3, 0.0, 100.0)) << "nothing made, nothing to send";
    // Ticks already whole when the machine came back need none of its input.
    inputs.SkipTo(5);
    for (std::uint32_t t = 5; t < 50; ++t)
        inputs.Add(Held(t));
    ASSERT_EQ(inputs.Made(), 50);
    const std::optional<TInputPacket> first = inputs.Packet(0b0010, 0, 3, 0.0, 100.0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->first, 0);
    EXPECT_EQ(first->ticks.size(), static_cast<std::size_t>(NET_MAX_TICKS));
    EXPECT_EQ(first->ticks[4][1].held, 0U);
    EXPECT_EQ(first->ticks[5][1].held, 5U);
    EXPECT_EQ(first->seats, 0b0010);
    EXPECT_EQ(first->confirmed, -1);
    EXPECT_EQ(first->game, 3);
    // The host has said it has every input before 40, and sent every tick
    // before 38: what follows starts from 40.
    inputs.HostHas(40);
    const std::optional<TInputPacket> later = inputs.Packet(0b0010, 38, 3, 1.0, 100.0);
    ASSERT_TRUE(later);
    EXPECT_EQ(later->first, 40);
    EXPECT_EQ(later->confirmed, 37);
    ASSERT_EQ(later->ticks.size(), 10U);
    EXPECT_EQ(later->ticks.back()[1].held, 49U);
    // An older word of the host's changes nothing.
    inputs.HostHas(20);
    EXPECT_EQ(inputs.Packet(0b0010, 38, 3, 2.0, 100.0)->first, 40);
}

TEST(SeatNewsTest, EachMachineHearsOfTheSeatsTheComputerTakesAndHandsBack)
{
    TReplayHeader header;
    header.setup.players = {DefaultPlayerData(0), DefaultPlayerData(1), DefaultPlayerData(2), DefaultPlayerData(3)};
    header.seats[3] = TSeatPlayer::NORMAL;  // the computer's from the start
    TSeatNews news;
    // This machine plays seat 1; the computer takes seats 1 and 2 (and has 3).
    news.Hear({0b0000, 0b1110}, 0b0010, &header);
    EXPECT_EQ(news.TakeNotes(), (std::vector<std::string>{"The host's computer players play this machine's seats"}));
    EXPECT_EQ(news.TakeAnnouncements(),
              (std::vector<std::string>{"The computer plays for Jade", "The computer plays for Cobalt"}));
    EXPECT_EQ(news.Computer(), 0b1110);
    // Seat 2 is waited for, then handed back with seat 1.
    news.Hear({0b0100, 0b1110}, 0b0010, &header);
    EXPECT_EQ(news.WaitedFor(header.setup.players), "Cobalt");
    EXPECT_TRUE(news.TakeNotes().empty());
    news.Hear({0b0000, 0b1000}, 0b0010, &header);
    EXPECT_EQ(news.TakeNotes(), (std::vector<std::string>{"This machine plays its seats again"}));
    EXPECT_EQ(news.TakeAnnouncements(), (std::vector<std::string>{"Jade plays again", "Cobalt plays again"}));
    EXPECT_EQ(news.WaitedFor(header.setup.players), "");
    // The news of a game about to start is told to no one but this machine.
    news.Reset();
    news.Hear({0b0011, 0b0010}, 0b0010, nullptr);
    EXPECT_EQ(news.TakeNotes().size(), 1U);
    EXPECT_TRUE(news.TakeAnnouncements().empty());
    EXPECT_EQ(news.WaitedFor(header.setup.players), "Ruby and Jade");
}

TEST(SeatNewsTest, TheSidePanelNamesWhoPlaysEachSeat)
{
    const std::array<TSeatPlayer, 4> seats{TSeatPlayer::PERSON, TSeatPlayer::PERSON, TSeatPlayer::PERSON,
                                           TSeatPlayer::HARD};
    const TSeats mine{std::nullopt, TBotLevel::EASY, std::nullopt, std::nullopt};
    const std::array<std::string, 4> by = PlayedBy(seats, 0b0100, mine);
    EXPECT_EQ(by[0], "");
    EXPECT_EQ(by[1], ComputerSeatName(TBotLevel::EASY));
    EXPECT_EQ(by[2], ComputerSeatName(TBotLevel::NORMAL));
    EXPECT_EQ(by[3], ComputerSeatName(TBotLevel::HARD));
}

TEST(ClientHashesTest, ADesyncIsToldWithThePartsOfItsTickIfThisMachineStillHasThem)
{
    TClientHashes hashes;
    for (std::int32_t tick = 10; tick <= 1000; tick += 10)
        hashes.Add(tick, static_cast<std::uint64_t>(tick) * 7, TStateParts{static_cast<std::uint64_t>(tick)});
    const std::vector<std::uint64_t> host{1, 2, 3, 4, 5, 6};
    struct Case {
        std::int32_t tick;
        bool played;
    } cases[] = {{1000, true}, {370, true}, {360, false}, {1010, false}};
    for (const Case& c : cases) {
        const TDesync d = hashes.Desync(c.tick, host);
        EXPECT_EQ(d.tick, c.tick);
        EXPECT_EQ(d.played, c.played) << c.tick;
        EXPECT_EQ(d.mine[0], c.played ? static_cast<std::uint64_t>(c.tick) : 0U) << c.tick;
        EXPECT_EQ(d.host, host);
        ASSERT_EQ(d.hashes.size(), 100U) << "every hash, however old";
        EXPECT_EQ(d.hashes.front(), (std::pair<std::int32_t, std::uint64_t>{10, 70}));
    }
    hashes.Clear();
    EXPECT_TRUE(hashes.Desync(1000, host).hashes.empty());
}
