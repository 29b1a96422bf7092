// The host's lobby: machines take the free seats as they come, free them as
// they leave, the computer takes the rest at the start, and every machine
// sees the lobby with itself and the others numbered in the order they came.

#include "net/hostlobby.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const TPlayerData kRuby = DefaultPlayerData(0), kJade = DefaultPlayerData(1);

THostMachines Welcomed(std::int32_t count)
{
    THostMachines machines;
    for (std::int32_t p = 0; p < count; ++p)
        machines.Connect(p, THostMachine::Clock::now()).Welcome(0, {});
    return machines;
}

} // namespace

TEST(HostLobbyTest, MachinesTakeTheFreeSeatsInTurnToldApart)
{
    THostLobby lobby;
    EXPECT_EQ(lobby.Seat(0, {kRuby, kJade}), 0b0011);
    // The second machine's first player is the first's, as is usual.
    EXPECT_EQ(lobby.Seat(1, {kRuby, kJade, kRuby}), 0b1100) << "only two seats were free";
    EXPECT_EQ(lobby.Seat(2, {kRuby}), 0) << "every seat is taken";
    EXPECT_EQ(lobby.Players()[2].name, "Ruby (2)");
    EXPECT_EQ(lobby.Players()[3].name, "Jade (2)");
    EXPECT_EQ(lobby.MachineOfSeat(), (std::array<std::int32_t, 4>{0, 0, 1, 1}));
    // A machine that leaves the lobby frees its seats for the next.
    lobby.Free(0);
    EXPECT_EQ(lobby.Taken(), 0b1100);
    EXPECT_EQ(lobby.Seat(3, {kJade}), 0b0001);
    EXPECT_EQ(lobby.MachineOfSeat(), (std::array<std::int32_t, 4>{3, -1, 1, 1}));
}

TEST(HostLobbyTest, TheSeatsOfAMachineThatLeftAGameAreFreeOnlyAtItsEnd)
{
    THostMachines machines = Welcomed(2);
    THostLobby lobby;
    lobby.Seat(0, {kRuby});
    lobby.Seat(1, {kJade});
    machines[1].Leave();
    lobby.FreeGone(machines);
    EXPECT_EQ(lobby.Taken(), 0b0001);
    EXPECT_EQ(lobby.MachineOfSeat(), (std::array<std::int32_t, 4>{0, -1, -1, -1}));
    // One that came back has them again.
    lobby.GiveBack(2, 0b0010);
    EXPECT_EQ(lobby.MachineOfSeat()[1], 2);
}

TEST(HostLobbyTest, AGameStartsWithEverySeatTakenOrWhenAskedWithOne)
{
    struct Case {
        std::int32_t players;
        bool asked;
        bool ready;
    } cases[] = {{4, false, true}, {3, false, false}, {1, true, true}, {0, true, false}};
    for (const Case& c : cases) {
        THostLobby lobby;
        lobby.Seat(0, std::vector<TPlayerData>(static_cast<std::size_t>(c.players), kRuby));
        if (c.asked)
            lobby.Ask();
        EXPECT_EQ(lobby.Ready(), c.ready) << c.players << " players, asked " << c.asked;
        lobby.Started();
        EXPECT_EQ(lobby.Ready(), c.players == 4) << "asked for once, " << c.players << " players";
    }
}

TEST(HostLobbyTest, TheComputerTakesTheEmptySeatsWithPlayersNoOtherSeatHas)
{
    THostLobby lobby;
    lobby.Seat(0, {DefaultPlayerData(2)});  // Cobalt at seat 0
    EXPECT_EQ(lobby.SeatComputers(), 0b1110);
    const TSeatPlayers& p = lobby.Players();
    for (std::size_t a = 0; a < 4; ++a)
        for (std::size_t b = a + 1; b < 4; ++b) {
            EXPECT_NE(p[a].name, p[b].name) << a << " and " << b;
            EXPECT_NE(p[a].color, p[b].color) << a << " and " << b;
        }
    EXPECT_EQ(lobby.Taken(), 0b0001) << "the computer's seats stay free for the next game";
}

TEST(HostLobbyTest, EachMachineSeesTheLobbyWithTheMachinesHereInTheOrderTheyCame)
{
    THostMachines machines = Welcomed(4);
    THostLobby lobby;
    lobby.Seat(0, {kRuby});
    lobby.Seat(2, {kJade});
    lobby.Seat(3, {kRuby});
    machines[1].Leave();  // a watcher that left
    machines[3].Leave();  // gone in a game: its seat waits, but no machine shows it
    machines[2].path = TNetPath::RELAYED;
    const auto views = lobby.Views(machines, [&machines](std::int32_t p) {
        return TLobbyMachine{static_cast<std::uint16_t>(10 * (p + 1)), machines[p].path};
    });
    ASSERT_EQ(views.size(), 2U);
    EXPECT_EQ(views[0].first, 0);
    EXPECT_EQ(views[1].first, 2);
    for (const auto& [peer, view] : views) {
        EXPECT_EQ(view.you, peer == 0 ? 0 : 1);
        EXPECT_EQ(view.machines,
                  (std::vector<TLobbyMachine>{{10, TNetPath::DIRECT}, {30, TNetPath::RELAYED}}));
        EXPECT_EQ(view.taken, 0b0011);
        EXPECT_EQ(view.machine_of_seat[0], 0);
        EXPECT_EQ(view.machine_of_seat[1], 1);
        EXPECT_EQ(view.players[1].name, "Jade");
    }
}
