// The seats of machines that fall silent in a game: waited for, then played
// by the host's computer, and handed back to a machine that comes back with
// the same players in time, from the tick its inputs reach the host.

#include "net/silentseats.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using Clock = TSilentSeats::Clock;
using std::chrono::milliseconds;

const TSilenceTimes kTimes{1000, 10000, 60000};
const Clock::time_point kStart = Clock::now();

// Machine 0 plays seats 0 and 1 (Ruby, Jade), machine 1 seat 2 (Cobalt);
// the computer plays seat 3 from the start.
struct TSeating {
    THostMachines machines;
    std::array<std::int32_t, 4> machine_of_seat{0, 0, 1, -1};
    TSilentSeats seats{kTimes};

    TSeating()
    {
        machines.Connect(0, kStart).Welcome(0b0011, {DefaultPlayerData(0), DefaultPlayerData(1)});
        machines.Connect(1, kStart).Welcome(0b0100, {DefaultPlayerData(2)});
        for (THostMachine& m : machines)
            m.Start();
        seats.Begin(0b1000);
    }
};

} // namespace

TEST(SilentSeatsTest, ASilentMachineIsWaitedForThenPlayedByTheComputer)
{
    struct Case {
        const char* what;
        std::int32_t silent_ms;  // of machine 0, at the look
        bool gone;
        std::uint8_t waiting, computer;
    } cases[] = {
        {"heard just now", 0, false, 0, 0b1000},
        {"silent under a second", 999, false, 0, 0b1000},
        {"silent a second", 1000, false, 0b0011, 0b1000},
        {"silent ten seconds", 10000, false, 0, 0b1011},
        {"gone at once", 0, true, 0, 0b1011},
    };
    for (const Case& c : cases) {
        TSeating g;
        const Clock::time_point now = kStart + milliseconds(20000);
        g.machines[0].heard = now - milliseconds(c.silent_ms);
        g.machines[1].heard = now;
        if (c.gone)
            g.machines[0].Leave();
        const TSilentSeats::TChange change = g.seats.Watch(now, g.machines, g.machine_of_seat);
        EXPECT_EQ(g.seats.Status().waiting, c.waiting) << c.what;
        EXPECT_EQ(g.seats.Status().computer, c.computer) << c.what;
        EXPECT_EQ(change.computer, c.computer != 0b1000) << c.what;
        EXPECT_EQ(change.status, c.waiting != 0 || c.computer != 0b1000) << c.what;
        // What is told once is not told again.
        const TSilentSeats::TChange again = g.seats.Watch(now, g.machines, g.machine_of_seat);
        EXPECT_FALSE(again.status || again.computer) << c.what;
    }
}

TEST(SilentSeatsTest, AMachineComesBackToItsSeatsWithTheSamePlayersInTime)
{
    const std::vector<TPlayerData> same{DefaultPlayerData(0), DefaultPlayerData(1)};
    TPlayerData ann = DefaultPlayerData(1);
    ann.name = "Ann";
    struct Case {
        const char* what;
        std::vector<TPlayerData> players;
        std::int32_t silent_ms;     // of machine 0 when the new one says hello
        bool taken_over;            // the computer played its seats (for silent_ms)
        std::optional<std::uint8_t> back;
    } cases[] = {
        {"silent, seats kept", same, 2000, false, 0b0011},
        {"played by the computer within a minute", same, 59000, true, 0b0011},
        {"played by the computer over a minute", same, 61000, true, std::nullopt},
        {"still heard", same, 500, false, std::nullopt},
        {"other players", {DefaultPlayerData(0), ann}, 2000, false, std::nullopt},
        {"fewer players", {DefaultPlayerData(0)}, 2000, false, std::nullopt},
        {"no players: it watches", {}, 2000, false, std::nullopt},
    };
    for (const Case& c : cases) {
        TSeating g;
        const Clock::time_point now = kStart + milliseconds(100000);
        g.machines[0].heard = now - milliseconds(c.silent_ms);
        if (c.taken_over)
            g.seats.TakeOver(0b0011, now - milliseconds(c.silent_ms));
        g.machines.Connect(2, now);
        const auto back = g.seats.Returning(2, c.players, g.machines, g.machine_of_seat, now);
        ASSERT_EQ(back.has_value(), c.back.has_value()) << c.what;
        if (back) {
            EXPECT_EQ(back->machine, 0) << c.what;
            EXPECT_EQ(back->seats, *c.back) << c.what;
        }
    }
}

TEST(SilentSeatsTest, ASeatComesBackFromTheTickItsCaughtUpMachinesInputsReach)
{
    TSeating g;
    ASSERT_TRUE(g.seats.TakeOver(0b0100, kStart));
    EXPECT_FALSE(g.seats.TakeOver(0b0100, kStart)) << "the computer plays it already";
    // A seat its machine plays takes every input as it comes.
    EXPECT_EQ(g.seats.InputFrom(0, 7, false, 50), 7);
    // Still catching up: the computer goes on.
    EXPECT_EQ(g.seats.InputFrom(2, 40, false, 50), std::nullopt);
    EXPECT_EQ(g.seats.HandBack(1000), 0) << "no tick is known for it yet";
    // Caught up: from the next tick to make, or the first input if later.
    EXPECT_EQ(g.seats.InputFrom(2, 40, true, 50), 50);
    // Later inputs count from the same tick on.
    EXPECT_EQ(g.seats.InputFrom(2, 45, true, 52), 50);
    EXPECT_EQ(g.seats.InputFrom(2, 55, true, 52), 55);
    EXPECT_EQ(g.seats.HandBack(49), 0);
    EXPECT_EQ(g.seats.Computer(), 0b1100);
    EXPECT_EQ(g.seats.HandBack(50), 0b0100);
    EXPECT_EQ(g.seats.Computer(), 0b1000);
    // The machine's own again: every input counts.
    EXPECT_EQ(g.seats.InputFrom(2, 30, false, 60), 30);
}
