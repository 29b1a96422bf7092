// Who sits where: players of two machines told apart by name and colour,
// and the computer's seats each with a shipped player no other seat has.

#include "net/packet.h"
#include "net/seats.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The index is the shipped player's own seat, and the cases lean on this order: seat 2 tries
// kCobalt first, then kAmber, then round to kRuby.
const TPlayerData kRuby = DefaultPlayerData(0), kJade = DefaultPlayerData(1), kCobalt = DefaultPlayerData(2),
                  kAmber = DefaultPlayerData(3);

TPlayerData Player(const std::string& name, std::int32_t color)
{
    return {name, 500, 5, color};
}

} // namespace

// Name and colour are settled separately. A colour already held gives way to a shipped one, looked
// for from the seat's own index onwards; a name already held gets the first free number from 2 up.
// With two Rubies before seat 2 the search starts at kCobalt, so the free kJade is passed over.
TEST(SeatsTest, APlayerLikeAnotherTakesAFreeShippedColourAndANumber)
{
    // Bit n of settled stands for seat n, and players lists the seats from 0.
    struct Case {
        const char* what;
        TSeatPlayers players;
        std::uint8_t settled;
        std::int32_t seat;
        TPlayerData brought;
        std::string name;
        std::int32_t color;
    } cases[] = {
        {"alone", {}, 0b0000, 0, kRuby, "Ruby", kRuby.color},
        {"unlike the others", {kRuby}, 0b0001, 1, Player("Ann", 7), "Ann", 7},
        {"two machines' first players", {kRuby}, 0b0001, 1, kRuby, "Ruby (2)", kJade.color},
        {"a third of the same", {kRuby, Player("Ruby (2)", kJade.color)}, 0b0011, 2, kRuby, "Ruby (3)",
         kCobalt.color},
        {"the same twice before", {kRuby, kRuby}, 0b0011, 2, kRuby, "Ruby (2)", kCobalt.color},
        {"an unsettled seat does not count", {kRuby, kRuby}, 0b0001, 2, kRuby, "Ruby (2)", kCobalt.color},
        {"the seat's own colour taken first", {Player("Ann", kCobalt.color)}, 0b0001, 2, Player("Bo", kCobalt.color),
         "Bo", kAmber.color},
        {"only the name alike", {Player("Ann", 1)}, 0b0001, 1, Player("Ann", 2), "Ann (2)", 2},
    };
    for (const Case& c : cases) {
        const TPlayerData p = DistinctPlayer(c.brought, c.seat, c.players, c.settled);
        EXPECT_EQ(p.name, c.name) << c.what;
        EXPECT_EQ(p.color, c.color) << c.what;
        EXPECT_EQ(p.acceleration, c.brought.acceleration) << c.what;
    }
}

TEST(SeatsTest, ALongNameKeepsRoomForItsNumberWithoutSplittingACharacter)
{
    // 59 bytes of 'a', then a two-byte letter: the cut falls before it.
    const std::string long_name = std::string(59, 'a') + "\xc3\xa9" + "zz";
    TSeatPlayers players{Player(long_name, 1)};
    // The number takes 4 bytes, so the result has 59 + 4 = 63. A cut one byte later would keep
    // half of the two-byte letter.
    const TPlayerData p = DistinctPlayer(Player(long_name, 2), 1, players, 0b0001);
    EXPECT_EQ(p.name, std::string(59, 'a') + " (2)");
    EXPECT_LE(p.name.size(), NET_MAX_NAME);
}

TEST(SeatsTest, TheComputerTakesAShippedPlayerNoOtherSeatHas)
{
    // Name and colour must both be free here: in the third row only kCobalt's colour is held, yet
    // the whole player is passed over for kAmber.
    struct Case {
        const char* what;
        TSeatPlayers players;
        std::uint8_t settled;
        std::int32_t seat;
        TPlayerData shipped;  // the one it takes, name and colour
    } cases[] = {
        {"the seat's own", {kRuby, kJade}, 0b0011, 2, kCobalt},
        {"its own name taken", {kCobalt, kAmber}, 0b0011, 2, kRuby},
        {"its own colour taken", {Player("Ann", kCobalt.color)}, 0b0001, 2, kAmber},
        {"from its own on, round", {kAmber}, 0b0001, 3, kRuby},
        {"before the others came", {}, 0b0000, 1, kJade},
    };
    for (const Case& c : cases) {
        const TPlayerData p = ComputerSeatPlayer(c.seat, c.players, c.settled);
        EXPECT_EQ(p.name, c.shipped.name) << c.what;
        EXPECT_EQ(p.color, c.shipped.color) << c.what;
    }
    // Every shipped player like one of the others: the seat's own, told
    // apart.
    const TSeatPlayers like{Player("Ruby", kJade.color), Player("Cobalt", kAmber.color), Player("Jade", kRuby.color)};
    // Ruby, Jade and Cobalt are held by name and Amber by colour, so none fits whole. Seat 3 keeps
    // its own free name, and the colour search goes from index 3 round past 0 and 1 to kCobalt.
    const TPlayerData p = ComputerSeatPlayer(3, like, 0b0111);
    EXPECT_EQ(p.name, "Amber");
    EXPECT_EQ(p.color, kCobalt.color);
}
