// The numbers of a network game over its arena (F3): this machine's first,
// with its latest figures, then every other machine the host told of.

#include "net/figureslines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The index is the seat, and bit s of a machine's seats stands for seat s: 0b0011 is Ruby and
// Jade.
std::array<TPlayerData, 4> Players()
{
    std::array<TPlayerData, 4> players{};
    const char* names[] = {"Ruby", "Jade", "Amber", "Onyx"};
    for (std::size_t s = 0; s < players.size(); ++s)
        players[s].name = names[s];
    return players;
}

} // namespace

TEST(FiguresLinesTest, BeforeTheHostHasToldThisMachineShowsItsOwnAndSaysTheRestWillCome)
{
    // Without the host's packet there is no round trip to show, so this machine's line starts at
    // its delay.
    const std::vector<std::string> lines = FiguresLines(std::nullopt, {false, 2, 4, 9, 0}, 0b0011, Players());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Ruby, Jade (this machine): delay 2, rollback 4 (most 9), waited 0");
    EXPECT_EQ(lines[1], "The other machines' numbers come from the host every second.");
}

TEST(FiguresLinesTest, EveryMachineHasItsLineAndThisOnesNumbersAreItsLatest)
{
    TFiguresPacket told;
    // The second entry has the seats passed below, 0b0011, so it is this machine's. Its line moves
    // to the front and keeps the 152 ms, but takes rollback 4 (most 9) from the argument in place
    // of the 1 and 1 told. True marks lockstep, which drops the rollback, and a machine without
    // seats is watching.
    told.machines = {{0b0100, 148, {false, 3, 17, 20, 12}},
                     {0b0011, 152, {false, 2, 1, 1, 0}},  // this one, a second ago
                     {0b1000, 75, {true, 9, 0, 0, 1}},
                     {0, 12, {true, 9, 0, 0, 0}}};
    const std::vector<std::string> lines = FiguresLines(told, {false, 2, 4, 9, 0}, 0b0011, Players());
    const std::vector<std::string> expected = {
        "Ruby, Jade (this machine): round trip 152 ms, delay 2, rollback 4 (most 9), waited 0",
        "Amber: round trip 148 ms, delay 3, rollback 17 (most 20), waited 12",
        "Onyx: round trip 75 ms, delay 9 (lockstep), waited 1",
        "Watching: round trip 12 ms, delay 9 (lockstep), waited 0",
    };
    EXPECT_EQ(lines, expected);
}
