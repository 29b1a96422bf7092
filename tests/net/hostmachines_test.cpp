// The host's machines: each in one state, moved only along the drawing of
// net/hostmachines.h, and what the host reads from a machine in each state.

#include "net/hostmachines.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using S = TMachineState;
using Clock = THostMachine::Clock;

const char* Name(S s)
{
    switch (s) {
    case S::CONNECTED: return "CONNECTED";
    case S::IN_LOBBY: return "IN_LOBBY";
    case S::PLAYING: return "PLAYING";
    case S::GONE: return "GONE";
    }
    return "?";
}

THostMachine In(S state)
{
    THostMachine m;
    m.state = state;
    return m;
}

} // namespace

TEST(HostMachinesTest, AMachineMovesOnlyAlongItsStates)
{
    enum class Move { WELCOME, START, END, LEAVE };
    struct Case {
        S from;
        Move move;
        bool taken;
        S to;
    } cases[] = {
        {S::CONNECTED, Move::WELCOME, true, S::IN_LOBBY},
        {S::IN_LOBBY, Move::WELCOME, false, S::IN_LOBBY},
        {S::PLAYING, Move::WELCOME, false, S::PLAYING},
        {S::GONE, Move::WELCOME, false, S::GONE},
        {S::IN_LOBBY, Move::START, true, S::PLAYING},
        {S::CONNECTED, Move::START, false, S::CONNECTED},
        {S::PLAYING, Move::START, false, S::PLAYING},
        {S::GONE, Move::START, false, S::GONE},
        {S::PLAYING, Move::END, true, S::IN_LOBBY},
        {S::CONNECTED, Move::END, false, S::CONNECTED},
        {S::IN_LOBBY, Move::END, false, S::IN_LOBBY},
        {S::GONE, Move::END, false, S::GONE},
        {S::CONNECTED, Move::LEAVE, true, S::GONE},
        {S::IN_LOBBY, Move::LEAVE, true, S::GONE},
        {S::PLAYING, Move::LEAVE, true, S::GONE},
    };
    for (const Case& c : cases) {
        THostMachine m = In(c.from);
        bool taken = true;
        switch (c.move) {
        case Move::WELCOME: taken = m.Welcome(0b0011, {DefaultPlayerData(0), DefaultPlayerData(1)}); break;
        case Move::START: taken = m.Start(); break;
        case Move::END: taken = m.End(); break;
        case Move::LEAVE: m.Leave(); break;
        }
        const std::string what = std::string(Name(c.from)) + " move " + std::to_string(static_cast<int>(c.move));
        EXPECT_EQ(taken, c.taken) << what;
        EXPECT_EQ(m.state, c.to) << what;
        // Only a welcome gives seats, and only to a machine that has not
        // had one.
        EXPECT_EQ(m.seats, c.move == Move::WELCOME && c.taken ? 0b0011 : 0) << what;
    }
}

TEST(HostMachinesTest, AMachineThatStartsAGameHasItsPartOfTheLastOneNoMore)
{
    THostMachine m = In(S::IN_LOBBY);
    m.confirmed = 900;
    m.inputs_until = m.told_until = 905;
    ASSERT_TRUE(m.Start());
    EXPECT_EQ(m.confirmed, -1);
    EXPECT_EQ(m.inputs_until, 0);
    EXPECT_EQ(m.told_until, 0);
}

TEST(HostMachinesTest, TheHostReadsOfEachKindOnlyWhatAMachineInItsStateSends)
{
    using V = TPacketVerdict;
    const V R = V::READ, I = V::IGNORED, D = V::DROPPED;
    struct Case {
        const char* kind;
        TPacket packet;
        V connected, in_lobby, playing, gone;
    } cases[] = {
        // A second hello is read, to be refused with its reason.
        {"hello", THelloPacket{}, R, R, R, I},
        {"input", TInputPacket{}, I, I, R, I},
        {"hash", THashPacket{}, I, I, R, I},
        // A machine whose game has ended asks for the next while others play on.
        {"go", TGoPacket{}, I, R, R, I},
        {"own figures", TOwnFiguresPacket{}, I, I, R, I},
        // What only a host sends is never believed from a machine.
        {"welcome", TWelcomePacket{}, D, D, D, I},
        {"start", TStartPacket{}, D, D, D, I},
        {"ticks", TTicksPacket{}, D, D, D, I},
        {"status", TStatusPacket{}, D, D, D, I},
        {"desync", TDesyncPacket{}, D, D, D, I},
        {"lobby", TLobbyPacket{}, D, D, D, I},
        {"delay", TDelayPacket{}, D, D, D, I},
        {"figures", TFiguresPacket{}, D, D, D, I},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VerdictFor(S::CONNECTED, c.packet), c.connected) << c.kind << " from CONNECTED";
        EXPECT_EQ(VerdictFor(S::IN_LOBBY, c.packet), c.in_lobby) << c.kind << " from IN_LOBBY";
        EXPECT_EQ(VerdictFor(S::PLAYING, c.packet), c.playing) << c.kind << " from PLAYING";
        EXPECT_EQ(VerdictFor(S::GONE, c.packet), c.gone) << c.kind << " from GONE";
    }
    EXPECT_EQ(std::size(cases), std::variant_size_v<TPacket>) << "every kind of packet has its row";
}

TEST(HostMachinesTest, AMachineFloodsWithMoreThanItsPacketsInASecond)
{
    const Clock::time_point t0{};
    THostMachine m = In(S::CONNECTED);
    m.second = t0;
    for (int i = 1; i <= 3; ++i)
        EXPECT_FALSE(m.Flooding(t0 + std::chrono::milliseconds(100 * i), 3)) << i;
    EXPECT_TRUE(m.Flooding(t0 + std::chrono::milliseconds(999), 3));
    // The next second counts afresh.
    EXPECT_FALSE(m.Flooding(t0 + std::chrono::milliseconds(1000), 3));
}

TEST(HostMachinesTest, APeerConnectedIsAMachineAnewAndOneNeverHeardOfIsGone)
{
    THostMachines machines;
    const Clock::time_point now = Clock::now();
    EXPECT_EQ(machines[3].state, S::GONE);
    EXPECT_EQ(machines.Count(), 4);
    THostMachine& m = machines.Connect(1, now);
    ASSERT_TRUE(m.Welcome(0b0100, {DefaultPlayerData(2)}));
    ASSERT_TRUE(m.Start());
    m.confirmed = 40;
    // The transport numbers a new connection anew, but a peer connected
    // again starts from nothing all the same.
    const THostMachine& again = machines.Connect(1, now + std::chrono::seconds(5));
    EXPECT_EQ(again.state, S::CONNECTED);
    EXPECT_EQ(again.seats, 0);
    EXPECT_TRUE(again.players.empty());
    EXPECT_EQ(again.confirmed, -1);
    EXPECT_EQ(again.heard, now + std::chrono::seconds(5));
}
